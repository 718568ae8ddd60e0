// The server's list of the current version of each level package.
#pragma once

#include "platform/Xml.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class StoredPackages;
struct Platform;
struct SavedState;
struct Settings;

class VersionList : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        StoredPackages& storedPackages;
    };
    explicit VersionList(const Neighbours& neighbours) : use_(neighbours) {}

    /// Fetches the list, and deletes the stored packages that it shows to be outdated.
    void levelVersionCheckFun();
    /// The level's package has just been downloaded: its saved version becomes the published one.
    void noteDownloaded(int level);

private:
    void LevelUpdatecheck(std::string_view answer);
    /// The level's published version, when there is one and it is above the saved one.
    std::optional<int> newerVersion(int level) const;

    Neighbours use_;
    XmlElement LevelVersionCheck_;
};

}  // namespace brindlemark
