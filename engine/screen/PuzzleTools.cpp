#include "engine/screen/PuzzleTools.h"

#include "engine/LevelRules.h"
#include "engine/LevelTables.h"
#include "engine/hints/HintDisplays.h"
#include "engine/hints/ItemHint.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/HostLink.h"

namespace brindlemark {
namespace {

/// Where a template skip leads. From any other screen it leads nowhere: the player stays on the puzzle.
struct SkipExit {
    HelpSet set;
    std::string_view screen, room;
};
constexpr SkipExit kSkipExits[] = {
    {HelpSet::First, "zoom51", "main1"},
    {HelpSet::First, "zoom52", "main2"},
    {HelpSet::Second, "zoom52", "main1"},
    {HelpSet::Third, "zoom14", "main1"},
};

/// Whether a grant that leaves the puzzle screen takes the toolbar away itself; the room's own entry does
/// that in any case.
constexpr bool kHidesToolbar[] = {true, true, false};

}  // namespace

void PuzzleTools::setUp() {
    backFrame_.clear();
    use_.screen.toolbar()["Earn_btn"].onPress(*this, &PuzzleTools::Earn_btnfun);
}

void PuzzleTools::startpuzzz(Puzzle puzzle) {
    setVideoID(HelpSet::First, puzzle.number);
    backFrame_ = std::move(puzzle.backFrame);
    use_.screen.updateCoins();
    use_.screen.showPuzzleControls();
    wire("skipbtn", std::move(puzzle.skip));
    wire("resetbtn", std::move(puzzle.reset));
    wire("identy", std::move(puzzle.showRules));
    for (const char* shown : {"resetbtn", "identy"}) use_.screen.toolbar()[shown].show();

    showSkipAsBought(use_.shell->isBought(BoughtHelp::PuzzleSkip, puzzle.number));
    use_.screen.toolbar()["hint_btn.txt"].setVisible(!use_.shell->isBought(BoughtHelp::Hint, puzzle.zoomID));
}

void PuzzleTools::showSkipAsBought(bool bought) {
    use_.screen.toolbar()["skipbtn.txt"].setVisible(!bought);
}

void PuzzleTools::wire(std::string_view name, Action action) {
    Clip& button = use_.screen.toolbar()[name];
    button.off(Event::Press, *this);
    if (action) button.onPress(*this, std::move(action));
}

void PuzzleTools::Earn_btnfun() {
    use_.itemHint.forget();
    use_.hints.GlowVisFalseFun();
    use_.sounds.playsound(kTapSound);
    use_.shell->EarnPanelFun();
}

void PuzzleTools::yes_skip(int puzzle, HelpCallback answer) {
    const HelpCallback settle = guard([this, puzzle, answer](bool granted) {
        if (granted && puzzle == videoID(HelpSet::First)) showSkipAsBought(true);
        use_.screen.updateCoins();
        answer(granted);
    });
    const int level = use_.shell.WalkThrough_url_no();
    if (use_.shell->isBought(BoughtHelp::PuzzleSkip, puzzle)) {
        use_.shell->reduceSkip(settle, level, puzzle);
    } else {
        use_.shell->deductSkipPuzzleCoins(settle, level, puzzle);
    }
}

// One for the press, and one for the request.
void PuzzleTools::playTwoTaps() {
    use_.sounds.playsound(kTapSound);
    use_.sounds.playsound(kTapSound);
}

void PuzzleTools::add_skipfun(HelpSet set) {
    playTwoTaps();
    yes_skip(videoID(set), [this, set](bool granted) { funskipPuzzle(set, granted); });
}

// The HUD and the strip come back with the room only: over the puzzle screen they would lie on the toolbar.
void PuzzleTools::funskipPuzzle(HelpSet set, bool granted) {
    if (!granted) return;
    std::string_view room;
    for (const SkipExit& exit : kSkipExits) {
        if (exit.set == set && use_.screen.isAt(exit.screen)) room = exit.room;
    }
    use_.hints.GlowVisFalseFun();
    use_.rules.puzzleSkipped(videoID(set));
    if (room.empty()) return;  // the toolbar stays, or the player would have no way back to the room
    if (kHidesToolbar[static_cast<int>(set)]) use_.screen.toolbar().hide();
    use_.screen.goTo(room);
}

void PuzzleTools::add_videofun(HelpSet set) {
    playTwoTaps();
    // The first set's price tag goes as soon as its video is asked for, whatever the answer.
    if (set == HelpSet::First) use_.screen.toolbar()["videobtn.txt"].hide();
    use_.shell->PuzzleVideoFun(videoID(set));
}

void PuzzleTools::no_video() {
    use_.sounds.playsound(kTapSound);
}

}  // namespace brindlemark
