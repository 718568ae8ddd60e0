/*
 * Runs the ring puzzle and, once it is solved, the view of the sky. Each press on a ring adds
 * notches to turns_, and the clips are turned to match. When all the rings are upright the puzzle
 * is marked solved, the stars come out, and the script at a2 opens the sky. The count of turns is
 * not saved, so each entry starts from the same scramble.
 */
#include "levels/level2/Telescope.h"

#include <algorithm>
#include <cmath>

namespace brindlemark {

using namespace observatory;

namespace {

constexpr int kPuzzleNumber = 1;
constexpr int kNotches = 6;
constexpr float kDegreesANotch = 360.0f / kNotches;
/// From the outer ring in, it takes two, three and two presses.
constexpr std::array kScrambled{4, 1, 1};

}  // namespace

void Telescope::lookThrough() {
    if (steps_.sky) return showSky();
    hints.GlowVisFalseFun();
    if (!steps_.dome) return messages.MFuntxt(kDomeIsShut);
    sounds.playsound(kTapSound);
    screen.goTo(kPuzzleScreen);
}

void Telescope::showSky() {
    showCloseUp("skyView");
}

void Telescope::enterPuzzle() {
    toolbar.startpuzzz({.number = kPuzzleNumber,
                        .zoomID = kRingsKey,
                        .backFrame = std::string(kFirstRoom),
                        .skip = [this] { toolbar.add_skipfun(HelpSet::First); },
                        .reset =
                            [this] {
                                sounds.playsoundk("ring");
                                scramble();
                            },
                        .showRules = [this] { showRule(); }});
    // The first scramble is silent, while a reset plays the ring sound before it.
    scramble();
    Clip& sky = screen["sky"];
    sky.onPress(*this, &Telescope::ringPressed);
    const auto starsAreOut = [this] {
        stock.puzzle_congssFun2();
        showSky();
    };
    sky.attachScripts(*this, {cue("focus", "stars"), {"a2", starsAreOut}});
}

void Telescope::scramble() {
    hints.GlowVisFalseFun();
    turns_ = kScrambled;
    for (int ring = 0; ring < kRings; ++ring) {
        Clip& glass = screen["sky"].child("ring", ring + 1);
        // A turn still under way is cancelled first, or it would go on moving the ring against the
        // new one.
        screen.tweens().cancel(glass);
        glass.set(&Pose::rotation, 0);
        screen.tweens().to(*this, glass, {.rotation = turns_[ring] * kDegreesANotch, .time = 500ms});
    }
}

// A press is found by its box, so the ring is told from the distance to the middle.
void Telescope::ringPressed(const PointerEvent& press) {
    if (steps_.sky) return;  // the stars are coming out
    const Clip& sky = screen["sky"];
    const Point point = sky.fromStage(press.position);
    // The search goes from the inner ring outwards, so the smallest reach that holds the point
    // wins. With reaches of, say, 100, 70 and 40, a press 50 from the middle turns the middle
    // ring. A press beyond the outer reach does nothing.
    for (int ring = kRings - 1; ring >= 0; --ring) {
        if (std::hypot(point.x, point.y) <= sky.child("reach", ring + 1).x()) return turn(ring);
    }
}

void Telescope::turn(int ring) {
    hints.GlowVisFalseFun();
    sounds.playsoundk("ring");
    // A press also turns the next ring in, and the innermost turns alone. From 4, 1, 1, two
    // presses on the outer ring give 6, 3, 1, three on the middle one 6, 6, 4, and two on the
    // inner one 6, 6, 6.
    for (int turned = ring; turned <= std::min(ring + 1, kRings - 1); ++turned) {
        // The count is not wrapped at 6, so a ring goes on from 300 to 360 degrees and does not
        // spin back to 0.
        const Tween notch{
            .rotation = ++turns_[turned] * kDegreesANotch, .time = 350ms, .ease = {Ease::Back, Ease::Out}};
        screen.tweens().to(*this, screen["sky"].child("ring", turned + 1), notch);
    }
    if (firstCrookedRing() < kRings) return;
    screen.enablefalse();
    // The step is set before the stars play, which makes ringPressed ignore presses meanwhile.
    markSolved();
    screen["sky"].gotoAndPlay("a1");
}

int Telescope::firstCrookedRing() const {
    const auto crooked = std::ranges::find_if(turns_, [](int turns) { return turns % kNotches != 0; });
    return static_cast<int>(crooked - turns_.begin());
}

// Each ring counts as a step, and so does the sky that they show.
void Telescope::markSolved() {
    steps_.sky = 1;
    for (int step = 0; step < kRings + 1; ++step) progress.NProgresscheck();
}

void Telescope::showRule() {
    hints.GlowVisFalseFun();
    sounds.playsound(kTapSound);
    card.open(kRingRule);
    Clip& solution = screen["mcHintContainer.solution"];
    // The card can be opened more than once, so the handler of an earlier opening is taken off
    // first.
    solution.off(Event::Press, *this);
    solution.onPress(*this, [this] { toolbar.add_videofun(HelpSet::First); });
}

void Telescope::giveHint() {
    if (steps_.sky) return;
    // The hand points at the outermost crooked ring, as no later press further in can disturb it
    // once it is upright. At 6, 3, 1 that is ring index 1, so frame 2.
    gate.ShowHintCheckzoom(HintRequest::hand(kOnOuterRing + firstCrookedRing(), kRingsKey));
}

}  // namespace brindlemark
