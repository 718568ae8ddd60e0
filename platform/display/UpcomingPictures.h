// Foresees what a stage may show next, so that a painter can have it ready.
#pragma once

#include <memory>
#include <vector>

#include "platform/package/Package.h"

namespace brindlemark {

class Clip;

/// Each picture within `root`, hidden or in another frame or not, once for each size and tint. Those nearest
/// to what is shown in front come first. After them come those of the symbols that could be created from
/// `packages`.
std::vector<std::shared_ptr<const Art>> upcomingPictures(const Clip& root,
                                                         const std::vector<PackagePtr>& packages = {});

}  // namespace brindlemark
