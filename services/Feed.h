// Fetches the small XML documents that the maker publishes.
#pragma once

#include <functional>
#include <string>

namespace brindlemark {

class Owner;
class XmlElement;
struct Platform;

/// Asks for `url`, past any cache, and hands the document's root to `onRead`. A document that is missing, too
/// large or not well-formed is passed over in silence.
void fetchFeed(Platform& platform, const Owner& owner, const std::string& url,
               std::function<void(const XmlElement& root)> onRead);

}  // namespace brindlemark
