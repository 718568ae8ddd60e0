/*
 * Runs the rating prompt on one clip whose frames are its pages. Opening it rewinds the panel and
 * arms the stars. A tapped star records at once that the player has rated, and after a short pause
 * on the chosen stars the panel turns to the rate-now page or the mail page. The button on either
 * page does its work and then hides the panel.
 */
#include "economy/RateUs.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/time/EventLoop.h"
#include "services/AnalyticsEvents.h"
#include "services/Feedback.h"
#include "shell/LinkOpener.h"
#include "shell/PopIn.h"
#include "shell/Settings.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

enum Page { kRating = 1, kRateNow = 3, kFeedback = 4 };

constexpr int kMostStars = 5;
constexpr int kStarsForStore = 4;
constexpr Time kLookAtStars = 300ms;

void lightStars(Clip& panel, int stars) {
    // Frame 1 stands for no stars, so a rating of 0 goes to frame 1 and one of 5 to frame 6.
    panel["starrate"].gotoAndStop(stars + 1);
}

}  // namespace

Clip& RateUs::panel() const {
    return use_.timeline["rateuspanel"];
}

void RateUs::rateuspanell() {
    panel().gotoAndStop(kRating);
    lightStars(panel(), 0);
    panel()["btnClose"].onPress(*this, &RateUs::closefun);
    for (int stars = 1; stars <= kMostStars; ++stars)
        panel().child("a", stars).onPress(*this, [this, stars] { ratefunnn(stars); });
    panel().show();
    popIn(*this, panel());
}

void RateUs::ratefunnn(int stars) {
    use_.saved.save(use_.saved.ULrateusstar, true);
    lightStars(panel(), stars);
    // A second tap during the pause would start another timer, so all the stars go deaf until
    // `rateuspanell` arms them again.
    for (int star = 1; star <= kMostStars; ++star) panel().child("a", star).off(Event::Press, *this);
    use_.platform.loop.after(*this, kLookAtStars, [this, stars] { followRating(stars); });
}

void RateUs::followRating(int stars) {
    // 4 and 5 stars turn to the rate-now page, 1 to 3 to the mail page.
    if (stars >= kStarsForStore) {
        panel().gotoAndStop(kRateNow);
        panel()["ratenow"].onPress(*this, &RateUs::ratfunnn);
    } else {
        panel().gotoAndStop(kFeedback);
        panel()["emailbtn"].onPress(*this, &RateUs::emailfun);
    }
}

void RateUs::emailfun() {
    use_.sounds.ClickSound();
    use_.feedback.showContactPanel("mailpop");
    closefun();
}

void RateUs::ratfunnn() {
    rateusFun();
    use_.analytics.logRatingEvent("RatePop_in_L" + std::to_string(use_.saved.ssst));
    closefun();
}

void RateUs::closefun() {
    panel().hide();
}

void RateUs::rateusFun() {
    use_.linkOpener.open(use_.settings._urlStr);
    use_.analytics.logRatingEvent("RateLevel");
}

}  // namespace brindlemark
