// A network that answers as it is told to, on the virtual clock. An address without a route is refused.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Http.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

struct FakeAnswer {
    int status = 200;  ///< 0 is a refused connection
    std::string body;
    /// Until the answer is complete. Progress is reported half way and at the end.
    Time delay = 20ms;
};

class FakeHttp : public Http {
public:
    struct Sent {
        std::string url;
        std::optional<std::string> json;
    };
    using Responder = std::function<FakeAnswer(const Sent&)>;

    explicit FakeHttp(EventLoop& loop) : loop_(loop) {}

    /// Every request so far. A test may clear it.
    std::vector<Sent> requests;
    /// While false, every new request is refused.
    bool online = true;

    // A route takes every address that starts with `prefix`. The latest route that does so answers.
    void route(std::string prefix, FakeAnswer answer);
    void respond(std::string prefix, Responder responder);
    void refuse(std::string prefix) { route(std::move(prefix), {.status = 0}); }
    /// Answers with the file that the rest of the address names in `folder`, or with 404.
    void serveFolder(const std::string& prefix, std::string folder, Time delay = FakeAnswer().delay);

    /// How many of the requests have `part` in their address.
    int timesAsked(std::string_view part) const;

    void send(const Owner& owner, HttpRequest request) override;

private:
    struct Route {
        std::string prefix;
        Responder responder;
    };

    FakeAnswer answerTo(const Sent& request) const;

    EventLoop& loop_;
    std::vector<Route> routes_;
};

}  // namespace brindlemark
