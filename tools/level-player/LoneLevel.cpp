/*
 * Puts a level's root clip on the stage and starts the container in it, with `bridge_` as the
 * level's bridge, then retires and removes them in the destructor.
 */
#include "tools/level-player/LoneLevel.h"

#include "engine/ui/PlaySymbols.h"
#include "platform/Platform.h"
#include "platform/display/Stage.h"

namespace brindlemark {

LoneLevel::LoneLevel(Platform& platform, const PackagePtr& package, int number)
    : bridge_(platform.audio), symbols_(platform.stage) {
    // The package's symbols and its module go in before the root is created from the same symbol
    // space.
    symbols_.add(package);
    package->module(symbols_, platform);
    root_ = symbols_.create(kLevelRootSymbol);
    platform.stage.root().addChild(root_);
    container().runAlone(number, [this](SymbolSpace& library, LevelHost& host) -> LevelBridge& {
        bridge_.setRootAccess(host);
        definePlaySymbols(library, bridge_);
        return bridge_;
    });
}

LoneLevel::~LoneLevel() {
    // Retired first, while its clip is still on the stage.
    container().retire();
    root_->removeFromParent();
}

LevelContainer& LoneLevel::container() const {
    return *(*root_)[kContainerChild].behaviour<LevelContainer>();
}

}  // namespace brindlemark
