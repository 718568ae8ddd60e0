// Storage that lives in memory. Keeping one across two shells plays a restart.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/Storage.h"

namespace brindlemark {

class MemoryStorage : public Storage {
public:
    // While false, every write and removal fails, as on a full or read-only disk.
    bool writable = true;
    // While false, every read fails, as on a file that may not be opened or a failing disk.
    bool readable = true;
    // Names under which a folder stands: no file, and no write replaces it.
    std::set<std::string, std::less<>> folders;

    bool exists(std::string_view name) const override;
    std::optional<Bytes> read(std::string_view name) const override;
    bool write(std::string_view name, std::span<const std::uint8_t> content) override;
    bool remove(std::string_view name) override;
    bool isBlocked(std::string_view name) const override { return folders.contains(name); }

private:
    std::map<std::string, Bytes, std::less<>> files_;
};

}  // namespace brindlemark
