// The tours of the levels, and of the panels that open over them.
#include "levels/level2/ObservatorySteps.h"
#include "tools/draw-screens/Tours.h"

namespace brindlemark {
namespace {

using namespace level1;
using V = Visitor&;

/// Taps these elements of the level; "close" closes the view on show.
template <class... Paths>
auto taps(Paths... paths) {
    // The paths are copied into the step, which runs later. The fold works from left to right, so
    // taps("close", "mov3") closes the view before it taps mov3. Comparing as string_view compares
    // the text, not the pointers.
    return [=](V v) { ((std::string_view(paths) == "close" ? v.player.close() : v.player.tap(paths)), ...); };
}

// Gives a step that first closes the view on show, then taps the item. It can also be called at
// once within another step, as examines(kFile)(v) is.
auto examines(int item) {
    return [item](V v) {
        v.player.close();
        v.player.tapItem(item);
    };
}

// Any open view must be closed by the caller, because the terminal is opened from the room.
void enterStudyCode(V v) {
    v.player.tap("mov2");
    v.player.setDials(Level1Player::kStudyTerminal, {4, 4, 3, 2});
    v.player.tap("panell.n2.lock1");
}

// Not every card need have a hintani, hence the check. Where there is one, it is stopped at a
// fixed frame, so the picture does not depend on when it is taken.
void showHintCard(V v, int card) {
    v.reveal("mcHintContainer", card);
    if (Clip* animation = v.player["mcHintContainer"].find("hintani")) animation->gotoAndStop("a2");
}

/// Does what the tutorial shows until that element is on show.
void followUntil(V v, const std::string& path) {
    constexpr int kMostMoves = 100;
    HintFollower follower(v.player, Level1Player::reactions());
    for (int move = 0; move < kMostMoves; ++move) {
        // Each round waits before it looks, so that the last move can take effect, and looks
        // before it moves, so that the element is not played past. A hundred rounds allow 300 s of
        // waiting.
        v.player.wait(3s);
        if (v.player.shows(path)) return;
        follower.move();
    }
    // FAIL returns from this function only. The failure is noted, but the step that called it goes
    // on.
    FAIL() << "the tutorial never showed " << path;
}

void changeLanguage(V v) {
    v.tapInMenu("language");
    v.game.tap("Lmc.languagepanel_mc1.Titlecontinue");
}

// Lets the scanner read the card, and stops as the door begins to open.
void scanUntilDoorMoves(V v) {
    v.player.tap("mov5");
    v.player.dragItem(kAccessCard, "panell.n5.mc5.mc5a");
    // The view closing is the sign that the card was read. Nothing waits for the door here, so the
    // next picture can catch it moving.
    v.player.waitUntil([&] { return !v.player.shows("panell"); });
}

// Opens the cabinet and leaves its planet in it, for the room to show.
void openCabinet(V v) {
    // The room must be free of open views at the start. The lock is tapped only after all three
    // dials are set, and the last tap leaves the view.
    v.player.tap("cabinet");
    v.player.setDials("panell.mc", {5, 7, 4});
    v.player.tap("panell.mc.lock1");
    v.player.tap("panell.but");
}

// clang-format off
const Tour kTutorial{"tutorial", {
    {"instructions", [](V v) { v.launch(); v.game.enterLevel(); }},
    {"intro", taps("imc.instUI.nxtbtn"), 1, 2s},
    {"page", [](V v) { v.player.waitUntil([&] { return v.player.shows("tutorial.btnclose"); }); }},
    {"page", taps("tutorial.btnclose"), 6},
    {"skip", taps("tutorial.btnclose", "tutorial.skip")},
}};

// The steps follow one play of the tutorial, each from where the last one stopped. On page 1 the
// colour tour is played up to Tut1, and the other nine pages each tap its btnclose.
const Tour kGuided{"guided", {
    {"hand", [](V v) { v.launch(); v.game.playLevel(); v.player.readTutorial(); }, 1, 8s},
    {"colour-tour", [](V v) { v.page == 1 ? followUntil(v, "Tut1") : v.player.tap("Tut1.btnclose"); }, 10},
    {"pieces", [](V v) { followUntil(v, "panell.mc.cluemov"); }},
    {"counted", [](V v) { followUntil(v, std::string(Level1Player::kStudyTerminal) + ".cluemov"); }},
    {"end", [](V v) { followUntil(v, "FinalTut"); }},
}};

// Starts with the wealth that HintFollower gives, so that the hints can be paid for. Each step
// must undo what the one before opened: "exit" continues from the pause before it raises the back
// key, and "menu" leaves the exit panel first.
const Tour kControls{"controls", {
    {"study", [](V v) { v.enterStudy(HintFollower::wealth()); }, 1, 8s},
    {"objective", [](V v) { v.tapControl("taskl"); }},
    {"hint", [](V v) { v.player.wait(6s); v.tapControl("hint_btn"); }},
    {"places", [](V v) { v.tapControl("s_hint"); }},
    {"pause", [](V v) { v.tapControl("pause_btn"); }},
    {"exit", [](V v) { v.game.tap("popupMc1.continu"); v.game.raise(DeviceEvent::BackKey); }},
    {"little-left", [](V v) {
        // The exit panel is still open from the step before, and has to be left before the back
        // key can open it again.
        v.game.tap("exit_panel.mv2.enter_inside");
        (*v.game.level().mcGamePlayUI())["progressbar.Txt"].setValue("percent", 35);
        // Raised after the percentage is set, so that the panel opens with 35 already in place.
        v.game.raise(DeviceEvent::BackKey);
    }},
    {"menu", [](V v) { v.game.tap("exit_panel.mv2.enter_inside"); v.tapControl("Menu"); }},
    {"title-page", [](V v) { v.player.tap((*v.game.level().settingMc())["cbtn"]); changeLanguage(v); }},
    {"start-over", taps("titilebtn.MtitileMc.btnplay")},
}};

// Plays the study in the order its puzzles allow: the drawer gives the file, the file the torn
// paper, and the code and the card come before the door. Moving a step breaks those after it.
const Tour kStudy{"study", {
    {"terminal-off", [](V v) { v.enterStudy(); v.player.wait(6s); v.player.tap("mov2"); }},
    {"terminal", taps("panell.n2.mc2.mc2a.a1"), 1, 2s},
    {"message", taps("panell.n2.lock1")},
    {"floor", taps("close", "mov3"), 1, 4s},
    {"pick-up", taps("panell.n3.mc3.mc3a.obj2"), 1, 700ms},
    {"drawer", taps("close", "mov4")},
    {"colour-puzzle", taps("panell.n4.mc4.mc4a.zoom51")},
    {"drawer-open", [](V v) { v.player.pressButtons({2, 3, 5, 5, 5, 6, 6, 6, 6, 8}); }, 1, 4s},
    {"file", [](V v) { v.player.tap("panell.n4.mc4.mc4a.oc1"); examines(kFile)(v); }},
    {"file-open", taps(Level1Player::kInnerView)},
    {"torn-paper", [](V v) { v.player.tap("panell.mc.oc1"); examines(kTornPaper)(v); }},
    {"scanner", [](V v) { v.player.close(); v.player.mendTornPaper(); v.player.tap("mov5"); }},
    {"code-accepted", [](V v) { v.player.close(); enterStudyCode(v); }, 1, 2s},
    {"scanner-on", taps("panell.n2.mc2.mc2a.a1"), 1, 2s},
    {"door-opening", [](V v) { v.player.close(); scanUntilDoorMoves(v); }, 1, 300ms},
    {"door-open", [](V v) { v.player.waitForInput(); }, 1, 2s},
}};

// The study is played through first, to reach this room. The close-ups open mov6 to mov11, as page
// 1 gives 5 + 1, and only from page 2 on is there a view to close. The nine hint cards are
// numbered by page in the same way.
const Tour kRecords{"records", {
    {"room", [](V v) { v.enterStudy(); v.player.playStudy(); }, 1, 8s},
    {"close-up", [](V v) { if (v.page > 1) v.player.close(); v.player.tap("mov" + std::to_string(5 + v.page)); }, 6},
    {"paper", [](V v) { v.player.close(); v.player.takePaperAndBox(); v.player.tapItem(kPaper); }},
    {"box", examines(kBox)},
    {"terminal-solved", [](V v) { v.player.close(); v.player.readClockClues(); v.player.unlockRecordsTerminal(); v.player.tap("mov8"); }},
    {"clue", [](V v) { v.player.close(); v.player.openBox(); v.player.tapItem(kClueFromBox); }},
    {"sequence-puzzle", taps("close", "mov10", "panell.n10.mc10.mc10a.zoom52")},
    {"rules", [](V v) { v.tapControl("identy"); }},
    {"hint-card", [](V v) { showHintCard(v, v.page); }, 9},
}};

// The level is played to its exit to get a real result. The last step has nothing to do, because
// the stars come without a tap once the chest is claimed.
const Tour kResult{"result", {
    {"chest", [](V v) { v.enterStudy(); v.player.playToExit(); }, 1, 4s},
    {"coins", [](V v) { v.tapResult("reward.box.claim"); }, 1, 500ms},
    {"stars", [](V) {}, 1, 6s},
}};

// Setting lastEntryNo to 2 makes the launched game enter the second level. The winch is tapped
// once without the crank, for its message, and only later is the crank taken and dragged onto it.
// Views are left here with panell.but, so a step that goes elsewhere taps it first.
const Tour kObservatory{"observatory", {
    {"instructions", [](V v) { Map keys = HintFollower::wealth(); keys.set("lastEntryNo", 2); v.launch(keys); v.game.enterLevel(); }},
    {"story", taps("imc.instUI.nxtbtn"), 1, 2s},
    {"story", taps("stxt.nextbtn")},
    {"room", taps("stxt.closetextbtn"), 1, 8s},
    {"places", [](V v) { v.tapControl("s_hint"); }},
    {"message", taps("winch")},
    {"cabinet", taps("cabinet"), 1, 4s},
    {"orrery", taps("panell.but", "orrery")},
    {"planets", taps("panell.mc.objtext")},
    {"notes", taps("panell.notes")},
    {"dome-open", [](V v) { taps("panell.but", "crank")(v); v.player.dragItem(observatory::kCrank, "winch"); }, 1, 6s},
    {"cabinet-open", [](V v) { openCabinet(v); }, 1, 4s},
    {"telescope", taps("telescope")},
    {"rules", [](V v) { v.tapControl("identy"); }},
    {"hint-card", [](V v) { showHintCard(v, observatory::kCabinetCode); }},
}};
// clang-format on

}  // namespace

// Each tour enters its own game in its first step, so none depends on the one before it in this
// list.
std::vector<Tour> levelTours() {
    return {kTutorial, kGuided, kControls, kStudy, kRecords, kResult, kObservatory};
}

}  // namespace brindlemark
