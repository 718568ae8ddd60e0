/*
 * Plays one game from a seed: it presets a save, launches, and then repeats a weighted random
 * action, a stretch of time, a check and a look for coverage. Every draw comes from one set of
 * dice that the picker and the surroundings share, so adding, removing or reordering a draw
 * changes what a seed plays. Time passes through pass(), which also relaunches a game that has
 * exited, so pointers to clips must not be kept across it. After the random part, finishLevels()
 * calms the surroundings and follows the hints through both levels, where the follower's failures
 * count.
 */
#include "tests/journeys/random/RandomPlayer.h"

#include <gtest/gtest-spi.h>

#include <array>
#include <iostream>

#include "tests/support/Level1Player.h"
#include "tests/support/Level2Player.h"

namespace brindlemark {
namespace {

constexpr int kLevels = 2;
constexpr std::size_t kActionsKept = 30;
constexpr Time kFrame = 42ms;
/// Longer than the slowest of the surroundings takes over a few requests in a row.
constexpr Time kSettlingTime = 4min;
/// Control must be back after so many taps, made at this pace.
constexpr int kMostTapsForControl = 400;
// 400 taps at this pace come to 280 seconds of game time, besides any adverts.
constexpr Time kPatientPace = 700ms;

constexpr int kMostStepsToALevel = 12;

/// The controls that close a panel or lead on towards a level.
const std::vector<std::string_view> kWaysOn{
    "btnClose", "btnclose",      "closeBtn", "close_btn", "clbtn", "enter_inside", "popupMc", "continu",
    "no",       "Titlecontinue", "L1",       "L2",        "btn2",  "nxtbtn",       "claim",   "mcNext"};

bool failed() {
    return testing::Test::HasFailure();
}

std::string describe(const Spot& spot) {
    return spot.target + " (" + std::to_string(static_cast<int>(spot.point.x)) + ", " +
           std::to_string(static_cast<int>(spot.point.y)) + ")";
}

HintFollower followerFor(LevelPlayer& player, int level) {
    HintFollower follower(player, level == 1 ? Level1Player::reactions() : Level2Player::reactions());
    follower.closesSilentViews = true;
    return follower;
}

}  // namespace

// Members are built in the order of their declaration. The dice come first because the last two
// draw from them, and the error list comes before the game that reports into it. The callback
// holds this object's address, so a player must stay where it was built.
RandomPlayer::RandomPlayer(unsigned seed, Coverage& coverage)
    : dice_(seed),
      coverage_(coverage),
      game_({.onError = [this](const std::string& error) { errors_.push_back(error); }}),
      helpfulness_(oneOf({1.0F, 4.0F, 12.0F}, dice_)),
      pace_(oneOf<Time>({150ms, 500ms, 1200ms}, dice_)) {}

void RandomPlayer::play(int actions) {
    presetPlayer();
    launch();
    while (actionsMade_ < actions && !failed()) {
        ++actionsMade_;
        coverage_.note("actions");
        act();
        // One action in four is followed at once by the next, which catches the game in the middle
        // of its reactions.
        pass(oneIn(4, dice_) ? 0ms : std::chrono::duration_cast<Time>(pace_ * fraction(dice_)));
        check();
        coverage_.look(game_);
    }
}

/// A new installation, or a player who has come some way.
void RandomPlayer::presetPlayer() {
    // One player in four keeps the empty save of a new installation.
    if (oneIn(4, dice_)) return;
    const int completed = oneOf({0, 1, 1, 9}, dice_);
    Map marks;
    for (int number = 1; number <= completed; ++number) {
        // The last level is left unfinished so that it can still be played. With 9 completed, the
        // marks are 1 and 3 to 9, and the last entry is 2.
        if (number != kLevels) marks.set(levelKey(number), true);
    }
    const bool beginner = oneIn(2, dice_);
    game_.preset({{"completed", marks},
                  {"LearderValue", completed},
                  {"lastEntryNo", completed == 0 ? 1 : kLevels},
                  {"SessionNumber", completed},
                  {"Beginner_var", beginner},
                  {"Expert_var", !beginner},
                  {"TotalHintCount", oneOf({0, 15, 50, 2000}, dice_)},
                  {"NewTotalKeyCount", oneOf({0, 3, 40}, dice_)}});
}

void RandomPlayer::launch() {
    // This replaces the running game, so it has to come before the launch. The coin tosses that
    // follow make no change half the time, one change a quarter of the time, and so on.
    surroundings_.restart();
    while (oneIn(2, dice_)) changeSurroundings();
    say("launch");
    coverage_.note("launches");
    game_.launch();
    // One launch in four is played from its very first moment, while the game is still starting.
    if (!oneIn(4, dice_)) pass(10s);
}

void RandomPlayer::act() {
    struct Choice {
        float weight;
        void (RandomPlayer::*action)();
    };
    // Only the proportions matter. The fixed weights add up to 92.1, so a helpfulness of 1 makes
    // about one action in 93 a hint, and 12 makes it about one in nine.
    const std::array choices{Choice{60, &RandomPlayer::tapControl},
                             Choice{5, &RandomPlayer::tapAnywhere},
                             Choice{6, &RandomPlayer::tapTwice},
                             Choice{3, &RandomPlayer::hold},
                             Choice{8, &RandomPlayer::drag},
                             Choice{5, &RandomPlayer::wait},
                             Choice{1, &RandomPlayer::pressBack},
                             Choice{1.5, &RandomPlayer::visitBackground},
                             Choice{2, &RandomPlayer::changeSurroundings},
                             Choice{0.15, &RandomPlayer::quit},
                             Choice{0.15, &RandomPlayer::kill},
                             Choice{0.3, &RandomPlayer::regainControl},
                             Choice{helpfulness_, &RandomPlayer::takeAHint}};
    (this->*weighted(choices, dice_)->action)();
}

/// Also sits out any advert, and starts the game again if it has ended itself.
void RandomPlayer::pass(Time time) {
    TestPlatform& platform = game_.platform();
    // An exit ends the wait early, since nothing is left to wait for.
    platform.advanceUntil([&] { return platform.device().exited; }, time);
    if (platform.adverts().showing) coverage_.note("adverts sat out");
    platform.advanceUntil([&] { return !platform.adverts().showing; });
    // The game may end itself, but not with an error.
    EXPECT_EQ(platform.device().exitError, std::nullopt);
    // launch() restarts the game, so the platform reference above must not be used after it.
    if (platform.device().exited) launch();
}

void RandomPlayer::check() {
    // The list is emptied as it is read, so an error is reported by one check only.
    for (const std::string& error : std::exchange(errors_, {})) ADD_FAILURE() << "absorbed error: " << error;
    EXPECT_GE(game_.saved().TotalHintCount, 0);
    EXPECT_GE(game_.saved().NewTotalKeyCount, 0);
    // The checks below expect a running game, and these popups pause it.
    if (game_.shows("popupMc") || game_.shows("popupMc1")) return;
    EXPECT_EQ(stage().frameRate(), kNormalFrameRate) << "it stands still without a pause";
    if (level() && !level()->gameMc().listeners().has(Event::Press)) {
        EXPECT_FALSE(canAskForAHint()) << "the level looks ready, but has not got its handlers back";
    }
    // Each action that presses also ends its press before the check, so nothing on show should
    // still be dragged.
    if (const Clip* dragged = stage().pointer().dragged(); dragged && dragged->isShown()) {
        ADD_FAILURE() << dragged->path() << " sticks to the pointer";
    }
}

void RandomPlayer::say(const std::string& action) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(game_.platform().loop().now());
    lastActions_.push_back(std::to_string(actionsMade_) + " at " + std::to_string(now.count()) +
                           " ms: " + action);
    // Flushed at once, so the line is out even if the action then crashes.
    if (thinksAloud) std::cout << lastActions_.back() << std::endl;
    if (lastActions_.size() > kActionsKept) lastActions_.pop_front();
}

std::string RandomPlayer::lastActions() const {
    std::string lines;
    for (const std::string& action : lastActions_) lines += action + "\n";
    return lines;
}

// The pointer

void RandomPlayer::tap(const Spot& spot) {
    say("tap " + describe(spot));
    game_.platform().tap(spot.point);
}

void RandomPlayer::tapControl() {
    tap(picker_.control(stage()));
}

void RandomPlayer::tapAnywhere() {
    tap(picker_.anywhere(stage()));
}

void RandomPlayer::tapTwice() {
    const Spot spot = picker_.control(stage());
    tap(spot);
    pass(oneOf<Time>({0ms, kFrame, 150ms}, dice_));
    // The second tap keeps the point and does not pick again, because the first may have changed
    // what lies there.
    tap({spot.point, "again"});
}

void RandomPlayer::hold() {
    const Spot spot = picker_.control(stage());
    say("press " + describe(spot));
    game_.platform().press(spot.point);
    wait();
    endPress(spot.point);
}

void RandomPlayer::drag() {
    // In a level, half of the drags start inside this strip if there is one. Otherwise any control
    // will do.
    Clip* strip = level() && oneIn(2, dice_) ? level()->gameMc().find("mcContent") : nullptr;
    const Spot from = strip ? picker_.controlOf(*strip) : picker_.control(stage());
    const Spot to = oneIn(4, dice_) ? picker_.anywhere(stage()) : picker_.control(stage());
    say("drag " + describe(from) + " to " + describe(to));
    game_.platform().press(from.point);
    // Both points are drawn before the first move, so the target was chosen from the stage as it
    // stood before the press.
    for (const Point point : {picker_.anywhere(stage()).point, to.point}) {
        pass(oneOf<Time>({0ms, kFrame, 400ms}, dice_));
        game_.platform().moveTo(point);
    }
    endPress(to.point);
}

/// Mostly by letting go, and sometimes after an interruption or off the stage.
void RandomPlayer::endPress(Point point) {
    if (oneIn(12, dice_)) pressBack();
    if (oneIn(12, dice_)) visitBackground();
    // One press in eight is never released: the pointer leaves the stage instead. The back key and
    // the trip to the background are drawn separately, so one press can meet all three.
    if (!oneIn(8, dice_)) return game_.platform().release(point);
    say("leave the stage");
    game_.platform().stages().leave();
}

// Time and the device

void RandomPlayer::wait() {
    // One wait in sixty is long enough for slow timers to run out. In the list, 1s stands twice to
    // make it likelier.
    const Time time = oneIn(60, dice_) ? 3min : oneOf<Time>({kFrame, 300ms, 1s, 1s, 3s, 7s}, dice_);
    say("wait");
    pass(time);
    game_.platform().stages().drawing();
}

void RandomPlayer::pressBack() {
    say("back key");
    game_.raise(DeviceEvent::BackKey);
}

void RandomPlayer::visitBackground() {
    say("to the background and back");
    if (oneIn(2, dice_)) game_.platform().stages().leave();
    game_.raise(DeviceEvent::Deactivate);
    // If the game exits meanwhile, pass() launches it again, and the activation below reaches the
    // new game.
    pass(oneOf<Time>({0ms, 1s, 5s, 40s}, dice_));
    game_.raise(DeviceEvent::Activate);
}

void RandomPlayer::changeSurroundings() {
    // The change returns its name, so it is already made when the line is written.
    say("change the " + surroundings_.change());
}

void RandomPlayer::quit() {
    say("quit");
    // The game hears that it is being left, which kill() does not grant it.
    game_.raise(DeviceEvent::Deactivate);
    launch();
}

void RandomPlayer::kill() {
    say("kill");
    launch();
}

// Moves with a purpose

bool RandomPlayer::canTap(const Clip* clip) {
    if (!clip || !clip->isShown()) return false;
    // Being shown is not enough: a panel in front of the centre would take the tap, and then the
    // clip does not count as tappable.
    const Clip* target = stage().pointer().targetAt(clip->stageBounds().centre());
    return target && clip->contains(*target);
}

/// Chance alone would spend its time in the menus, and on the levels that are not published.
void RandomPlayer::headForALevel() {
    std::vector<std::string_view> waysOn = kWaysOn;
    // An entry of 1 or 2 can be started directly. With 3 or more, the way leads through the level
    // button.
    waysOn.push_back(game_.saved().lastEntryNo <= kLevels ? "start_mc" : "levelbtn");
    for (int steps = 0; steps < kMostStepsToALevel && !canAskForAHint(); ++steps) {
        // With none of these controls in reach, the step is spent waiting for a screen to finish
        // changing.
        if (const auto spot = picker_.controlNamed(stage(), waysOn)) tap(*spot);
        pass(1s);
    }
}

void RandomPlayer::makeHintsFree() {
    game_.saved().TotalHintCount.set(*HintFollower::wealth().get("TotalHintCount").asInt());
    game_.saved().dontshow_hintvar1.set(true);
    game_.saved().dontshow_hintvar2.set(true);
}

void RandomPlayer::takeAHint() {
    if (!canAskForAHint()) return headForALevel();
    SavedState& saved = game_.saved();
    // Copies, because makeHintsFree() overwrites all three. They are put back at the end, so that
    // help leaves the random game's balance as it was.
    const double coins = saved.TotalHintCount;
    const bool unasked1 = saved.dontshow_hintvar1, unasked2 = saved.dontshow_hintvar2;
    makeHintsFree();

    // Anything may get in the follower's way here, so its complaints count only in finishLevel().
    testing::TestPartResultArray complaints;
    // Until it goes out of scope, failures on this thread land in the array and not in the test,
    // so the function must not check anything of its own meanwhile.
    const testing::ScopedFakeTestPartResultReporter deafEar(&complaints);
    LevelPlayer player(game_);
    HintFollower follower = followerFor(player, saved.ssst);
    // One complaint ends the help. Otherwise it goes on after a move with a chance of two in
    // three, so about three moves are made if nothing interferes.
    do {
        say("follow a hint");
    } while (follower.move() && complaints.size() == 0 && !oneIn(3, dice_) && canAskForAHint());

    saved.TotalHintCount.set(coins);
    saved.dontshow_hintvar1.set(unasked1);
    saved.dontshow_hintvar2.set(unasked2);
}

bool RandomPlayer::canAskForAHint() {
    // The order matters: the button is looked up only once there is a level and it is in play.
    return level() && level()->inPlay() && canTap(&LevelPlayer(game_).control("hint_btn"));
}

/// The screen's main control answers.
bool RandomPlayer::hasControl() {
    if (!level()) {
        const Clip& shell = game_.shell().timeline.root();
        // A control that is not found is null, which canTap() takes as a no.
        return canTap(shell.find("start_mc")) || canTap(shell.find("mMc2.level_mc.levels.home"));
    }
    if (level()->isAt(levelState::kCong)) return canTap(level()->mcGameCong()->find("moveX.mcNext"));
    return canAskForAHint();
}

/// Without the back key, which would lead out of a level that has locked itself.
void RandomPlayer::regainControl() {
    say("look for control");
    coverage_.note("searches for control");
    for (int taps = 0; !hasControl() && !failed(); ++taps) {
        // This returns from this function alone, so callers have to ask failed() before they go
        // on.
        ASSERT_LT(taps, kMostTapsForControl) << "the input is locked for good";
        tapControl();
        pass(kPatientPace);
        check();
    }
}

// The end of the game

void RandomPlayer::finishLevels() {
    surroundings_.calm();
    // Requests that were made under the old, slow surroundings get time to end before control is
    // asked for.
    pass(kSettlingTime);
    regainControl();
    // Zero means that no level is in play, as in the menus or on the closing screen, and then both
    // are entered below. If level 2 is in play, it is finished first and level 1 follows.
    const int played = canAskForAHint() ? game_.saved().ssst : 0;
    if (played) finishLevel();
    for (int number = 1; number <= kLevels && !failed(); ++number) {
        if (number == played) continue;
        enterLevel(number);
        finishLevel();
    }
}

/// Past the menus. The taps that clear away popups may leave the level, and it is then entered anew.
void RandomPlayer::enterLevel(int number) {
    constexpr int kMostTries = 20;
    for (int tries = 0; !failed(); ++tries) {
        ASSERT_LT(tries, kMostTries) << "level " << number << " cannot be entered";
        say("enter level " + std::to_string(number));
        // The game is told that it is being left before it is replaced, as in quit(). Unlike
        // launch(), this makes no random changes afterwards, so the surroundings stay calm.
        game_.raise(DeviceEvent::Deactivate);
        surroundings_.restart();
        game_.launch();
        pass(15s);
        // The number has to be set before the page opens, as it tells which level is wanted.
        game_.saved().ssst.set(number);
        game_.shell().timeline.goTo(ShellState::GamePage);
        pass(15s);
        regainControl();
        // A level whose save is already at its closing screen counts as entered too.
        if (level() && game_.saved().ssst == number && (canAskForAHint() || level()->isAt(levelState::kCong)))
            return;
    }
}

void RandomPlayer::finishLevel() {
    // enterLevel() may have given up, and without a level there are no hints to follow.
    if (failed()) return;
    say("follow the hints to the exit");
    makeHintsFree();
    LevelPlayer player(game_);
    // No reporter stands in between here, so whatever the follower complains of fails the test.
    followerFor(player, game_.saved().ssst).playToExit();
    check();
    coverage_.note("levels finished by hints");
}

}  // namespace brindlemark
