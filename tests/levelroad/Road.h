// The real shell, with the engine's fixture level offered under any level's number.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/TestGame.h"

namespace brindlemark {

/// The fixture level as that level's signed package file.
std::string fixturePackage(int level);

class Road : public TestGame {
public:
    using TestGame::TestGame;

    static constexpr const char* kScreen = "mMc2.level_mc.levels.";

    /// Saves a game whose Play button leads to `level`, with these keys in the main record as well.
    void presetAt(int level, const Map& keys = {});
    /// Saves progress in `level`: the player stands at its open hatch, after that many seconds.
    void presetProgress(int level, int seconds = 100);
    /// Makes the fake network's primary folder offer the level.
    void publish(int level, Time delay = 20ms);
    /// Does all three, launches, and enters the level.
    void continueAtHatch(int level, const Map& keys = {}, int seconds = 100);
    /// Takes the hatch, and waits for the result panel.
    void finishLevel();
    void waitForLevel(Caller caller = Caller::current());
    void pressInMenu(std::string_view button, Caller caller = Caller::current());
    void leaveByBackKey();

    bool hosts() { return shell().hostedLevel.gamecontainer() != nullptr; }
    bool isStored(int level) { return files().exists(packageFile(level)); }
    /// The level's record as its range file holds it.
    Map storedProgress(int level);
    Clip& screen(const std::string& path) { return (*this)[kScreen + path]; }
    Clip& tile(int level) { return screen("lpan.wall.page" + pageOf(level)).child("L", level); }
    Clip& result(std::string_view path) { return (*level().mcGameCong())[path]; }

    using TestGame::tap;
    void tap(const Clip& clip, Caller caller = Caller::current()) { platform().tap(clip, caller); }

private:
    static std::string pageOf(int level) { return std::to_string((level + 17) / 18); }
};

}  // namespace brindlemark
