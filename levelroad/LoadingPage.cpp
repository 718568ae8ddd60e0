/*
 * Brings the current level from one of three places into the hosted level. A packaged level loads
 * after the progress bar has run through, a stored one at once, and any other is downloaded,
 * stored and then loaded from storage. The routes meet in load and loadComple, which moves the
 * page to its playing frame once the level is accepted. Work under way belongs to attempt_, so
 * releasing that drops the load, the download and the timer together. A failure shows a retry
 * button that carries the step to run again.
 */
#include "levelroad/LoadingPage.h"

#include <algorithm>

#include "engine/contract/LevelContainer.h"
#include "levelroad/HostedLevel.h"
#include "levelroad/PackageDownload.h"
#include "levelroad/StoredPackages.h"
#include "platform/Platform.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

/// The page's frames. While a level is played, nothing of the page is there.
enum PageFrame { kLoading = 1, kPlaying = 2 };

/// The two pictures of the progress, with a frame for each per cent.
constexpr const char* kGauges[] = {"LoaderBar3", "board"};
constexpr int kFull = 100;

constexpr Time kWeakNetworkDelay = 30s;
constexpr Time kHomeDelay = 500ms;

}  // namespace

Clip& LoadingPage::page() const {
    return use_.timeline["loading"];
}

bool LoadingPage::isOnPage() const {
    return use_.timeline.isAt(ShellState::GamePage);
}

void LoadingPage::enter() {
    // Comes before the wiring below, as the controls are wired with this object as their owner.
    release();
    SavedState& saved = use_.saved;
    saved.levelComplete.set(false);
    // Makes the selection screen mark this level as the last entered, unless it is completed.
    saved.lastEntryNo.set(saved.ssst);
    saved.MainStorage();
    use_.timeline["rewardPanel"].hide();
    use_.timeline.outerfalse();

    page()["heading"].setValue("level", saved.ssst);
    use_.hostedLevel.CreateStoreFun();
    page()["LHomebtn"].onClick(*this, &LoadingPage::LHomebtn_fun);
    wireStepControls();
    CheckFileValidate();
}

void LoadingPage::wireStepControls() {
    const auto wire = [this](const char* control, auto destination) {
        page()[control].onPress(*this, [this, destination] {
            // Looked up at the press and not at the wiring, because the level arrives later. A
            // press without a level does nothing.
            if (const LevelContainer* level = use_.hostedLevel.gamecontainer()) {
                level->gameMc().gotoAndStop(destination(level->gameMc().currentFrame()));
            }
        });
    };
    wire("nextbtn", [](int frame) { return frame + 1; });
    wire("prevbtn", [](int frame) { return frame - 1; });
    wire("prevbtn1", [](int) { return "zoom51"; });
}

void LoadingPage::CheckFileValidate() {
    const int level = use_.saved.ssst;
    // Tested first, so that storage is neither read nor cleared for a level that comes with the
    // application.
    if (use_.storedPackages.isPackaged(level)) return runBar();
    if (!use_.storedPackages.hasSoundPackage(level)) return download();
    armWeakNetworkNote();
    jusDisplay();
}

void LoadingPage::runBar() {
    const auto barIsFull = [this] {
        page()["LoaderBar3"].stop();
        Llod();
    };
    // Only LoaderBar3 carries the script that starts the load. A retry calls Llod directly and
    // skips the bar.
    page()["LoaderBar3"].attachScripts(attempt_, {{kFull, barIsFull}});
    for (const char* gauge : kGauges) page()[gauge].gotoAndPlay(2);
}

void LoadingPage::Llod() {
    load(PackageRequest::Source::Application, &LoadingPage::Llod);
}

void LoadingPage::jusDisplay() {
    load(PackageRequest::Source::Storage, &LoadingPage::jusDisplay);
}

void LoadingPage::download() {
    showProgress(0, 1);
    armWeakNetworkNote();
    // The failures reported here repeat the whole download. Once the file is stored, jusDisplay is
    // the step to retry, so the package is not fetched again.
    use_.packageDownload.DownloadFile(
        attempt_, use_.saved.ssst,
        {.onProgress = [this](std::size_t loaded, std::size_t total) { showProgress(loaded, total); },
         .onStored = [this] { jusDisplay(); },
         .onFailure = [this] { showFailure(&LoadingPage::download); },
         .onNoRoom = [this] { showFailure(&LoadingPage::download, kNoRoom); },
         .onBlocked = [this] { showFailure(&LoadingPage::download, kBlocked); },
         .onRefused = [this] { showFailure(&LoadingPage::download, kUnpublished); }});
}

void LoadingPage::load(PackageRequest::Source source, Attempt retry) {
    PackageRequest request;
    request.name = packageName(use_.saved.ssst);
    request.source = source;
    request.code = Code::Allowed;
    request.onProgress = [this](std::size_t loaded, std::size_t total) { showProgress(loaded, total); };
    request.onFailure = [this, retry](const std::string&) { showFailure(retry); };
    request.onComplete = [this, retry](const PackagePtr& package) { loadComple(package, retry); };
    use_.platform.packages.load(attempt_, std::move(request));
}

void LoadingPage::loadComple(const PackagePtr& package, Attempt retry) {
    // Ends the weak-network timer as well, so the note does not appear over a loaded level.
    attempt_.release();
    if (!isOnPage()) return;
    if (!use_.hostedLevel.FileAfterloaded(package)) return showFailure(retry);
    page().gotoAndStop(kPlaying);
}

void LoadingPage::showProgress(std::size_t loaded, std::size_t total) {
    if (!isOnPage()) return;
    // Multiplying first keeps the fraction in integer arithmetic: 512 of 2048 is 51200 / 2048 =
    // 25. A total of zero counts as 1, so nothing is divided by zero, and the outer limit holds
    // the result at 100.
    const std::size_t percent =
        std::min<std::size_t>(kFull * loaded / std::max<std::size_t>(total, 1), kFull);
    for (const char* gauge : kGauges) page()[gauge].gotoAndStop(static_cast<int>(percent));
}

void LoadingPage::armWeakNetworkNote() {
    use_.platform.loop.after(attempt_, kWeakNetworkDelay, [this] {
        if (isOnPage()) page()["weak"].show();
    });
}

void LoadingPage::showFailure(Attempt retry, Message message) {
    attempt_.release();
    if (!isOnPage()) return;
    page()["txtInfo1"].gotoAndStop(message);
    page()["ambience"].stop();
    // The weak-network note and the bar stay as they were until the page is entered again.
    for (const char* element : {"ambience", "loadTxt"}) page()[element].hide();
    for (const char* element : {"txtInfo1", "refresBtn", "LHomebtn"}) page()[element].show();
    // Wired after the release at the top, which would otherwise drop it. The press releases
    // attempt_ again, so this handler serves one retry.
    page()["refresBtn"].onPress(attempt_, [this, retry] {
        attempt_.release();
        use_.sounds.ClickSound();
        showLoading();
        (this->*retry)();
    });
}

void LoadingPage::showLoading() {
    page()["ambience"].play();
    for (const char* element : {"txtInfo1", "refresBtn", "LHomebtn"}) page()[element].hide();
    for (const char* element : {"ambience", "loadTxt"}) page()[element].show();
}

void LoadingPage::LHomebtn_fun() {
    // Stops a download before its file is deleted, so that it does not store the file again
    // afterwards.
    release();
    use_.sounds.gamesound1();
    use_.sounds.ClickSound();
    // DeleteFile leaves a packaged level alone. Any other has to be downloaded anew at its next
    // entry.
    use_.storedPackages.DeleteFile(use_.saved.ssst);
    for (const char* gauge : kGauges) {
        page()[gauge].gotoAndStop(1);
        page()[gauge].hide();
    }
    use_.platform.loop.after(homeWay_, kHomeDelay,
                             [this] { use_.timeline.goTo(ShellState::SelectionLevel); });
}

}  // namespace brindlemark
