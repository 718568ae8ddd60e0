// The saved games in the account that is signed in. An answer arrives as a later event, unless the request's
// owner has ended; over a bad network it may never come.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bytes.h"

namespace brindlemark {

class Owner;

struct CloudFile {
    std::string name;
    std::string description;
    Bytes content;
};

enum class SaveResult { Saved, Failed, Conflict };

class CloudFiles {
public:
    using Names = std::vector<std::string>;

    virtual ~CloudFiles() = default;

    /// Asks the server, never a cache. Like `open`, it answers with nothing after a failure.
    virtual void list(const Owner& owner, std::function<void(std::optional<Names>)> onAnswer) = 0;
    virtual void open(const Owner& owner, const std::string& name,
                      std::function<void(std::optional<Bytes>)> onAnswer) = 0;
    /// The new saved game is empty.
    virtual void create(const Owner& owner, const std::string& name,
                        std::function<void(bool created)> onAnswer) = 0;
    virtual void save(const Owner& owner, CloudFile file, std::function<void(SaveResult)> onAnswer) = 0;
};

}  // namespace brindlemark
