// The title's panel of switches and links, in three tabs.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class AdvertSetup;
class Clip;
class CloudSave;
class Feedback;
class Links;
class Notices;
class PrivacyPages;
class RateUs;
class ShellTimeline;
class SignIn;
class Sounds;
struct Platform;
struct SavedState;

class SettingsPanel : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        Links& links;
        Notices& notices;
        PrivacyPages& privacyPages;
        RateUs& rateUs;
        SignIn& signIn;
        CloudSave& cloudSave;
        AdvertSetup& advertSetup;
        Feedback& feedback;
    };
    explicit SettingsPanel(const Neighbours& neighbours) : use_(neighbours) {}

    /// Leaves the panel closed, unless the player is coming back from its language button.
    void enterTitle();
    /// The title's settings button: slides the panel in.
    void onclicksetting();
    /// Offers signing in or switching the account, whichever applies, while the first tab is there.
    void showSignInButtons();
    /// The news panel's tab button: turns this panel to its third tab, without opening or closing it.
    void turnToNews();

private:
    enum Tab { kGeneral = 1, kFollow, kNews };

    Clip& panel() const;
    void open();
    void showTab(Tab tab);
    /// Each fills and wires the tab of its number.
    void settingFFun1();
    void settingFFun2();
    void settingFFun3();
    /// A tab button, and the close button.
    void settframefun(Tab tab);
    void closeFun22();

    /// Sets the two sound buttons from the switches.
    void soundFFun();
    /// The music button, and the effects button.
    void effectfun();
    void effectfun1();
    void showServer();
    void serverSELECT();
    /// The rate button, and the contact button.
    void onClikt();
    void onShare();
    void gotoLanguage();
    void SwitchBetweenAccounts();

    Neighbours use_;
    /// The language screen was opened from this panel.
    bool setlangvar_ = false;
};

}  // namespace brindlemark
