// The level packages in the private storage folder.
#pragma once

#include <string>

#include "platform/Bytes.h"

namespace brindlemark {

struct Platform;
struct SavedState;
struct Settings;

/// What the level's package calls itself, and the name of its file.
std::string packageName(int level);
std::string packageFile(int level);

class StoredPackages {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
    };
    explicit StoredPackages(const Neighbours& neighbours) : use_(neighbours) {}

    /// Whether the level is part of the application, and so is never stored.
    bool isPackaged(int level) const;
    /// Whether the level's package is stored and passes the integrity check. One that fails it is deleted.
    bool hasSoundPackage(int level);
    enum class Storing { Kept, FailsTheCheck, NoRoom, Blocked };
    /// Stores `bytes` as the level's package, unless they fail the integrity check. A write that fails is
    /// taken for a full disk, unless something that no write replaces stands under the package's name:
    /// both are failures that a player can remedy.
    Storing store(int level, const Bytes& bytes);

    void DeleteFile(int level);
    /// Deletes the packages of all completed levels but this one.
    void DeleteFileCheck(int level);

private:
    Neighbours use_;
};

}  // namespace brindlemark
