/*
 * Fetches the published version numbers, drops stored packages that have fallen behind them, and
 * records a level's new number once its package has been downloaded. The answer fills the list
 * that the later comparisons read.
 */
#include "levelroad/VersionList.h"

#include "levelroad/StoredPackages.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "shell/Decimal.h"
#include "shell/Settings.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

void VersionList::levelVersionCheckFun() {
    HttpRequest request;
    request.url = use_.settings.srcUrl + "LevelVersionCheck.xml";
    request.onComplete = [this](const Bytes& body) { LevelUpdatecheck(toText(body)); };
    use_.platform.http.send(*this, std::move(request));
}

void VersionList::LevelUpdatecheck(std::string_view answer) {
    auto list = parseXml(answer);
    // An unreadable answer keeps the earlier list and deletes nothing.
    if (!list) return;
    LevelVersionCheck_ = std::move(*list);
    for (int level = 1; level <= totalLevels; ++level) {
        if (newerVersion(level)) use_.storedPackages.DeleteFile(level);
    }
}

void VersionList::noteDownloaded(int level) {
    if (const auto version = newerVersion(level)) {
        use_.saved.L.setAt(level, *version);
        use_.saved.MainStorage();
    }
}

std::optional<int> VersionList::newerVersion(int level) const {
    const auto number = readDecimal(LevelVersionCheck_.child("L" + std::to_string(level)).text());
    const auto version = number ? Value(*number).asInt() : std::nullopt;
    // An empty version compares below any number, so a level without a readable entry never counts
    // as outdated. Published 3 over saved 2 gives 3; 3 over 3 gives none.
    return version > use_.saved.L.at(level) ? version : std::nullopt;
}

}  // namespace brindlemark
