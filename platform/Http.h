// Requests to web servers. Every answer arrives as a later event, and a request ends with its owner.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/Bytes.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

class Owner;

/// A transfer must bring this much more of its answer within each `stallLimit`, or end within it.
inline constexpr std::size_t kLeastProgressBytes = 1 << 10;
/// A small document is wanted soon, or not at all: the screens that wait for one go on without it.
inline constexpr Time kDocumentStallLimit = 10s;
/// A package is large and the player watches its progress, so a slow network gets longer.
inline constexpr Time kPackageStallLimit = 20s;

struct HttpRequest {
    std::string url;  ///< http or https
    /// A longer answer fails.
    std::size_t maxBytes = 1 << 20;
    /// Counted on the loop's clock from the sending, so that a silent or trickling server ends as a failure.
    Time stallLimit = kDocumentStallLimit;
    /// When set, the request is a POST of this JSON text.
    std::optional<std::string> json;

    /// `total` is 0 when the server does not say.
    std::function<void(std::size_t loaded, std::size_t total)> onProgress;
    /// The whole body of an answer with a 2xx status.
    std::function<void(Bytes body)> onComplete;
    /// Anything else. `status` is the server's, or 0 when it gave none.
    std::function<void(int status)> onFailure;
};

class Http {
public:
    virtual ~Http() = default;

    /// Calls either `onComplete` or `onFailure`, once. Any of the handlers may be empty.
    virtual void send(const Owner& owner, HttpRequest request) = 0;
};

}  // namespace brindlemark
