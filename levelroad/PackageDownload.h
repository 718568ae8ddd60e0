// Fetches a level's package into storage: from the primary folder or, when that refuses, from the fallback.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/Bytes.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class AnalyticsEvents;
class StoredPackages;
class VersionList;
struct Platform;
struct Settings;

class PackageDownload {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        StoredPackages& storedPackages;
        VersionList& versionList;
        AnalyticsEvents& analytics;
    };
    explicit PackageDownload(const Neighbours& neighbours) : use_(neighbours) {}

    struct Handlers {
        std::function<void(std::size_t loaded, std::size_t total)> onProgress;
        std::function<void()> onStored;
        /// The package did not arrive, or failed the integrity check.
        std::function<void()> onFailure;
        /// The package arrived, but the device had no room to keep it.
        std::function<void()> onNoRoom;
        /// The package arrived, but something that the game cannot replace stands where it is kept.
        std::function<void()> onBlocked;
        /// Both folders answered, and neither offers the package.
        std::function<void()> onRefused;
    };
    /// Starts from the primary folder. The download ends with `owner`.
    void DownloadFile(const Owner& owner, int level, Handlers handlers);

private:
    enum class Folder { Primary, Fallback };
    struct Transfer {
        const Owner& owner;
        int level;
        Handlers handlers;
    };

    void request(const Transfer& transfer, Folder folder);
    void DownloadComplete_handler(const Transfer& transfer, Folder folder, const Bytes& body);

    Neighbours use_;
};

}  // namespace brindlemark
