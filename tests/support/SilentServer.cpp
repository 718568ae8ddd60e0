/*
 * Binds a listening socket to a port that the kernel picks, and keeps it open for the object's
 * life so that url() stays good.
 */
#include "tests/support/SilentServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace brindlemark {
namespace {

constexpr int kWaitingConnections = 64;

}  // namespace

SilentServer::SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 asks for any free port. The number is known only after bind(), so getsockname()
    // writes it back over this address.
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(socket_, kWaitingConnections) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("no loopback socket to listen on");
    }
    port_ = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
    ::close(socket_);
}

std::string SilentServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

}  // namespace brindlemark
