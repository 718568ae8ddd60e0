// Stands in for the game's servers on this computer: it offers a folder of files, and tells the date.
#pragma once

#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace brindlemark {

class LocalServer {
public:
    static constexpr int kAnyFreePort = 0;

    explicit LocalServer(const std::string& contentFolder);
    /// Stops serving.
    ~LocalServer();

    /// For answers of one's own, added before `start`.
    httplib::Server& http() { return *server_; }

    /// Takes the events that are posted to `/analytics`, and prints each as one line. Call it before `start`.
    void printAnalyticsTo(std::ostream& out);

    /// Serves on that port of 127.0.0.1, from threads of its own. False when the port is taken.
    [[nodiscard]] bool start(int port = kAnyFreePort);
    int port() const { return port_; }
    /// The address of the content folder, with its closing slash.
    std::string url() const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread listener_;
    std::mutex printing_;
    int port_ = 0;
};

}  // namespace brindlemark
