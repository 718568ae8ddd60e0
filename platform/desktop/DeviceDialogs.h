// Opens the device's own dialogs, which are symbols of the package Device, on the stage above the game's.
#pragma once

#include <functional>
#include <string>

#include "platform/package/SymbolSpace.h"

namespace brindlemark {

class PackageLoader;
class StageStack;

class DeviceDialogs {
public:
    using FailureHandler = std::function<void(const std::string& reason)>;

    /// `onBroken` is told when the package does not load.
    DeviceDialogs(StageStack& stages, PackageLoader& packages, FailureHandler onBroken);

    Stage& stage() const;
    /// Shows a new instance of `symbol` and hands it to `onOpen`, as a later event, unless `owner` has ended.
    /// It stays until it is removed from its parent.
    void open(const Owner& owner, std::string symbol, std::function<void(Clip&)> onOpen);

private:
    StageStack& stages_;
    PackageLoader& packages_;
    FailureHandler onBroken_;
    SymbolSpace symbols_;
    bool loaded_ = false;
};

}  // namespace brindlemark
