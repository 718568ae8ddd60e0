// Hands addresses to the desktop's browser or mail application.
#pragma once

#include <string>
#include <string_view>

namespace brindlemark {

/// Whether `url` is an http, https or mailto address, free of control characters.
bool isOpenableUrl(std::string_view url);

/// False for an address that is not openable, and when neither the desktop's opener nor its fallback could
/// start, or each ended in failure: the desktop has nothing to open the address with. No shell is involved.
bool launchUrl(const std::string& url);

}  // namespace brindlemark
