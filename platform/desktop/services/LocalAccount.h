// One account of the stand-in game services, in the accounts folder: `<id>.account` holds its scores and
// lists its saved games, and `<id>-<name>.save` is one of those. Nothing is cached, as installations share
// the folder.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/record/Value.h"
#include "platform/services/CloudFiles.h"

namespace brindlemark {

class Storage;

class LocalAccount {
public:
    /// Also the labels of their portraits, and the names of their buttons.
    static constexpr std::array kIds{"owl", "fox", "heron", "hare"};

    LocalAccount(Storage& folder, std::string id) : folder_(folder), id_(std::move(id)) {}

    const std::string& id() const { return id_; }

    /// Nothing until a score has been posted to that board.
    std::optional<int> score(const std::string& board) const;
    /// The best score is kept.
    void postScore(const std::string& board, int score);

    CloudFiles::Names savedGames() const;
    std::optional<Bytes> read(const std::string& name) const;
    bool write(const CloudFile& file);

private:
    Map record() const;
    Map section(const char* name) const;
    bool enter(const char* sectionName, const std::string& key, const Value& value);
    std::string recordFile() const { return id_ + ".account"; }
    std::string contentFile(const std::string& name) const { return id_ + "-" + name + ".save"; }

    Storage& folder_;
    std::string id_;
};

}  // namespace brindlemark
