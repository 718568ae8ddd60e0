/*
 * Wraps the package loader so that a loaded package joins the shared space, while a failed load
 * ends the application and never reaches the caller.
 */
#include "shell/Symbols.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/package/PackageLoader.h"

namespace brindlemark {

Symbols::Symbols(const Neighbours& neighbours) : use_(neighbours), space_(neighbours.platform.stage) {}

void Symbols::load(std::string name, std::function<void()> loaded) {
    PackageRequest request;
    request.name = std::move(name);
    request.onComplete = [this, loaded = std::move(loaded)](PackagePtr package) {
        // The package is added first, because `loaded` may create its symbols at once, as the
        // start-up does with the timeline.
        space_.add(std::move(package));
        loaded();
    };
    request.onFailure = [this](const std::string& reason) { use_.platform.device.exitAsBroken(reason); };
    use_.platform.packages.load(*this, std::move(request));
}

}  // namespace brindlemark
