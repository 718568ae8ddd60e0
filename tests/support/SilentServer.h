// A server on loopback that takes every connection and never says a word: the kernel accepts on its behalf,
// and nobody reads.
#pragma once

#include <string>

namespace brindlemark {

class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    /// With its closing slash.
    std::string url() const;

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace brindlemark
