/*
 * Reads scores and the list of games afresh from the account's record, and changes it by reading
 * it whole, setting one entry and writing it whole again. A missing or malformed record counts as
 * an empty one. A game's content has its own file; the record holds its name and description.
 */
#include "platform/desktop/services/LocalAccount.h"

#include "platform/Storage.h"

namespace brindlemark {
namespace {

constexpr const char* kScores = "scores";
constexpr const char* kSavedGames = "savedGames";

}  // namespace

std::optional<int> LocalAccount::score(const std::string& board) const {
    return section(kScores).get(board).asInt();
}

void LocalAccount::postScore(const std::string& board, int score) {
    // An empty optional compares below any int, so a first score is entered even if it is 0 or
    // negative. After 70, a 50 or another 70 changes nothing.
    if (this->score(board) < score) enter(kScores, board, score);
}

CloudFiles::Names LocalAccount::savedGames() const {
    CloudFiles::Names names;
    for (const auto& game : section(kSavedGames)) {
        // The record may still list a game whose content file is gone.
        if (folder_.exists(contentFile(game.first))) names.push_back(game.first);
    }
    return names;
}

std::optional<Bytes> LocalAccount::read(const std::string& name) const {
    return folder_.read(contentFile(name));
}

bool LocalAccount::write(const CloudFile& file) {
    // Content goes first: if that fails, `&&` leaves the record as it was.
    return folder_.write(contentFile(file.name), file.content) &&
           enter(kSavedGames, file.name, file.description);
}

Map LocalAccount::record() const {
    return folder_.readObject(recordFile()).value_or(Value()).asMap().value_or(Map());
}

Map LocalAccount::section(const char* name) const {
    return record().get(name).asMap().value_or(Map());
}

bool LocalAccount::enter(const char* sectionName, const std::string& key, const Value& value) {
    Map changed = record();
    Map entries = changed.get(sectionName).asMap().value_or(Map());
    entries.set(key, value);
    changed.set(sectionName, entries);
    return folder_.writeObject(recordFile(), changed);
}

}  // namespace brindlemark
