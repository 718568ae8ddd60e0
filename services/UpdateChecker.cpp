/*
 * Fetches the version document, copies its values into the public fields, and then decides what to
 * offer. The update panel needs a yes from both the document and the notices. The update reward is
 * a separate matter: it is offered with or without the panel, if the shell is at the title when
 * the answer arrives.
 */
#include "services/UpdateChecker.h"

#include "economy/RewardPopups.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Xml.h"
#include "services/AnalyticsEvents.h"
#include "services/Feed.h"
#include "shell/LinkOpener.h"
#include "shell/Notices.h"
#include "shell/PopIn.h"
#include "shell/Settings.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

/// The mark shares a map with the levels' own, and a game called "Game2" must not complete level 2.
std::string seenMark(const std::string& announced) {
    // Level keys and chest keys are both compared, up to and including the last level. An
    // announced "Game2" thus becomes "seenGame2", while a name that matches no key serves as its
    // own mark.
    for (int level = 1; level <= totalLevels; ++level) {
        if (announced == levelKey(level) || announced == chestKey(level)) return "seen" + announced;
    }
    return announced;
}

}  // namespace

void UpdateChecker::load_newgamefun() {
    fetchFeed(use_.platform, *this, use_.settings.versionStorage + "verxml/brindlemarkrooms.xml",
              [this](const XmlElement& document) { processXML(document); });
}

void UpdateChecker::processXML(const XmlElement& document) {
    // Set before offerUpdate runs, as the panel displays version1.
    version1 = document.child("Quenmoorv7").attribute("id");
    newvar = seenMark(document.child("NewGame").attribute("var1"));
    newgameavailable = document.child("NewGame").attribute("available");

    const bool panelvisible = document.child("UpdatePanel").attribute("id") == "YES";
    if (panelvisible && use_.notices.updateAvailable()) offerUpdate();
    if (use_.timeline.isAt(ShellState::Title)) use_.rewardPopups.offerUpdateReward();
}

void UpdateChecker::offerUpdate() {
    Clip& panel = use_.timeline["VersionCheckPanel"];
    panel["txt1"].setValue("version", version1);
    panel["goStoreBtn"].onPress(*this, &UpdateChecker::Func);
    panel["closeBtn"].onPress(*this, &UpdateChecker::closeBtnFun);
    panel.show();
    popIn(*this, panel);
    // Saved when the panel is shown, not when the store button is pressed, so closing the panel
    // leaves the flag set too.
    use_.saved.save(use_.saved.IsUpdateClicked, true);
}

void UpdateChecker::Func() {
    use_.sounds.ClickSound();
    use_.linkOpener.open(use_.settings._urlStr);
    use_.analytics.logRatingEvent("RateLevel");
}

void UpdateChecker::closeBtnFun() {
    use_.sounds.ClickSound();
    use_.timeline["VersionCheckPanel"].hide();
}

}  // namespace brindlemark
