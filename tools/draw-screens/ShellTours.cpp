// The tours of everything outside a level.
#include <fstream>
#include <iterator>

#include "levelroad/StoredPackages.h"
#include "services/CloudCopy.h"
#include "tests/support/Folders.h"
#include "tools/draw-screens/Tours.h"

namespace brindlemark {
namespace {

using V = Visitor&;

/// Taps these elements of the shell's timeline, each once the last has taken effect.
template <class... Paths>
auto taps(Paths... paths) {
    // The fold taps and waits pair by pair in the order written, so a later path may lie in a
    // panel that an earlier tap opened. The last tap is waited for too: the two taps of `contact`
    // take 1.6 s, and the scene's own 1.2 s comes on top.
    return [=](V v) { ((v.game.tap(paths), v.game.advance(800ms)), ...); };
}

void chooseLanguage(V v) {
    v.game.finishStartUp();
    v.game.advance(1s);
    v.game.tap("Lmc.languagepanel_mc1.l" + std::to_string(v.language));
}

// The answer is routed before the launch, so that it is already there when the game starts. `keys`
// go into the saved record.
void announceUpdate(V v, const std::string& version, const Map& keys = {}) {
    const std::string document = "<v><Quenmoorv7 id='" + version + "'/><UpdatePanel id='YES'/></v>";
    v.game.platform().http().route(v.game.settings.versionStorage + "verxml/", {.body = document});
    v.launch(keys);
}

void chooseBetweenSaves(V v) {
    v.shell().cloudIndicators.hideRetrievePop();
    v.shell().cloudChooser.showCounts({Map{}, {.levels = 12, .coins = 1250, .keys = 14}}, {2, 40, 3});
    v.shell().cloudChooser.ShowSyncPop(CloudChooser::kCloudIsAhead);
}

// Reads in binary, so that no byte is changed. A file that cannot be opened gives an empty body,
// and no error here.
FakeAnswer contentPackage(int level) {
    std::ifstream file(buildFolder() + "/content/android_assets1/" + packageFile(level), std::ios::binary);
    return {.body = std::string(std::istreambuf_iterator<char>(file), {})};
}

// The answer must be in place before the tap that asks for it. On the title that is the start
// button, in any other state the refresh button.
void startDownload(V v, FakeAnswer answer) {
    v.answerDownloads(std::move(answer));
    v.game.tap(v.game.state() == ShellState::Title ? "start_mc" : "loading.refresBtn");
}

// clang-format off
const Tour kFirstLaunch{"first-launch", {
    {"splash", [](V v) { v.game.launch(); }, 1, 4500ms},
    {"start-up", [](V v) { v.game.waitUntil([&] { return v.game.state() >= ShellState::Admob; }); }, 1, 0s},
    {"language", chooseLanguage},
    {"first-run", taps("Lmc.languagepanel_mc1.Titlecontinue"), 1, 4s},
}};

// Two scenes share the name `privacy`; the running number in the file name keeps their pictures
// apart.
const Tour kTitle{"title", {
    {"title", [](V v) { v.launch(); }},
    {"settings", taps("setting_mc1")},
    {"follow", taps("settingPanels.S2")},
    {"whats-new", taps("settingPanels.S3")},
    {"privacy", taps("settingPanels.S1", "settingPanels.privacy")},
    {"privacy", taps("privacy.nxt")},
    {"contact", taps("privacy.cls", "settingPanels.Contact_Us")},
}};

// `opensUrls` stays false from `no-browser` on, so it holds for `no-mail` too.
const Tour kDialogs{"dialogs", {
    {"link", [](V v) { v.launch(); v.game.tap("promotion"); }},
    {"exit", [](V v) { v.game.tap("askpanel.no"); v.game.raise(DeviceEvent::BackKey); }},
    {"away", [](V v) { v.game.tap("exit_panel.mv2.enter_inside"); v.game.raise(DeviceEvent::Deactivate); }},
    {"news", [](V v) { v.game.raise(DeviceEvent::Activate); v.game.tap("popupMc"); v.shell().newsPanel.NewsFun(); }},
    {"no-browser", [](V v) { v.game.platform().device().opensUrls = false; v.shell().rateUs.rateusFun(); }},
    {"no-mail", [](V v) { v.shell().feedback.openMail(); }},
}};

const Tour kUpdate{"update", {
    {"offer", [](V v) { announceUpdate(v, "9.5"); }},
}};

const Tour kUpdated{"updated", {
    {"reward", [](V v) { announceUpdate(v, v.game.settings.CurrentVer, {{"IsUpdateClicked", true}}); }},
}};

const Tour kAccount{"account", {
    {"sign-in", [](V v) { v.launch(); v.game.tap("showlead"); }},
    {"saving", [](V v) { v.game["loginpopup"].hide(); v.shell().cloudIndicators.CheckTimeToSave(); }},
    {"restored", [](V v) { v.shell().cloudIndicators.RestoreSuccess(); }},
    {"fetching", [](V v) { v.game.advance(5s); v.shell().cloudIndicators.ShowRetrievePop(); }},
    {"chooser", chooseBetweenSaves},
    {"sure", taps("SYNC_POP.LoadcloudSave")},
}};

const Tour kAdverts{"adverts", {
    {"none", [](V v) { v.launch(); v.shell().advertSetup.showNoAdvertNotice(); }},
    {"review", [](V v) { v.game.saved().consent_showed.set(true); v.shell().advertSetup.showNoAdvertNotice(); }},
    {"consent", [](V v) { v.game.platform().consent().delay = 1min; v.game.tap("adspanel.consent.test_btn"); }},
}};

// `locked` is reached four times, with `page` going from 1 to 4, and each number is cast to a page
// of the panel.
const Tour kLevels{"levels", {
    {"first-page", [](V v) { v.launch({{"NewTotalKeyCount", 3}}); v.game.tap("levelbtn"); }},
    {"second-page", taps("mMc2.level_mc.levels.lpan.btn1")},
    {"locked", [](V v) { v.shell().lockedLevelPanel.show(static_cast<LockedLevelPanel::Page>(v.page)); }, 4},
}};

// One request spans the first three scenes. Its failure is due after 40 s: `download` is drawn at
// 22 s, `slow` at 32 s and `failed` at 42 s. The empty steps only let time pass, so changing one
// wait shifts the scenes after it.
const Tour kLoading{"loading", {
    {"download", [](V v) { v.launch({{"lastEntryNo", 2}}); startDownload(v, {.status = 500, .delay = 40s}); }, 1, 22s},
    {"slow", [](V) {}, 1, 10s},
    {"failed", [](V) {}, 1, 10s},
    {"unpublished", [](V v) { startDownload(v, {.status = 404}); }},
    {"no-room", [](V v) { v.game.files().writable = false; startDownload(v, contentPackage(2)); }},
    {"blocked", [](V v) {
        // Undoes what `no-room` set, which would otherwise still stop the writing here.
        v.game.files().writable = true;
        // A folder now has the name that the package file would take, so the obstacle is this and
        // not the answer.
        v.game.files().folders.insert(packageFile(2));
        startDownload(v, contentPackage(2));
    }},
}};
// clang-format on

}  // namespace

// The order counts: a tour's place becomes the number in its pictures' names, so one put in the
// middle renumbers those after it.
std::vector<Tour> shellTours() {
    return {kFirstLaunch, kTitle, kDialogs, kUpdate, kUpdated, kAccount, kAdverts, kLevels, kLoading};
}

}  // namespace brindlemark
