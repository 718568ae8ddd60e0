// Storage in a folder on disk. A file is written under a temporary name, synced and then renamed, so a
// crash or a full disk never leaves half a saved game.
#pragma once

#include <string>

#include "platform/Storage.h"

namespace brindlemark {

class FolderStorage : public Storage {
public:
    // Every write goes by this one name, so the next write clears away what a killed game left there.
    static constexpr std::string_view kUnfinishedFile = ".writing";

    // The folder is created, with its parents, when a write finds it missing.
    explicit FolderStorage(std::string folder);

    bool exists(std::string_view name) const override;
    std::optional<Bytes> read(std::string_view name) const override;
    bool write(std::string_view name, std::span<const std::uint8_t> content) override;
    bool remove(std::string_view name) override;
    bool isBlocked(std::string_view name) const override;

private:
    std::string pathOf(std::string_view name) const;

    std::string folder_;
};

}  // namespace brindlemark
