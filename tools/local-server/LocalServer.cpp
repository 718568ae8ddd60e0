#include "tools/local-server/LocalServer.h"

#include <httplib.h>

#include <algorithm>
#include <ctime>
#include <ostream>

namespace brindlemark {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kLongestEvent = 500;
constexpr std::size_t kLargestPost = 64 << 10;
constexpr int kNoContent = 204;

/// The library would also set SO_REUSEPORT, with which two servers share a port and each gets half the
/// requests.
void claimPortAlone(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

void tellDate(const httplib::Request&, httplib::Response& response) {
    response.set_content(std::to_string(std::time(nullptr)), "text/plain");
}

}  // namespace

LocalServer::LocalServer(const std::string& contentFolder) : server_(std::make_unique<httplib::Server>()) {
    server_->set_socket_options(claimPortAlone);
    server_->set_keep_alive_max_count(1);  // an idle connection would hold up the stop
    server_->set_payload_max_length(kLargestPost);
    server_->set_file_extension_and_mimetype_mapping("pkg", "application/octet-stream");
    server_->set_mount_point("/", contentFolder);
    server_->Get("/GetDate1\\.php", tellDate);
}

LocalServer::~LocalServer() {
    if (!listener_.joinable()) return;
    server_->stop();
    listener_.join();
}

void LocalServer::printAnalyticsTo(std::ostream& out) {
    server_->Post("/analytics", [this, &out](const httplib::Request& request, httplib::Response& response) {
        // Anything on this computer can post here, and must not be able to steer the terminal.
        std::string event = request.body.substr(0, kLongestEvent);
        std::ranges::replace_if(
            event, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
        const std::lock_guard lock(printing_);
        out << "analytics: " << event << std::endl;
        response.status = kNoContent;
    });
}

bool LocalServer::start(int port) {
    if (port == kAnyFreePort) {
        port = server_->bind_to_any_port(kLoopback);
        if (port < 0) return false;
    } else if (!server_->bind_to_port(kLoopback, port)) {
        return false;
    }
    port_ = port;
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that comes before the listening has begun would be lost.
    while (!server_->is_running()) std::this_thread::yield();
    return true;
}

std::string LocalServer::url() const {
    return "http://" + std::string(kLoopback) + ":" + std::to_string(port_) + "/";
}

}  // namespace brindlemark
