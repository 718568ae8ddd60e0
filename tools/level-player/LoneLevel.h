// A level on the stage with no shell around it.
#pragma once

#include "engine/contract/LevelContainer.h"
#include "engine/ui/CommonCode.h"
#include "platform/package/SymbolSpace.h"

namespace brindlemark {

class LoneLevel {
public:
    /// `package` must have a module. The level reaches its title page as soon as it has loaded RandomUI.
    LoneLevel(Platform& platform, const PackagePtr& package, int number);
    ~LoneLevel();

    LevelContainer& container() const;

private:
    CommonCode bridge_;
    SymbolSpace symbols_;
    ClipPtr root_;
};

}  // namespace brindlemark
