/*
 * Fetches a package over HTTP, has it checked and stored, and ends in one of the outcome handlers.
 * The primary folder is asked first, and the fallback only when that refuses. The callbacks copy
 * the Transfer, but a Transfer holds its owner by reference, so the owner must outlive the
 * request.
 */
#include "levelroad/PackageDownload.h"

#include "levelroad/StoredPackages.h"
#include "levelroad/VersionList.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/package/PackageLoader.h"
#include "services/AnalyticsEvents.h"
#include "shell/Settings.h"

namespace brindlemark {

namespace {

constexpr int kForbidden = 403;
constexpr int kNotFound = 404;

}  // namespace

void PackageDownload::DownloadFile(const Owner& owner, int level, Handlers handlers) {
    request({owner, level, std::move(handlers)}, Folder::Primary);
}

void PackageDownload::request(const Transfer& transfer, Folder folder) {
    HttpRequest get;
    get.url = (folder == Folder::Primary ? use_.settings.srcUrl : use_.settings.new_srcUrl) +
              packageFile(transfer.level);
    get.maxBytes = kMaxPackageBytes;
    get.stallLimit = kPackageStallLimit;
    get.onProgress = transfer.handlers.onProgress;
    get.onComplete = [=, this](const Bytes& body) { DownloadComplete_handler(transfer, folder, body); };
    get.onFailure = [=, this](int status) {
        // Only 403 and 404 count as a refusal. A 500 from the primary folder ends in onFailure at
        // once, while a 404 there leads to the fallback, and a second 404 to onRefused.
        if (status != kNotFound && status != kForbidden) return transfer.handlers.onFailure();
        if (folder == Folder::Fallback) return transfer.handlers.onRefused();
        request(transfer, Folder::Fallback);
    };
    use_.platform.http.send(transfer.owner, std::move(get));
}

void PackageDownload::DownloadComplete_handler(const Transfer& transfer, Folder folder, const Bytes& body) {
    const std::string levelName = "Level" + std::to_string(transfer.level);
    // Logged on arrival, before the check, so a body that is then rejected counts too.
    if (folder == Folder::Fallback) {
        use_.analytics.logGameCLOUDserver(levelName);
    } else {
        use_.analytics.logGameMORLOserver(levelName);
    }
    switch (use_.storedPackages.store(transfer.level, body)) {
        case StoredPackages::Storing::FailsTheCheck:
            return transfer.handlers.onFailure();
        case StoredPackages::Storing::NoRoom:
            return transfer.handlers.onNoRoom();
        case StoredPackages::Storing::Blocked:
            return transfer.handlers.onBlocked();
        case StoredPackages::Storing::Kept:
            break;
    }
    // Reached only when the package is kept, so the version list does not note a file that storage
    // refused.
    use_.versionList.noteDownloaded(transfer.level);
    transfer.handlers.onStored();
}

}  // namespace brindlemark
