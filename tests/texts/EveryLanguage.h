// Takes a tour of draw-screens, and looks at each screen that it reaches in every language, for the tests
// that list what is wrong where.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "tools/draw-screens/Tours.h"

namespace brindlemark {

/// By what is wrong on a screen, the languages in which it is, each with anything more that it says.
using LanguageFaults = std::map<std::string, std::set<std::string>>;

using LanguageLook = std::function<void(const Scene& scene, Stage& stage, LanguageFaults& faults)>;

/// Shows each screen of the tour to `look` once in each language, and leaves the stage in the language it
/// had. Returns a line for each fault that was noted, or nothing.
std::string faultsInEveryLanguage(const Tour& tour, Visitor& visitor, const LanguageLook& look);

}  // namespace brindlemark
