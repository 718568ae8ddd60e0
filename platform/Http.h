// Requests to web servers. Every answer arrives as a later event, and a request ends with its owner.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/Bytes.h"

namespace brindlemark {

class Owner;

struct HttpRequest {
    std::string url;  ///< http or https
    /// A longer answer fails.
    std::size_t maxBytes = 1 << 20;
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
