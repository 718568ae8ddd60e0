// Hands addresses to the desktop's browser or mail application.
#pragma once

#include <string>
#include <string_view>

namespace brindlemark {

/// Whether `url` is an http, https or mailto address, free of control characters.
bool isOpenableUrl(std::string_view url);

/// False for an address that is not openable, or when the desktop has no opener. No shell is involved.
bool launchUrl(const std::string& url);

}  // namespace brindlemark
