// Input comes back as soon as what the player sees has stopped moving: a press a moment later is not lost.
#include <gmock/gmock.h>

#include "platform/display/DrawList.h"
#include "tests/support/Level1Player.h"
#include "tests/support/Level2Player.h"

namespace brindlemark {
namespace {

/// Little more than one frame, at which the player's moments come.
constexpr Time kLongestStillness = 100ms;

/// Notes, for each stretch in which the level's input is held, how long it is held after the last change on
/// the screen. The clock's figures change every second, and the controls darken while input is held: neither
/// counts.
class StillnessWatch {
public:
    StillnessWatch(TestGame& game, LevelPlayer& player) : game_(game), player_(player) {
        player.onMoment = [this] { look(); };
    }

    /// The stretches that were held too long, by the state in which they began. A pick-up's flight and the
    /// level's end have their own timing, and are left out.
    const std::vector<std::string>& tooLong() const { return tooLong_; }

private:
    void look() {
        LevelContainer& level = game_.level();
        DrawList now;
        appendDrawing(game_.platform().stage(), now);
        if (level.mcGamePlayUI()) {
            const std::string clock((*level.mcGamePlayUI())["timeText"].text());
            std::erase_if(now, [&clock](const DrawCommand& command) { return command.text == clock; });
        }
        for (DrawCommand& command : now) command.brightness = 1;
        const Time time = game_.platform().loop().now();
        const bool changed = now != last_;
        last_ = std::move(now);
        const bool held = level.inPlay() && !player_.takesInput();
        if (held && !held_) {
            began_ = std::string(level.gameMc().currentLabel()) + " " +
                     std::string(level.gameMc()["panell"].currentLabel());
            flies_ = false;
        }
        if (held && changed) lastChange_ = time;
        if (held) flies_ = flies_ || player_.shows("_tween12");
        if (!held && held_ && level.inPlay() && !flies_ && time - lastChange_ > kLongestStillness)
            tooLong_.push_back(began_);
        held_ = held;
    }

    TestGame& game_;
    LevelPlayer& player_;
    DrawList last_;
    bool held_ = false, flies_ = false;
    Time lastChange_{};
    std::string began_;
    std::vector<std::string> tooLong_;
};

TEST(InputReturn, WithTheLastMovementInTheFirstLevel) {
    TestGame game;
    Level1Player player(game);
    game.preset(HintFollower::wealth());
    game.launchToTitle();
    game.playLevel();
    player.skipTutorial();
    StillnessWatch watch(game, player);
    player.playToExit();
    EXPECT_THAT(watch.tooLong(), testing::IsEmpty());
}

TEST(InputReturn, WithTheLastMovementInTheSecondLevel) {
    TestGame game;
    Level2Player player(game);
    Map keys = HintFollower::wealth();
    keys.set("lastEntryNo", 2);
    game.preset(keys);
    game.serveLevels();
    game.launchToTitle();
    game.playLevel();
    player.tap("stxt.skipbtn");
    StillnessWatch watch(game, player);
    player.playToExit();
    EXPECT_THAT(watch.tooLong(), testing::IsEmpty());
}

}  // namespace
}  // namespace brindlemark
