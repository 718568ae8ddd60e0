/*
 * Slides a strip of two pages sideways inside a popup on the shell's timeline. Opening puts the
 * strip back on its first page and wires the buttons; a turn then hides both page buttons until
 * its tween ends, so that a second turn is not offered midway.
 */
#include "shell/PrivacyPages.h"

#include "platform/Platform.h"
#include "platform/display/Stage.h"
#include "services/Feedback.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"

namespace brindlemark {

namespace {

constexpr float kFirstPageX = 112;
// The strip moves 600 to the left for the second page: 112 - 600 = -488.
constexpr float kSecondPageX = kFirstPageX - 600;
constexpr Time kTurnTime = 500ms;

}  // namespace

Clip& PrivacyPages::popup() const {
    return use_.timeline["privacy"];
}

void PrivacyPages::ShowPrivacyPop() {
    use_.sounds.ClickSound();
    // Closing only hides the popup, so a turn may still be under way from the last time. Left
    // running, it would carry the strip off the first page and show the wrong button.
    turning_.release();
    Clip& pages = popup();
    pages["mc"].setX(kFirstPageX);
    pages["nxt"].show();
    pages["prev"].hide();
    pages.show();

    pages["nxt"].onClick(*this, &PrivacyPages::NextPage);
    pages["prev"].onClick(*this, &PrivacyPages::PrevPage);
    pages["cls"].onClick(*this, &PrivacyPages::ClsPopup);
    pages["mc.ct"].onClick(*this, &PrivacyPages::PrivacyCtFun);
}

void PrivacyPages::NextPage() {
    turnTo(kSecondPageX, "prev");
}

void PrivacyPages::PrevPage() {
    turnTo(kFirstPageX, "nxt");
}

void PrivacyPages::turnTo(float x, const char* wayBack) {
    Clip& pages = popup();
    pages["nxt"].hide();
    pages["prev"].hide();
    // The callback holds its own share of the button, which therefore exists when the tween ends.
    use_.platform.stage.tweens().to(turning_, pages["mc"], {.x = x, .time = kTurnTime},
                                    [button = pages[wayBack].shared()] { button->show(); });
}

void PrivacyPages::ClsPopup() {
    popup().hide();
}

void PrivacyPages::PrivacyCtFun() {
    use_.feedback.openMail();
}

}  // namespace brindlemark
