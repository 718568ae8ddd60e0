/*
 * Downloads an XML document and passes its root on once it has parsed.
 */
#include "services/Feed.h"

#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Xml.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

void fetchFeed(Platform& platform, const Owner& owner, const std::string& url,
               std::function<void(const XmlElement& root)> onRead) {
    const auto parse = [onRead = std::move(onRead)](const Bytes& body) {
        if (const auto root = parseXml(toText(body))) onRead(*root);
    };
    // The clock in milliseconds changes the address from one moment to the next, so an earlier
    // cached answer does not match.
    platform.http.send(owner,
                       {.url = url + "?" + std::to_string(platform.loop.now() / 1ms), .onComplete = parse});
}

}  // namespace brindlemark
