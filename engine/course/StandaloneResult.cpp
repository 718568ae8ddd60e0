/*
 * Writes the time on the result panel, hides a fixed list of its parts, then plays the star row to
 * the label for the stars earned, where a script sets the final picture.
 */
#include "engine/course/StandaloneResult.h"

#include "engine/course/LevelFinish.h"
#include "engine/course/PlayClock.h"
#include "platform/display/Clip.h"

namespace brindlemark {
namespace {

constexpr int kMostStars = 5;

enum StarFrame { kUnlit = 1, kLit };

std::string starLabel(int number) {
    return "s" + std::to_string(number);
}

// The landing of N stars ends at label N+1: for 3 stars, play runs from s1 to s4, then `settle`
// jumps to s6 and lights stars 1 to 3.
void landStars(Clip& row, const Owner& owner, int stars) {
    const auto settle = [&row, stars] {
        row.gotoAndStop(starLabel(kMostStars + 1));
        for (int star = 1; star <= kMostStars; ++star)
            row.child("s", star).gotoAndStop(star <= stars ? kLit : kUnlit);
    };
    row.gotoAndPlay(starLabel(1));
    row.attachScripts(owner, {{starLabel(stars + 1), settle}});
}

}  // namespace

void showStandaloneResult(Clip& panel, const Owner& owner, int seconds) {
    panel["timeText"].setText(minutesAndSeconds(seconds));
    for (const char* part : {"reward", "promo1", "promo2", "gcontactbtn", "share", "social", "Earn_btn",
                             "coinB", "starText", "moveX.Rate_Mc"}) {
        panel[part].hide();
    }
    landStars(panel["star"], owner, LevelFinish::starCount(seconds));
}

}  // namespace brindlemark
