/*
 * Shows and hides the three signs of cloud work, each with a time-out or a timed retreat as well
 * as its normal end. Timers and slides belong to small owners, one for each purpose, and releasing
 * an owner drops what is pending on it. That is why a sign that is shown again first releases what
 * its last showing left behind.
 */
#include "services/CloudIndicators.h"

#include "platform/Platform.h"
#include "platform/display/Stage.h"
#include "services/SignIn.h"
#include "shell/ShellTimeline.h"

namespace brindlemark {

namespace {

constexpr Time kLongestRetrieval = 20s;
constexpr Time kLongestSave = 9s;
constexpr Time kSlideTime = 500ms;
constexpr Time kNoticeStay = 1800ms;

enum AnimationFrame { kAtRest = 1, kBusy = 2 };

// Both are laid out in view, and are moved by as much as takes them off the stage.

float aboveTheStage(const Clip& notice) {
    // With its lower edge at 120 while it rests at y 0, the notice is sent to -120, just out of
    // view.
    return -notice.bounds().bottom();
}

float leftOfTheStage(const Clip& indicator) {
    return -indicator.bounds().right();
}

}  // namespace

void CloudIndicators::ShowRetrievePop() {
    Clip& popup = use_.timeline["RT_POP"];
    // An older time-out would otherwise close the popup early when it is opened a second time.
    RetDrive_.release();
    // It cannot be closed, and it speaks only of the reading.
    popup["btnClose"].hide();
    popup["txt1"].show();
    popup["txt2"].hide();
    popup.show();
    popup["pros"].gotoAndPlay(kBusy);
    use_.platform.loop.after(RetDrive_, kLongestRetrieval, [this] { hideRetrievePop(); });
}

void CloudIndicators::hideRetrievePop() {
    RetDrive_.release();
    use_.timeline["RT_POP.pros"].gotoAndStop(kAtRest);
    use_.timeline["RT_POP"].hide();
}

void CloudIndicators::ShowNotiPop() {
    Clip& notice = use_.timeline["RS_POP"];
    Tweens& tweens = use_.platform.stage.tweens();
    // Only a hidden notice starts from above. One that is still in view slides on from where it
    // is, without a jump.
    if (!notice.visible()) notice.setY(aboveTheStage(notice));
    notice.show();

    noticeMotion_.release();
    tweens.to(noticeMotion_, notice, {.y = 0, .time = kSlideTime});
    // Counted from the start of the slide: 500 ms to arrive and 1800 ms at rest, so the way back
    // begins after 2300 ms.
    use_.platform.loop.after(noticeMotion_, kSlideTime + kNoticeStay, [this, &notice, &tweens] {
        tweens.to(noticeMotion_, notice, {.y = aboveTheStage(notice), .time = kSlideTime},
                  [&notice] { notice.hide(); });
    });
}

void CloudIndicators::RestoreSuccess() {
    CheckTimeToSaveEnd();
    ShowNotiPop();
}

void CloudIndicators::CheckTimeToSave() {
    use_.platform.loop.after(SaveDrive_, kLongestSave, [this] { hideSaveIndicator(); });
    if (!use_.signIn.isSignedIn()) return;

    Clip& indicator = use_.timeline["saveMc"];
    if (!indicator.visible()) indicator.setX(leftOfTheStage(indicator));
    indicator.show();
    indicatorMotion_.release();
    use_.platform.stage.tweens().to(indicatorMotion_, indicator, {.x = 0, .time = kSlideTime},
                                    [&indicator] { indicator["mc"].gotoAndPlay(kBusy); });
}

void CloudIndicators::CheckTimeToSaveEnd() {
    SaveDrive_.release();
    if (!use_.signIn.isSignedIn()) return;

    Clip& indicator = use_.timeline["saveMc"];
    // Ends a slide-in that is still running, which would pull the other way and start the
    // animation when it arrived.
    indicatorMotion_.release();
    indicator["mc"].gotoAndStop(kAtRest);
    use_.platform.stage.tweens().to(indicatorMotion_, indicator,
                                    {.x = leftOfTheStage(indicator), .time = kSlideTime},
                                    [this] { hideSaveIndicator(); });
}

void CloudIndicators::hideSaveIndicator() {
    // Reached from the time-out and from the end of the slide-out. Whichever comes first cancels
    // the other.
    SaveDrive_.release();
    indicatorMotion_.release();
    use_.timeline["saveMc.mc"].gotoAndStop(kAtRest);
    use_.timeline["saveMc"].hide();
}

}  // namespace brindlemark
