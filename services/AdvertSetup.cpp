/*
 * Holds the adverts back until the consent step has run its course. `consentInformation_checked`
 * leads to `adintialize` directly, or through a form whose dismissal leads there; `ShowFun` can
 * open the form again later. `adintialize` acts once, so these paths may each call it.
 * `InitAdverts` belongs before them, since it has the ad network chosen before the service starts.
 */
#include "services/AdvertSetup.h"

#include "platform/Platform.h"
#include "platform/services/Adverts.h"
#include "platform/services/Consent.h"
#include "services/AnalyticsEvents.h"
#include "services/RewardedAdverts.h"
#include "shell/PopIn.h"
#include "shell/Settings.h"
#include "shell/ShellTimeline.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

// Frames of the toast's `pros` clip: it plays from 2, and the toast is hidden at 118 if no form
// has come by then.
enum ToastFrame { kAtRest = 1, kBusy = 2, kGivesUp = 118 };

}  // namespace

void AdvertSetup::InitAdverts() {
    Platform& platform = use_.platform;
    monitor_.emplace(platform.loop, platform.http, use_.settings.reachabilityUrl,
                     [this](bool reachable) { isNetworkFailed_ = !reachable; });
    monitor_->start();
    if (platform.adverts) platform.adverts->setUp();
}

void AdvertSetup::consentInformation_checked() {
    if (!use_.platform.adverts) return;
    // A device that cannot be asked answers as a request that failed.
    if (!use_.platform.consent) return adintialize();
    use_.platform.consent->requestUpdate(*this, [this](std::optional<ConsentInformation> information) {
        if (!information) return adintialize();
        consentInformation_updateSuccessHandler(*information);
    });
}

void AdvertSetup::consentInformation_updateSuccessHandler(const ConsentInformation& information) {
    if (information.status == ConsentStatus::Obtained) use_.saved.save(use_.saved.consent_showed, true);
    if (information.status == ConsentStatus::Required && information.formAvailable) return loadAndShowForm();
    adintialize();
}

void AdvertSetup::ShowFun() {
    if (!use_.platform.consent) return;
    showToast();
    loadAndShowForm();
}

void AdvertSetup::loadAndShowForm() {
    // A second press drops the answer still awaited from the first, so two loads cannot both open
    // a form. The wait has an owner of its own because releasing `*this` would also end the
    // interstitial's listener.
    formLoad_.release();
    use_.platform.consent->loadForm(formLoad_, [this](bool loaded) {
        // After a failure the toast is left to run on to `kGivesUp`, which hides it.
        if (!loaded) return;
        hideToast();
        use_.platform.consent->showForm(*this, [this] { formDismissedHandler(); });
    });
}

void AdvertSetup::formDismissedHandler() {
    adintialize();
    use_.saved.save(use_.saved.consent_showed, true);
    use_.timeline["adspanel"].hide();
}

void AdvertSetup::adintialize() {
    // The flag is set before anything is created, so dismissing the form again makes no second set
    // of units.
    if (!use_.platform.adverts || std::exchange(initialised_, true)) return;
    use_.platform.adverts->initialise();
    InitInterstitials();
    use_.rewardedAdverts.InitRewarded();
    use_.rewardedAdverts.InitRewardedInterstitials();
}

void AdvertSetup::InitInterstitials() {
    AdvertUnit* interstitial = use_.platform.adverts->createUnit(
        AdvertFormat::Interstitial, use_.settings.videoads, *this, [this](AdvertEvent event) {
            if (event == AdvertEvent::LoadFailed) use_.analytics.logFullVideoRequestFailed();
        });
    // Null when the format is not offered; no request is logged then, and `adintialize` still goes
    // on to the rewarded formats.
    if (!interstitial) return;
    interstitial->load();
    use_.analytics.logFullVideoRequestEvent();
}

void AdvertSetup::showNoAdvertNotice() {
    Clip& notice = use_.timeline["adspanel"];
    notice["consent.test_btn"].onPress(*this, &AdvertSetup::ShowFun);
    notice["btnClose"].onPress(*this, [&notice] { notice.hide(); });
    notice.show();
    popIn(*this, notice);
}

void AdvertSetup::showToast() {
    Clip& toast = use_.timeline["consentrtpopup"];
    toast.show();
    toast["pros"].attachScripts(*this, {{kGivesUp, [this] { hideToast(); }}});
    toast["pros"].gotoAndPlay(kBusy);
}

void AdvertSetup::hideToast() {
    use_.timeline["consentrtpopup.pros"].gotoAndStop(kAtRest);
    use_.timeline["consentrtpopup"].hide();
}

}  // namespace brindlemark
