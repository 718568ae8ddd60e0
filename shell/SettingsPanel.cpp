/*
 * Runs a panel whose three tabs are frames of one clip. Opening it and pressing a tab button both
 * lead to showTab, which turns the clip, marks the tab buttons and calls the function that fills
 * and wires that frame. The sound switches and the server choice live in the saved state, and
 * their buttons are redrawn from it after a change. Other buttons hand over to the neighbours. The
 * language button leaves the title, and a flag opens the panel again on the way back.
 */
#include "shell/SettingsPanel.h"

#include <algorithm>
#include <array>

#include "economy/RateUs.h"
#include "platform/Platform.h"
#include "platform/display/Stage.h"
#include "services/AdvertSetup.h"
#include "services/CloudSave.h"
#include "services/Feedback.h"
#include "services/SignIn.h"
#include "shell/Links.h"
#include "shell/Notices.h"
#include "shell/PrivacyPages.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

// The panel starts 100 to the left of its resting place and springs across.
constexpr float kSlideFrom = 555;
constexpr float kRestingX = 655;
constexpr Time kSlideTime = 400ms;

enum TabButton { kUnselected = 1, kSelected = 2 };
enum SwitchButton { kOn = 1, kOff = 2 };

/// In the order of the selector's frames.
constexpr std::array<std::string_view, 4> kServers{"local", "main", "local_above70", "main_above70"};
/// The links of the buttons `C1` to `C4`.
constexpr std::array kFollowLinks{ContactLink::SocialNetwork, ContactLink::PhotoSite, ContactLink::Microblog,
                                  ContactLink::Messenger};

}  // namespace

Clip& SettingsPanel::panel() const {
    return use_.timeline["settingPanels"];
}

void SettingsPanel::enterTitle() {
    // The flag is cleared as it is read, so one trip to the language screen reopens the panel
    // once. It then appears in place, without the slide.
    if (std::exchange(setlangvar_, false)) open();
}

void SettingsPanel::onclicksetting() {
    use_.sounds.ClickSound();
    // Without this, a press while the panel is open would restart the slide and throw the player
    // back to the first tab.
    if (panel().visible()) return;
    use_.sounds.panelSoundFun();
    panel().setX(kSlideFrom);
    // The panel works while it slides in. Nothing waits for the end of the slide, which would undo a tab that
    // the player chose meanwhile.
    use_.platform.stage.tweens().to(*this, panel(),
                                    {.x = kRestingX, .time = kSlideTime, .ease = {Ease::Elastic, Ease::Out}});
    open();
}

void SettingsPanel::open() {
    panel().show();
    panel()["close_btn"].onPress(*this, &SettingsPanel::closeFun22);
    for (const Tab tab : {kGeneral, kFollow, kNews}) {
        // Tabs count from 1, as frames do, so one value picks both the button and the frame. The
        // callback copies it, since the loop variable is gone by the time of a press.
        panel().child("S", tab).onPress(*this, [this, tab] { settframefun(tab); });
    }
    showTab(kGeneral);
}

void SettingsPanel::closeFun22() {
    use_.sounds.ClickSound();
    panel().hide();
}

void SettingsPanel::settframefun(Tab tab) {
    use_.sounds.ClickSound();
    showTab(tab);
}

void SettingsPanel::turnToNews() {
    use_.sounds.ClickSound();
    // Away from the title the panel may not be placed, and asking the timeline for an element that
    // is not placed is an error.
    if (use_.timeline.isAt(ShellState::Title)) showTab(kNews);
}

void SettingsPanel::showTab(Tab tab) {
    // The clip turns first, because the tab functions called below look up elements on the frame
    // then on show.
    panel().gotoAndStop(tab);
    for (const Tab each : {kGeneral, kFollow, kNews}) {
        panel().child("S", each).gotoAndStop(each == tab ? kSelected : kUnselected);
    }
    // On the news tab the mark stays hidden even when there is a notice; on the other two it
    // follows the notices.
    panel()["exm"].setVisible(tab != kNews && use_.notices.hasNotice());
    switch (tab) {
        case kGeneral:
            return settingFFun1();
        case kFollow:
            return settingFFun2();
        case kNews:
            return settingFFun3();
    }
}

// Runs at each turn to the first tab, so the switches, the sign-in buttons and the server show
// their present state and not the one from when the panel opened.
void SettingsPanel::settingFFun1() {
    Clip& tab = panel();
    soundFFun();
    tab["test_btn"].setVisible(use_.saved.consent_showed);
    showSignInButtons();
    showServer();

    tab["btnMute"].onPress(*this, &SettingsPanel::effectfun);
    tab["btnMute1"].onPress(*this, &SettingsPanel::effectfun1);
    tab["rate_mc"].onPress(*this, &SettingsPanel::onClikt);
    tab["Contact_Us"].onPress(*this, &SettingsPanel::onShare);
    tab["LangBtn"].onPress(*this, &SettingsPanel::gotoLanguage);
    tab["privacy"].onClick(use_.privacyPages, &PrivacyPages::ShowPrivacyPop);
    tab["LoadcloudSave"].onClick(*this, [this] { use_.cloudSave.CheckSnapShots(); });
    tab["gplayLogin"].onClick(*this, [this] { use_.signIn.login(); });
    tab["switchAcc"].onClick(*this, &SettingsPanel::SwitchBetweenAccounts);
    tab["test_btn"].onClick(*this, [this] { use_.advertSetup.ShowFun(); });
    tab["server_Select"].onClick(*this, &SettingsPanel::serverSELECT);
    use_.links.wireContactRow(tab);
}

void SettingsPanel::settingFFun2() {
    int number = 0;
    for (const ContactLink link : kFollowLinks) {
        // The number grows before it is used, so the first link goes to `C1` and the fourth to
        // `C4`.
        panel().child("C", ++number).onPress(*this, [this, link] { use_.links.open(link); });
    }
}

void SettingsPanel::settingFFun3() {
    use_.notices.fillGameBar(panel(), use_.notices.newGameOnOffer());
    use_.notices.fillUpdateRow(panel());
    // The row lies under the new-game bar, and so shows whenever that does not.
    use_.links.wireContactRow(panel()["reach"]);
}

void SettingsPanel::showSignInButtons() {
    // This can be called from outside while another screen or tab is on show, where the two
    // buttons may not be placed. The title is checked first, because looking up the panel already
    // depends on it.
    if (!use_.timeline.isAt(ShellState::Title) || panel().currentFrame() != kGeneral) return;
    panel()["gplayLogin"].setVisible(!use_.signIn.isSignedIn());
    panel()["switchAcc"].setVisible(use_.signIn.isSignedIn());
}

void SettingsPanel::soundFFun() {
    panel()["btnMute"].gotoAndStop(use_.saved.bgsoundon ? kOn : kOff);
    panel()["btnMute1"].gotoAndStop(use_.saved.effctsound ? kOn : kOff);
}

// No tap is played: stopping or restarting the music would cut it off at once.
void SettingsPanel::effectfun() {
    // The switch flips before gamesound1 reads it. Turned on, the music starts from its beginning;
    // turned off, that call only stops what is playing.
    use_.sounds.bgsoundvarcheck();
    soundFFun();
    use_.sounds.gamesound1();
}

// The tap is heard both ways: before effects go off, and after they come on.
void SettingsPanel::effectfun1() {
    use_.sounds.ClickSound();
    use_.sounds.effectsoundvarcheck();
    soundFFun();
    use_.sounds.ClickSound();
}

void SettingsPanel::showServer() {
    const auto chosen = std::ranges::find(kServers, use_.saved.server.get());
    // Frames count from 1 and the table from 0, so `main`, at index 1, is frame 2. A saved name
    // that the table lacks shows frame 1, and the saved value is left as it is.
    panel()["server_Select"].gotoAndStop(
        chosen == kServers.end() ? 1 : static_cast<int>(chosen - kServers.begin()) + 1);
}

void SettingsPanel::serverSELECT() {
    // The frame on show, counted from 1, is already the index of the next server. Frame 2, `main`,
    // gives index 2, `local_above70`; frame 4 gives 4 % 4 = 0 and so returns to `local`.
    const auto next = static_cast<std::size_t>(panel()["server_Select"].currentFrame()) % kServers.size();
    use_.saved.save(use_.saved.server, std::string(kServers[next]));
    showServer();
}

void SettingsPanel::onClikt() {
    use_.sounds.ClickSound();
    use_.rateUs.rateusFun();
}

void SettingsPanel::onShare() {
    use_.sounds.ClickSound();
    use_.feedback.showContactPanel("mailpop");
}

void SettingsPanel::gotoLanguage() {
    // Set before the timeline moves, since goTo runs the next screen's entry work before it
    // returns.
    setlangvar_ = true;
    use_.timeline.goTo(ShellState::LangBg);
    use_.sounds.ClickSound();
}

void SettingsPanel::SwitchBetweenAccounts() {
    if (use_.signIn.isSignedIn()) return use_.signIn.signout();
    use_.signIn.showPrompt();
}

}  // namespace brindlemark
