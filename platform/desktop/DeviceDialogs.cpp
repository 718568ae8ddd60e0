/*
 * Creates dialog symbols on the upper stage, fetching their package when first needed. Until a
 * load has completed, each request goes through the package loader; after that, requests are only
 * posted to the dialog stage's loop.
 */
#include "platform/desktop/DeviceDialogs.h"

#include "platform/desktop/StageStack.h"
#include "platform/package/PackageLoader.h"

namespace brindlemark {
namespace {

constexpr const char* kPackageName = "Device";

}  // namespace

DeviceDialogs::DeviceDialogs(StageStack& stages, PackageLoader& packages, FailureHandler onBroken)
    : stages_(stages), packages_(packages), onBroken_(std::move(onBroken)), symbols_(stages.dialogs()) {}

Stage& DeviceDialogs::stage() const {
    return stages_.dialogs();
}

void DeviceDialogs::open(const Owner& owner, std::string symbol, std::function<void(Clip&)> onOpen) {
    const auto show = [this, symbol, onOpen = std::move(onOpen)] {
        stage().setLanguage(stages_.game().language());
        onOpen(stage().root().addChild(symbols_.create(symbol)));
    };
    if (loaded_) {
        stage().loop().post(owner, show);
        return;
    }
    const auto keep = [this, show](PackagePtr package) {
        // Requests made before the first load completes each start their own, so this may run
        // several times; only the first adds the package.
        if (!std::exchange(loaded_, true)) symbols_.add(std::move(package));
        show();
    };
    packages_.load(owner, {.name = kPackageName, .onComplete = keep, .onFailure = onBroken_});
}

}  // namespace brindlemark
