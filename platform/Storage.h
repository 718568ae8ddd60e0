// The application's private storage folder: saved records and downloaded packages.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/Bytes.h"
#include "platform/record/Value.h"

namespace brindlemark {

// Files are known by plain names. A path, an empty name or one that starts with a dot names no file:
// it never exists and cannot be written.
class Storage {
public:
    // The largest file that can be written or read; a package is the biggest thing kept.
    static constexpr std::size_t kMaxFileSize = std::size_t{64} << 20;

    virtual ~Storage() = default;

    virtual bool exists(std::string_view name) const = 0;
    // Nothing when the file is missing, unreadable or too large.
    virtual std::optional<Bytes> read(std::string_view name) const = 0;
    // Creates or replaces the file, all or nothing: after a failure the old content is still there.
    virtual bool write(std::string_view name, std::span<const std::uint8_t> content) = 0;
    // True when there was such a file and it is gone.
    virtual bool remove(std::string_view name) = 0;
    // Whether something that is not a file, such as a folder, stands under the name, so that no write
    // can replace it. It tells the player what to remove, where a failed write would look like a full disk.
    virtual bool isBlocked(std::string_view name) const = 0;

    // The file's AMF 3 value. Nothing when the file is missing, empty or damaged.
    std::optional<Value> readObject(std::string_view name) const;
    bool writeObject(std::string_view name, const Value& value);

protected:
    static bool isPlainName(std::string_view name);
};

}  // namespace brindlemark
