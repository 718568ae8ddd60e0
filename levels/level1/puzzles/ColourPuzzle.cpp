/*
 * Runs the gem lock on top of PuzzleScreen. Entering sets up the board if the drawer is still
 * shut; each click then turns the wired indicators and checks them, and a full match calls
 * solve(). The indicators' frames are the puzzle's whole state, so putting them back to 1 restarts
 * it.
 */
#include "levels/level1/puzzles/ColourPuzzle.h"

namespace brindlemark::level1 {
namespace {

constexpr int kButtons = 8;
constexpr int kIndicators = 4;
// Frame numbers for s1 to s4. None is 1, the starting frame, so on a fresh board the check only
// clears the marks' glow.
constexpr int kTargets[kIndicators] = {4, 6, 3, 10};

// How each button turns each indicator. layouts/colourPuzzle.xml draws the same table as wires.
constexpr int kTurns[kButtons][kIndicators] = {
    {+1, 0, -1, 0},   // q1
    {0, 0, +1, +1},   // q2
    {0, +1, 0, 0},    // q3
    {+1, -1, 0, +1},  // q4
    {+1, 0, 0, +1},   // q5
    {0, +1, 0, -1},   // q6
    {-1, 0, -1, 0},   // q7
    {0, 0, +1, -1},   // q8
};

constexpr Glow kPressedGlow{.color = Color::rgb(0xFF0066), .blur = 10};
constexpr Glow kMatchedGlow{.color = Color::rgb(0x0000FF), .blur = 10};

std::optional<Glow> glowIf(bool lit, Glow glow) {
    return lit ? std::optional(glow) : std::nullopt;
}

}  // namespace

ColourPuzzle::ColourPuzzle(Context context, Views& views)
    : PuzzleScreen(context, views,
                   {.label = kColourScreen,
                    .number = 1,
                    .solution = kColourCard,
                    .rulesCard = kColourRulesCard,
                    .drawer = kStudyDrawer,
                    .lock = context.steps.puzzle4,
                    .visited = context.steps.puzzle25,
                    .skippedFreeWhenGuided = true}) {}

void ColourPuzzle::zoom51Handler() {
    enter();
    if (tutorial.tutostart1() && steps.puzzle50 < kDone) Tutofun1();
}

void ColourPuzzle::puz91fun1() {
    for (int button = 1; button <= kButtons; ++button) {
        board().child("q", button).onClick(*this, [this, button] { puz91fun2(button); });
    }
    for (int number = 1; number <= kIndicators; ++number) board().child("s", number).gotoAndStop(1);
    lightButton(0);
    check_final_color();
}

void ColourPuzzle::puz91fun2(int button) {
    lightButton(button);
    sounds.playsoundk("puzzle");
    checkcolorvalue(button);
    if (!check_final_color()) return;
    // Holds off clicks during the 200 ms wait, when one more could turn a matched indicator away.
    screen.enablefalse();
    solve(200ms);
}

void ColourPuzzle::lightButton(int button) {
    for (int number = 1; number <= kButtons; ++number) {
        board().child("q", number).setGlow(glowIf(number == button, kPressedGlow));
    }
}

void ColourPuzzle::checkcolorvalue(int button) {
    for (int index = 0; index < kIndicators; ++index) {
        Clip& indicator = board().child("s", index + 1);
        const int gems = indicator.totalFrames();
        const int turnedTo = indicator.currentFrame() + kTurns[button - 1][index];
        // Wraps round at both ends. With 10 gems, frame 1 turned by -1 gives 0, then 9 % 10 + 1 =
        // 10; frame 10 turned by +1 gives 11, then 20 % 10 + 1 = 1. Without the added gems the
        // first would end at 0, since % keeps the sign.
        indicator.gotoAndStop((turnedTo - 1 + gems) % gems + 1);
    }
}

bool ColourPuzzle::check_final_color() {
    bool allMatch = true;
    for (int index = 0; index < kIndicators; ++index) {
        const bool matches = board().child("s", index + 1).currentFrame() == kTargets[index];
        board().child("r", index + 1).setGlow(glowIf(matches, kMatchedGlow));
        // There is no early return, so each mark's glow is brought up to date even after a
        // mismatch.
        allMatch &= matches;
    }
    return allMatch;
}

void ColourPuzzle::Tutofun1() {
    Clip& tour = screen["Tut1"];
    tour.gotoAndStop(1);
    tour.show();
    tour["btnclose"].onPress(*this, &ColourPuzzle::tutolistenerg);
}

void ColourPuzzle::tutolistenerg() {
    sounds.playsound("arrowsnd");
    Clip& tour = screen["Tut1"];
    tour.gotoAndStop(tour.currentFrame() + 1);
    // Only the last page sets puzzle50, so a tour left midway starts over on the next guided
    // visit.
    if (tour.currentFrame() < tour.totalFrames()) return;
    steps.puzzle50 = kDone;
    tour["skip"].onPress(tutorial, &Tutorial::tutolistenerskipg);
}

}  // namespace brindlemark::level1
