/*
 * Keeps whole files in a map by name, with switches that make reading or changing them fail.
 */
#include "platform/headless/MemoryStorage.h"

namespace brindlemark {

bool MemoryStorage::exists(std::string_view name) const {
    return files_.contains(name);
}

std::optional<Bytes> MemoryStorage::read(std::string_view name) const {
    const auto found = files_.find(name);
    // An unreadable file is still reported by exists(), which ignores the switch.
    if (!readable || found == files_.end()) return std::nullopt;
    return found->second;
}

bool MemoryStorage::write(std::string_view name, std::span<const std::uint8_t> content) {
    // A refused write leaves the earlier content as it was.
    if (!writable || !isPlainName(name) || isBlocked(name) || content.size() > kMaxFileSize) return false;
    files_.insert_or_assign(std::string(name), Bytes(content.begin(), content.end()));
    return true;
}

bool MemoryStorage::remove(std::string_view name) {
    return writable && files_.erase(std::string(name)) > 0;
}

}  // namespace brindlemark
