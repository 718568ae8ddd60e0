/*
 * Keeps downloaded levels in storage, one file for each level, named by its number. A package has
 * to pass the same check when it is stored and when it is looked up, and levels that come with the
 * application are left out of deletion.
 */
#include "levelroad/StoredPackages.h"

#include "platform/Platform.h"
#include "platform/Storage.h"
#include "platform/package/PackageLoader.h"
#include "shell/Settings.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

std::string packageName(int level) {
    return "NRandom_" + std::to_string(level);
}

std::string packageFile(int level) {
    return packageName(level) + kPackageExtension;
}

bool StoredPackages::isPackaged(int level) const {
    // With an offcount of 5, level 5 is packaged and level 6 is not.
    return level <= use_.settings.offcount;
}

bool StoredPackages::hasSoundPackage(int level) {
    const auto bytes = use_.platform.storage.read(packageFile(level));
    if (bytes && use_.platform.packages.check(*bytes, packageName(level), Code::Allowed)) return true;
    // Asking can change the storage: a file that fails the check is removed before the caller
    // fetches a new one.
    DeleteFile(level);
    return false;
}

StoredPackages::Storing StoredPackages::store(int level, const Bytes& bytes) {
    // Checked before the write, so a bad body does not replace a file already kept.
    if (!use_.platform.packages.check(bytes, packageName(level), Code::Allowed))
        return Storing::FailsTheCheck;
    Storage& storage = use_.platform.storage;
    if (storage.write(packageFile(level), bytes)) return Storing::Kept;
    return storage.isBlocked(packageFile(level)) ? Storing::Blocked : Storing::NoRoom;
}

void StoredPackages::DeleteFile(int level) {
    if (!isPackaged(level)) use_.platform.storage.remove(packageFile(level));
}

void StoredPackages::DeleteFileCheck(int level) {
    for (int other = 1; other <= totalLevels; ++other) {
        // The given level keeps its file, and the others lose theirs only when DeleteCheckArray
        // lists them.
        if (other != level && use_.saved.DeleteCheckArray.contains(other)) DeleteFile(other);
    }
}

}  // namespace brindlemark
