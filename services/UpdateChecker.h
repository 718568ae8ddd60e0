// Reads the version document.
#pragma once

#include <string>

#include "platform/time/Owner.h"

namespace brindlemark {

struct Platform;
struct SavedState;
struct Settings;

class UpdateChecker : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
    };
    explicit UpdateChecker(const Neighbours& neighbours) : use_(neighbours) {}

    /// The published version; empty until the document has arrived.
    std::string version1;
    /// "YES" when a new game is announced.
    std::string newgameavailable;
    /// The mark in the completed-level map that says that the player has looked at that game.
    std::string newvar;

private:
    Neighbours use_;
};

}  // namespace brindlemark
