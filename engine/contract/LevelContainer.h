// What the shell may ask of a level. It is the behaviour of the child `gamecontainer` of a level package's
// symbol `LevelRoot`.
#pragma once

#include <functional>
#include <string_view>

#include "platform/display/Clip.h"
#include "platform/record/Value.h"

namespace brindlemark {

class LevelBridge;
class LevelHost;
class SymbolSpace;

inline constexpr std::string_view kLevelRootSymbol = "LevelRoot";
inline constexpr std::string_view kContainerChild = "gamecontainer";

/// The labels that every level clip has, beside those of its rooms and puzzle screens.
namespace levelState {
inline constexpr std::string_view kAdd = "add";
inline constexpr std::string_view kEmpty = "empty";
inline constexpr std::string_view kStart = "start";
inline constexpr std::string_view kInst = "inst";
inline constexpr std::string_view kGame = "game";
inline constexpr std::string_view kCong = "cong";
}  // namespace levelState

class LevelContainer : public Behaviour {
public:
    /// The hand-over: binds the level's record and leaves the level on its title page.
    virtual void getAccess(LevelHost& shell, LevelBridge& objCommon, int level) = 0;
    /// Gives the symbols of `library` their behaviours, acting on `host`, and returns the bridge that they
    /// use.
    using LibrarySetUp = std::function<LevelBridge&(SymbolSpace& library, LevelHost& host)>;
    /// In place of the hand-over, for a level without a shell: it loads RandomUI, stands in for the shell
    /// itself, and goes to its title page. It stays at "add" if the library cannot be loaded.
    virtual void runAlone(int level, LibrarySetUp setUp) = 0;
    /// The level is being left: its timers, tweens, scripts and listeners end for good.
    /// `resets` and `clearRecord` still work afterwards.
    virtual void retire() = 0;
    /// Whoever calls into the level later does so as this owner, and so not after `retire`.
    virtual const Owner& lifetime() const = 0;

    /// The level clip, whose labels are the level's states.
    virtual Clip& gameMc() const = 0;
    bool isAt(std::string_view state) const { return gameMc().currentLabel() == state; }
    /// In a room or on a puzzle screen, with the clock and the input running.
    bool inPlay() const {
        using namespace levelState;
        return !(isAt(kAdd) || isAt(kEmpty) || isAt(kStart) || isAt(kInst) || isAt(kCong));
    }

    // The record

    virtual Map record() const = 0;
    bool hasProgress() const { return record().has("saved"); }
    /// Starts the level's state over in memory, and leaves the record alone.
    virtual void resets() = 0;
    /// Replaces the record with an empty one, and has the shell store that.
    virtual void clearRecord() = 0;
    /// Seconds played.
    virtual int timeCount() const = 0;
    /// The level's second progress count, which the shell saves when it pauses.
    virtual int pcount() const = 0;

    // The title page's buttons

    virtual void btnPlayclickfun() = 0;
    virtual void btnContinueclickfun() = 0;

    // Pausing

    virtual void setPausevar(bool paused) = 0;
    /// Stops every sound and the clock, ends any drag, and takes the level's input handlers off.
    virtual void removel() = 0;
    /// Gives the input handlers back and starts the clock anew.
    virtual void resumePlay() = 0;
    virtual void stopClock() = 0;

    // Sounds

    /// Starts the level's music from its beginning, while music is on.
    virtual void gamesound() = 0;
    virtual void playsound(std::string_view name) = 0;

    // Help and tasks

    /// One of the shell's popups has closed, or the coins have changed.
    virtual void SupFun() = 0;
    virtual void updateCoins() = 0;
    /// Soon after a hint is sold: gives back the input that the hint's own displays hold. A lock that the
    /// level has taken for an animation of its own stays on until that animation ends.
    virtual void enabletrue() = 0;
    /// After a paid hint: gives the HUD's hint button its handler `BghintFun` back, and has the hint card
    /// close with a sound and start over.
    virtual void armHintButton() = 0;
    /// Whether the guided tutorial is running.
    virtual bool tutostart1() const = 0;
    /// The number of the puzzle screen that was opened last.
    virtual int videoID1() const = 0;
    virtual void funActionTaskCompleted() = 0;

    // The symbols that the shell writes into; each is null until the level has built it.

    virtual Clip* mcGamePlayUI() const = 0;
    virtual Clip* settingMc() const = 0;
    virtual Clip* mcGameCong() const = 0;

    // Later additions stay at the end, where a shell built before them does not look.

    /// The level's own end score, passed to `shared_object` as well.
    virtual int scoreValue() const = 0;
    /// Whether the hint that waits for the shell's answer would still show anything. The shell asks again as
    /// it charges, since the level may have moved on while the panel was open; a hint that would show nothing
    /// is answered false and costs nothing.
    virtual bool hintShowsSomething() = 0;
    /// Ends play on the result, "cong". While the shell covers the level, the clock stops and the end waits.
    virtual void goToResult() = 0;
    /// The shell has taken its exit panel or pause popup away: an end that fell behind it comes now, unless
    /// another cover is still up.
    virtual void uncovered() = 0;
};

}  // namespace brindlemark
