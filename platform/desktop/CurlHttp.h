// Http on libcurl's multi interface. Whoever runs the loop calls `wait` and `poll`; nothing moves otherwise.
#pragma once

#include <chrono>
#include <list>
#include <optional>

#include "platform/Http.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

class CurlHttp : public Http {
public:
    explicit CurlHttp(EventLoop& loop);
    ~CurlHttp() override;

    void send(const Owner& owner, HttpRequest request) override;

    bool busy() const;
    /// When a transfer that is still wanted was sent, or last brought enough to count as progress. The
    /// clock's epoch when none is.
    std::chrono::steady_clock::time_point lastHeard() const;
    /// Sleeps until a transfer has something to do, `descriptor` can be read, or `limit` has passed.
    void wait(Time limit, std::optional<int> descriptor = {});
    /// Moves the transfers on and calls their handlers. True when any ended, or brought enough to count as
    /// progress.
    bool poll();

private:
    class Transfer;

    EventLoop& loop_;
    void* multi_;
    std::list<Transfer> transfers_;
};

}  // namespace brindlemark
