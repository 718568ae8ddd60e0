/*
 * Drives the application from its first package to the title or the language screen by walking the
 * timeline through its states. The entry work of a state is one step. Most steps set a one-second
 * timer for the next state and then start some work without waiting for it. The chain does wait
 * for the package `Shell`, for the logo to play out, and for the package `DesignPanel`.
 */
#include "shell/StartUp.h"

#include <array>

#include "economy/DailyReward.h"
#include "economy/EarnPanel.h"
#include "economy/PaidHelp.h"
#include "economy/RewardPopups.h"
#include "levelroad/HostedLevel.h"
#include "levelroad/VersionList.h"
#include "platform/Platform.h"
#include "platform/time/EventLoop.h"
#include "services/AdvertSetup.h"
#include "services/AnalyticsEvents.h"
#include "services/Promotion.h"
#include "services/PushRegistration.h"
#include "services/SignIn.h"
#include "services/UpdateChecker.h"
#include "shell/ExitPanel.h"
#include "shell/Lifecycle.h"
#include "shell/Settings.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/Symbols.h"
#include "shell/saved/SavedGame.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

constexpr Time kStepTime = 1000ms;
constexpr Time kWaitAfterLoading = 900ms;
constexpr int kFirstLogoFrame = 2;

}  // namespace

void StartUp::begin() {
    using Step = std::pair<ShellState, void (StartUp::*)()>;
    static constexpr std::array kSteps{
        Step{ShellState::Declaration, &StartUp::declaration},
        Step{ShellState::UiPackage, &StartUp::uipackage},
        Step{ShellState::Ganalytics, &StartUp::ganalytics},
        Step{ShellState::Admob, &StartUp::admob},
        Step{ShellState::Promote, &StartUp::promote},
        Step{ShellState::Coremob, &StartUp::coremob},
        Step{ShellState::Preloader, &StartUp::preloader},
        Step{ShellState::Maintitle, &StartUp::Maintitle},
    };
    // The steps are registered before the load starts, because goTo runs only work that is already
    // there: a state without its step would be entered and the chain would end in it.
    for (const Step& step : kSteps) {
        use_.timeline.onEnter(step.first, [this, work = step.second] { (this->*work)(); });
    }
    use_.symbols.load("Shell", [this] { splash(); });
}

void StartUp::splash() {
    // The timeline must be built before the logo can be looked up on it.
    use_.timeline.build();
    use_.lifecycle.setUp();

    Clip& logo = use_.timeline["TARVO"];
    const auto finish = [this] {
        use_.sounds.stopAll();
        use_.timeline.goTo(ShellState::Declaration);
    };
    // The script on the logo's last frame ends the splash, and is attached before the logo starts
    // to play.
    logo.attachScripts(*this, {{logo.totalFrames(), finish}});
    logo.gotoAndPlay(kFirstLogoFrame);
}

void StartUp::declaration() {
    inASecond(ShellState::UiPackage);
    use_.timeline["vTxt"].setText("v" + use_.settings.CurrentVer);
    use_.savedGame.load();
    use_.timeline.outerfalse();
    use_.versionList.levelVersionCheckFun();
}

void StartUp::uipackage() {
    inASecond(ShellState::Ganalytics);
    // The timer runs whether or not this package has arrived, so `RandomUI` may be added while a
    // later step is on show.
    use_.symbols.load("RandomUI", [this] { use_.hostedLevel.sndgraphicsLoaded(); });
}

void StartUp::ganalytics() {
    inASecond(ShellState::Admob);
    use_.signIn.CheckPlayGamesServices();
    use_.analytics.setUp();
}

void StartUp::admob() {
    inASecond(ShellState::Promote);
    use_.advertSetup.InitAdverts();
}

void StartUp::promote() {
    inASecond(ShellState::Coremob);
    use_.push.setUp();
}

void StartUp::coremob() {
    inASecond(ShellState::Preloader);
    use_.advertSetup.consentInformation_checked();
}

void StartUp::preloader() {
    // This step sets no timer. The chain goes on from graphicsLoaded, and so stays here for as
    // long as the load takes.
    use_.symbols.load("DesignPanel", [this] { graphicsLoaded(); });
    use_.exitPanel.setUp();
    use_.promotion.newgamepromotionHandler();
    use_.promotion.newGamePromotion1();
    use_.updateChecker.load_newgamefun();
}

void StartUp::graphicsLoaded() {
    // The wait counts from the end of the load: after a load of 2 s, the chain moves on 2.9 s
    // after it began.
    use_.platform.loop.after(*this, kWaitAfterLoading, [this] {
        // A game that was sent to the background keeps quiet until the tap, which starts the music.
        if (!use_.lifecycle.waitsForTheTap()) use_.sounds.gamesound1();
        use_.timeline.goTo(ShellState::Maintitle);
    });
}

void StartUp::Maintitle() {
    use_.analytics.logPlayerEntryEvent();
    use_.earnPanel.calEarnPage();
    use_.dailyReward.setUp();
    use_.rewardPopups.offerUpdateReward();
    use_.paidHelp.buildPanels();
    // The move comes last, because goTo runs the next screen's entry work before it returns, and
    // the title screen uses the earn panel, the daily reward and the reward popups prepared above.
    use_.timeline.goTo(use_.saved.LangPanelSaw ? ShellState::Title : ShellState::LangBg);
}

// Each step calls this first, so that an error in its work cannot end the chain.
void StartUp::inASecond(ShellState next) {
    // Six steps, from the declaration to coremob, set this timer, so the preloader is reached
    // about 6 s after the splash ends.
    use_.platform.loop.after(*this, kStepTime, [this, next] { use_.timeline.goTo(next); });
}

}  // namespace brindlemark
