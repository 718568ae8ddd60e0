// The application: a flat list of components, each handed the neighbours that it uses. This is the one place
// where they are wired. A neighbour may come later in the list, so a constructor only keeps its references.
#pragma once

#include "economy/AdvertGrants.h"
#include "economy/DailyReward.h"
#include "economy/EarnPanel.h"
#include "economy/FirstRunChoice.h"
#include "economy/PaidHelp.h"
#include "economy/RateUs.h"
#include "economy/RewardPopups.h"
#include "economy/Wallet.h"
#include "economy/help/HelpSale.h"
#include "economy/help/HelpStateMachine.h"
#include "levelroad/Congratulation.h"
#include "levelroad/HostedLevel.h"
#include "levelroad/LevelCompletion.h"
#include "levelroad/LevelSelection.h"
#include "levelroad/LoadingPage.h"
#include "levelroad/PackageDownload.h"
#include "levelroad/ShellHost.h"
#include "levelroad/StoredPackages.h"
#include "levelroad/VersionList.h"
#include "platform/Platform.h"
#include "services/AdvertSetup.h"
#include "services/AnalyticsEvents.h"
#include "services/CloudChooser.h"
#include "services/CloudIndicators.h"
#include "services/CloudSave.h"
#include "services/Feedback.h"
#include "services/NewsPanel.h"
#include "services/Promotion.h"
#include "services/PushRegistration.h"
#include "services/RewardedAdverts.h"
#include "services/SignIn.h"
#include "services/UpdateChecker.h"
#include "shell/ExitPanel.h"
#include "shell/LanguageScreen.h"
#include "shell/Lifecycle.h"
#include "shell/LinkConfirmation.h"
#include "shell/LinkOpener.h"
#include "shell/Links.h"
#include "shell/LockedLevelPanel.h"
#include "shell/Notices.h"
#include "shell/PrivacyPages.h"
#include "shell/Settings.h"
#include "shell/SettingsPanel.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/StartUp.h"
#include "shell/Symbols.h"
#include "shell/TitleScreen.h"
#include "shell/saved/LevelRecords.h"
#include "shell/saved/SavedGame.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

// Components refer to each other by address, so a shell must stay where it was built: the parts of
// a copy would still refer to the members of the first one. Where an initialiser has double
// braces, the outer pair calls the constructor and the inner pair fills its Neighbours by
// position, so the list must follow the order of that struct. Members are destroyed from the last
// one up, so a component's destructor must not use a neighbour declared below it.
class GameShell {
public:
    /// `device` must outlive the shell.
    GameShell(Platform& device, Settings configuration)
        : platform(device), settings(std::move(configuration)) {}

    /// Shows the splash, from which everything else follows.
    void start();

    // Stands before `saved`, which reads platform.storage while it is being built: members are
    // built in the order written here.
    Platform& platform;
    // Taken over by move and constant from then on, so components can keep a reference and read
    // the same values for as long as the shell lives.
    const Settings settings;
    // Shared by reference: what one component changes here the others see at once. Lifecycle,
    // Notices and LanguageScreen follow their changes with MainStorage().
    SavedState saved{platform.storage};

    // The shell

    Symbols symbols{{platform}};
    // Keeps the current ShellState and finds clips by name; the hooks that start() hangs on it
    // bring up the screens.
    ShellTimeline timeline{{platform, symbols}};
    Sounds sounds{{platform, saved, symbols}};
    LevelRecords levelRecords{{platform, saved, timeline}};
    // The first component to be handed a member from further down: `wallet` is not built yet at
    // this point, so only a reference to it may be taken.
    SavedGame savedGame{{platform, saved, timeline, levelRecords, wallet}};
    // start() calls its begin() when the whole shell is built, so the neighbours declared below it
    // can be used by then.
    StartUp startUp{{platform,    settings,    saved,        symbols,     timeline,    sounds,
                     savedGame,   lifecycle,   exitPanel,    versionList, hostedLevel, earnPanel,
                     paidHelp,    dailyReward, rewardPopups, signIn,      analytics,   push,
                     advertSetup, promotion,   updateChecker}};
    // Reaches the running level through hostedLevel, which is handed lifecycle in turn.
    Lifecycle lifecycle{{platform, saved, timeline, sounds, levelRecords, hostedLevel, levelCompletion}};
    // Handed `congratulation` because most of a contact row stays silent while its nextstop()
    // holds.
    Links links{{platform, settings, sounds, congratulation, feedback, linkOpener}};
    // Compares the version in settings with the one in updateChecker, takes the new game's icon
    // from promotion, and passes a tap on the update button to rateUs.
    Notices notices{
        {settings, saved, timeline, sounds, levelSelection, rateUs, analytics, promotion, updateChecker}};
    TitleScreen titleScreen{{platform, saved, timeline, sounds, links, notices, settingsPanel,
                             linkConfirmation, wallet, earnPanel, dailyReward, rewardPopups, firstRunChoice,
                             signIn, newsPanel, hostedLevel}};
    SettingsPanel settingsPanel{{platform, saved, timeline, sounds, links, notices, privacyPages, rateUs,
                                 signIn, cloudSave, advertSetup, feedback}};
    PrivacyPages privacyPages{{platform, timeline, sounds, feedback}};
    // Asks hostedLevel on leaving whether a level is waiting, and goes to the title only if there
    // is none.
    LanguageScreen languageScreen{{platform, saved, symbols, timeline, sounds, hostedLevel, cloudSave}};
    ExitPanel exitPanel{{platform, saved, timeline, sounds, hostedLevel, earnPanel, paidHelp, promotion}};
    LinkConfirmation linkConfirmation{{platform, settings, timeline, sounds, linkOpener}};
    // Shows its own notice when the device refuses an address, so Links and LinkConfirmation need
    // no message for that.
    LinkOpener linkOpener{{platform, timeline}};
    // This panel and levelSelection refer to each other, so no order of declaration could build
    // both after all their neighbours.
    LockedLevelPanel lockedLevelPanel{
        {saved, timeline, sounds, levelSelection, wallet, earnPanel, cloudSave, rewardedAdverts}};

    // The level road

    LevelSelection levelSelection{{platform, saved, symbols, timeline, sounds, links, notices, titleScreen,
                                   lockedLevelPanel, wallet, earnPanel, feedback}};
    StoredPackages storedPackages{{platform, settings, saved}};
    VersionList versionList{{platform, settings, saved, storedPackages}};
    PackageDownload packageDownload{{platform, settings, storedPackages, versionList, analytics}};
    LoadingPage loadingPage{
        {platform, saved, timeline, sounds, storedPackages, packageDownload, hostedLevel}};
    // Its gamecontainer() is null while there is no level, so Lifecycle and LanguageScreen test it
    // before they go on.
    HostedLevel hostedLevel{{platform, saved, symbols, timeline, sounds, levelRecords, lifecycle,
                             levelSelection, shellHost, congratulation, wallet, cloudSave, analytics}};
    ShellHost shellHost{{platform, settings, saved, symbols, timeline, sounds, lifecycle, exitPanel, links,
                         hostedLevel, levelCompletion, congratulation, wallet, earnPanel, paidHelp,
                         advertGrants, rateUs, feedback, linkOpener}};
    // Supplies congsound() when Lifecycle resumes a level that stands at its kCong state.
    LevelCompletion levelCompletion{{saved, sounds, storedPackages, hostedLevel, congratulation, signIn,
                                     cloudSave, analytics, promotion}};
    Congratulation congratulation{{platform, settings, saved, timeline, sounds, linkConfirmation,
                                   lockedLevelPanel, levelSelection, hostedLevel, levelCompletion, wallet,
                                   rateUs, signIn, linkOpener}};

    // The economy

    Wallet wallet{{saved, titleScreen, levelSelection, hostedLevel, earnPanel, paidHelp, dailyReward}};
    // The locked-level panel sends a player with too few keys here, through earnCoins() and then
    // earnfun2().
    EarnPanel earnPanel{{platform, symbols, timeline, sounds, hostedLevel, levelCompletion, wallet,
                         helpStates, rewardedAdverts}};
    // Forms a ring with rewardedAdverts: each is handed the other, so neither constructor may call
    // across.
    AdvertGrants advertGrants{{timeline, lockedLevelPanel, wallet, earnPanel, paidHelp, helpStates,
                               dailyReward, rewardPopups, rewardedAdverts}};
    // Refers to helpSale and helpStates, which both refer back to it.
    PaidHelp paidHelp{{saved, symbols, timeline, sounds, hostedLevel, wallet, earnPanel, helpSale, helpStates,
                       rewardedAdverts, analytics}};
    HelpSale helpSale{{platform, settings, saved, hostedLevel, wallet, analytics, paidHelp, linkOpener}};
    HelpStateMachine helpStates{{hostedLevel, wallet, earnPanel, paidHelp}};
    DailyReward dailyReward{
        {platform, settings, saved, timeline, sounds, wallet, rewardedAdverts, analytics}};
    RewardPopups rewardPopups{
        {platform, settings, saved, timeline, sounds, wallet, updateChecker, earnPanel}};
    // Also answers the update button: Notices calls its rateusFun() when a newer version is out.
    RateUs rateUs{{platform, settings, saved, timeline, sounds, analytics, feedback, linkOpener}};
    FirstRunChoice firstRunChoice{{platform, saved, timeline, sounds, dailyReward}};

    // Online services

    SignIn signIn{{platform, settings, saved, timeline, sounds, settingsPanel, cloudSave, cloudIndicators}};
    // Asked through CheckNetBeforeSave() when the player leaves the language screen and when a
    // level has been bought with keys, both times after the saved state holds the change.
    CloudSave cloudSave{
        {platform, settings, saved, savedGame, wallet, signIn, cloudChooser, cloudIndicators}};
    CloudChooser cloudChooser{{timeline, sounds, cloudSave, cloudIndicators}};
    CloudIndicators cloudIndicators{{platform, timeline, signIn}};
    // Depends on the platform alone, so any component can report to it without forming a ring.
    AnalyticsEvents analytics{{platform}};
    PushRegistration push{{platform, saved}};
    AdvertSetup advertSetup{{platform, settings, saved, timeline, analytics, rewardedAdverts}};
    RewardedAdverts rewardedAdverts{
        {platform, settings, saved, timeline, lifecycle, advertGrants, analytics, advertSetup}};
    // Links passes its mail button here, and feedback is handed links in return.
    Feedback feedback{{platform, settings, symbols, timeline, sounds, links, linkOpener}};
    Promotion promotion{{platform, settings, saved, analytics, linkOpener}};
    NewsPanel newsPanel{
        {platform, settings, saved, timeline, sounds, links, notices, settingsPanel, analytics, linkOpener}};
    // Built last and so destroyed first: no other component's destructor may use it.
    UpdateChecker updateChecker{
        {platform, settings, saved, timeline, sounds, notices, rewardPopups, analytics, linkOpener}};
};

}  // namespace brindlemark
