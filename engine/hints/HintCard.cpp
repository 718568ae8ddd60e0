/*
 * Drives one clip whose frames are the cards. `open()` picks the frame, then starts what the card
 * carries: a short animation that holds the screen until its end label, or a film that decides at
 * each segment whether to jump or play on. `hideHint()` leaves the frame and the hold alone, while
 * `close()` resets both.
 */
#include "engine/hints/HintCard.h"

#include "engine/LevelRules.h"
#include "engine/LevelTables.h"
#include "engine/popups/Tutorial.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/HostLink.h"

namespace brindlemark {
namespace {

constexpr std::string_view kAnimationStart = "a1";
constexpr std::string_view kAnimationEnd = "a2";
constexpr std::string_view kFilmAllDone = "a15";

}  // namespace

Clip& HintCard::clip() const {
    return use_.screen["mcHintContainer"];
}

void HintCard::hintfuncom() {
    clip()["but"].onPress(*this, &HintCard::hideHint);
    hintCountFun();
}

void HintCard::hintCountFun() {
    use_.shell->clearCoinDebt();
}

void HintCard::open(int card) {
    // Another card takes the animation of this one away before its end.
    if (clip().currentFrame() != card) use_.screen.releaseHint(HintHold::CardAnimation);
    clip().gotoAndStop(card);
    clip().show();
    if (Clip* hintani = clip().find("hintani")) animate(*hintani);
    if (card == use_.tables.videoCard.card) runFilm(clip()["mc"]);
}

void HintCard::showHint(int card) {
    if (!use_.tutorial.tutostart1()) use_.rules.stopClueAnimation();
    open(card);
}

void HintCard::animate(Clip& hintani) {
    // The guided tutorial asks again every second, and must not keep a longer animation from ending.
    if (hintani.currentLabel() != kAnimationStart || hintani.isPlaying()) return;
    // The script at a2 gives this hold back. `close()` and `open()` with another card release it
    // too, as the animation may then never reach a2.
    use_.screen.holdForHint(HintHold::CardAnimation);
    const auto mchintfun2 = [this, &hintani] {
        hintani.stop();
        use_.screen.releaseHint(HintHold::CardAnimation);
    };
    hintani.attachScripts(*this, {{kAnimationEnd, mchintfun2}});
    hintani.gotoAndPlay(2);
}

// Each segment's label gets a script: if the segment is done, the film jumps to `skipTo` and stops
// there, otherwise it plays on. The scripts keep references to the segments, so the level tables
// must outlive them.
void HintCard::runFilm(Clip& film) {
    const LevelTables::VideoCard& video = use_.tables.videoCard;
    if (video.allDone()) return film.gotoAndStop(kFilmAllDone);

    std::vector<FrameScript> rules;
    for (const LevelTables::VideoCard::Segment& segment : video.segments) {
        const auto rule = [&film, &segment] {
            segment.isDone() ? film.gotoAndStop(segment.skipTo) : film.play();
        };
        rules.push_back({segment.label, rule});
    }
    film.gotoAndPlay(1);
    film.attachScripts(*this, std::move(rules));
}

void HintCard::hideHint() {
    clip().hide();
    if (clip().currentFrame() == use_.tables.videoCard.card) clip()["mc"].stop();
}

void HintCard::close() {
    clip().hide();
    use_.screen.releaseHint(HintHold::CardAnimation);
    clip().gotoAndStop(1);
}

}  // namespace brindlemark
