#include "platform/desktop/FolderStorage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace brindlemark {
namespace {

bool writeAll(int file, std::span<const std::uint8_t> content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content = content.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

/// Whatever stands under the temporary name goes first, and the file is made anew: a link planted there
/// would otherwise have an outside file written through it, and then renamed into the game's place.
bool writeAndSync(const std::string& path, std::span<const std::uint8_t> content) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    const int file =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    const bool synced = writeAll(file, content) && ::fsync(file) == 0;
    return ::close(file) == 0 && synced;
}

/// Makes two running games take turns at writing. The system lifts the lock of one that is killed.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) : folder_(::open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        while (::flock(folder_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() { ::close(folder_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int folder_;
};

}  // namespace

FolderStorage::FolderStorage(std::string folder) : folder_(std::move(folder)) {}

bool FolderStorage::exists(std::string_view name) const {
    std::error_code error;
    return isPlainName(name) && std::filesystem::is_regular_file(pathOf(name), error);
}

std::optional<Bytes> FolderStorage::read(std::string_view name) const {
    if (!exists(name)) return std::nullopt;
    std::ifstream file(pathOf(name), std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<std::size_t>(size) > kMaxFileSize) return std::nullopt;

    Bytes content(static_cast<std::size_t>(size));
    if (!file.seekg(0).read(reinterpret_cast<char*>(content.data()), size)) return std::nullopt;
    return content;
}

bool FolderStorage::write(std::string_view name, std::span<const std::uint8_t> content) {
    if (!isPlainName(name) || content.size() > kMaxFileSize) return false;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);

    const FolderLock lock(folder_);
    const std::string temporary = pathOf(kUnfinishedFile);
    if (writeAndSync(temporary, content) && std::rename(temporary.c_str(), pathOf(name).c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

bool FolderStorage::remove(std::string_view name) {
    return isPlainName(name) && ::unlink(pathOf(name).c_str()) == 0;
}

// A rename replaces a file or a link of any kind, but not a folder.
bool FolderStorage::isBlocked(std::string_view name) const {
    std::error_code error;
    return isPlainName(name) &&
           std::filesystem::is_directory(std::filesystem::symlink_status(pathOf(name), error));
}

std::string FolderStorage::pathOf(std::string_view name) const {
    return std::filesystem::path(folder_) / name;
}

}  // namespace brindlemark
