// The leaderboards of game services, for the player who is signed in.
#pragma once

#include <string>

namespace brindlemark {

class Leaderboards {
public:
    virtual ~Leaderboards() = default;

    /// A failure is not reported.
    virtual void submitScore(const std::string& board, int score) = 0;
    /// Opens the device's own screen, which the player closes.
    virtual void showBoard(const std::string& board) = 0;
};

}  // namespace brindlemark
