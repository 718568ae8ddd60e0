#include "platform/desktop/FolderClaim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace brindlemark {
namespace {

constexpr int kOpening = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;

}  // namespace

FolderClaim::FolderClaim(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = std::filesystem::path(folder) / kClaimFile;
    file_ = ::open(path.c_str(), kOpening, S_IRUSR | S_IWUSR);
    // A link planted under the name is not followed, but taken away. The file itself is never removed:
    // a game that holds it would lose its claim.
    if (file_ < 0 && errno == ELOOP && ::unlink(path.c_str()) == 0) {
        file_ = ::open(path.c_str(), kOpening, S_IRUSR | S_IWUSR);
    }
    if (file_ < 0) return;
    int locked = 0;
    while ((locked = ::flock(file_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    heldElsewhere_ = locked != 0 && errno == EWOULDBLOCK;
}

FolderClaim::~FolderClaim() {
    if (file_ >= 0) ::close(file_);
}

}  // namespace brindlemark
