#include "shell/ExitPanel.h"

#include <array>

#include "economy/EarnPanel.h"
#include "economy/PaidHelp.h"
#include "engine/contract/LevelContainer.h"
#include "levelroad/HostedLevel.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/Promotion.h"
#include "shell/Decimal.h"
#include "shell/PopIn.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

enum Message {
    kLeaveGame = 1,
    kLeaveLevel = 2,
    kLittleIsLeft = 3,
    kLeaveUnsavedGame = 4,
    kLeaveUnsavedLevel = 5
};

/// With no more than this percentage to go, the panel says how little is left.
constexpr int kMostLeftToMention = 70;

/// What leaving a level closes. The no-advert notice stays, as it may still be asking about consent.
constexpr std::array kPopups{"rateuspanel", "cantUse_Panel", "loginpopup", "mailpop",
                             "popupMc",     "popupMc1",      "SYNC_POP",   "RT_POP"};

/// What the HUD's progress text leaves to 100; 0 when it shows no percentage. Its number is read alone, as
/// each language puts the sign where it likes.
int percentLeft(const LevelContainer& level) {
    if (!level.inPlay() || !level.mcGamePlayUI()) return 0;
    const auto done = readDecimal((*level.mcGamePlayUI())["progressbar.Txt"].value("percent"));
    return done && *done >= 0 && *done <= 100 ? static_cast<int>(100 - *done) : 0;
}

}  // namespace

Clip& ExitPanel::panel() const {
    return use_.timeline["exit_panel"];
}

void ExitPanel::setUp() {
    use_.platform.device.listen(DeviceEvent::BackKey, *this, [this] { buttonPressed(); });
    panel()["mv2.exit_btn"].onPress(*this, &ExitPanel::quitFun);
    panel()["mv2.enter_inside"].onPress(*this, &ExitPanel::Enter_in);
}

bool ExitPanel::isUp() const {
    return panel().visible();
}

void ExitPanel::hide() {
    panel().hide();
    if (LevelContainer* level = use_.hostedLevel.gamecontainer()) level->uncovered();
}

void ExitPanel::buttonPressed() {
    use_.timeline["askpanel"].hide();
    use_.sounds.ClickSound();
    if (panel().visible()) return hide();
    chooseMessage();
    panel().show();
    popIn(*this, panel()["mv2"]);
}

void ExitPanel::chooseMessage() {
    Clip& message = panel()["mv2.mc"];
    const LevelContainer* level = use_.hostedLevel.gamecontainer();
    // The other messages say that the game is saved, which must not stand after a write that failed.
    if (use_.saved.failedWrites.any())
        return message.gotoAndStop(level ? kLeaveUnsavedLevel : kLeaveUnsavedGame);
    if (!level) return message.gotoAndStop(kLeaveGame);
    const int left = percentLeft(*level);
    if (left == 0 || left > kMostLeftToMention) return message.gotoAndStop(kLeaveLevel);
    message.gotoAndStop(kLittleIsLeft);
    message["mc.progress_text"].setValue("percent", left);
}

void ExitPanel::Enter_in() {
    use_.sounds.ClickSound();
    hide();
}

void ExitPanel::quitFun() {
    LevelContainer* level = use_.hostedLevel.gamecontainer();
    if (!level) {
        // Every value is on file from the moment it changed, unless a write failed: the game then tries once
        // more, as the next write was to make that good.
        if (use_.saved.failedWrites.any()) use_.saved.MainStorage();
        return use_.platform.device.exit();
    }

    panel().hide();
    level->setPausevar(true);
    use_.sounds.putSwitches();
    // The screen that the flags choose is entered, and left again at once for the title.
    use_.hostedLevel.MainMenu(LevelHost::Exit::AsLastSet);
    panelfalse();
    use_.timeline.goTo(ShellState::Title);
    use_.promotion.newGamePromotion();
}

void ExitPanel::panelfalse() {
    use_.paidHelp.hidePanels();
    use_.earnPanel.hide();
    for (const char* popup : kPopups) use_.timeline[popup].hide();
}

}  // namespace brindlemark
