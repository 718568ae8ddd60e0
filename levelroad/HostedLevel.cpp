/*
 * Hosts one level at a time inside the shell, from its loaded package to its removal.
 * `CreateStoreFun` fetches the record, `FileAfterloaded` builds the level's symbols and hands it
 * the shell, and `MainMenu` stores the record, unloads the level and picks the next screen.
 * `gamecontainer_` is the sign that a level is hosted: it becomes null before the level retires,
 * and late calls to keep progress are then ignored. `record_` is the working copy of the level's
 * progress, and goes to the level records with each store.
 */
#include "levelroad/HostedLevel.h"

#include "economy/Wallet.h"
#include "engine/contract/LevelContainer.h"
#include "engine/ui/PlaySymbols.h"
#include "levelroad/Congratulation.h"
#include "levelroad/LevelSelection.h"
#include "levelroad/ShellHost.h"
#include "platform/Platform.h"
#include "platform/display/Stage.h"
#include "services/AnalyticsEvents.h"
#include "services/CloudSave.h"
#include "shell/Lifecycle.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/Symbols.h"
#include "shell/saved/LevelRecords.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

constexpr float kBelowTheStage = 950;
constexpr float kDimmed = 0.4F;

}  // namespace

HostedLevel::HostedLevel(const Neighbours& neighbours)
    : use_(neighbours), commonObj_(neighbours.platform.audio) {}

void HostedLevel::sndgraphicsLoaded() {
    // The symbols' scripts call `rootAccess()`, so the shell is named before they are defined.
    // They also keep a reference to `commonObj_`, which ties them to this object's lifetime.
    commonObj_.setRootAccess(use_.shellHost);
    definePlaySymbols(use_.symbols.space(), commonObj_);
}

const SymbolSpace& HostedLevel::AD() const {
    return levelSymbols_ ? *levelSymbols_ : use_.symbols.space();
}

bool HostedLevel::FileAfterloaded(const PackagePtr& package) {
    if (!package->module || !package->symbols.contains(kLevelRootSymbol)) return false;
    auto symbols = std::make_shared<SymbolSpace>(use_.platform.stage, &use_.symbols.space());
    symbols->add(package);
    package->module(*symbols, use_.platform);
    ClipPtr root = symbols->create(kLevelRootSymbol);
    const Clip* container = root->find(kContainerChild);
    gamecontainer_ = container ? container->behaviour<LevelContainer>() : nullptr;
    if (!gamecontainer_) return false;

    const int level = use_.saved.ssst;
    // The members are in place before the level joins the stage and gets the shell, because
    // `gamecontainer()` and `AD()` have to answer for the new level from then on.
    levelSymbols_ = std::move(symbols);
    MainRefMc_ = std::move(root);
    use_.saved.openLevel(level);
    use_.saved.lastEntryNo.set(level);
    use_.timeline["MC1"].addChild(MainRefMc_);

    getAccess();
    use_.wallet.updateCoins();
    use_.analytics.logLevelStartEvent(level);
    use_.sounds.stopAll();
    displayToStartGame();

    // A level that arrives while the application is in the background waits for the player too.
    if (use_.lifecycle.waitsForTheTap()) use_.lifecycle.deActivate();
    return true;
}

void HostedLevel::CreateStoreFun() {
    record_ = use_.levelRecords.recordOf(use_.saved.ssst);
}

void HostedLevel::displayToStartGame() {
    // Without progress, Play starts a new game by itself.
    gamecontainer_->btnPlayclickfun();
    // With saved progress, the level moves straight on from the instructions to its room.
    if (gamecontainer_->hasProgress()) gamecontainer_->gameMc().gotoAndStop(levelState::kGame);
}

// Both the first hand-over and the return from the language screen come through here, so the
// container's own buttons are moved away each time.
void HostedLevel::getAccess() {
    gamecontainer_->getAccess(use_.shellHost, commonObj_, use_.saved.ssst);
    levelplaycontxy();
}

void HostedLevel::levelplaycontxy() {
    for (const char* name : {"playbt", "btnCon"}) {
        // A level without one of these buttons is fine: `find` gives null and the name is passed
        // over.
        if (Clip* holder = gamecontainer_->gameMc().find(name)) holder->setY(kBelowTheStage);
    }
}

void HostedLevel::eneryadded(Clip& titlePage) {
    LevelContainer& level = *gamecontainer_;
    // The handlers belong to the level's lifetime and not to this object, which outlives it and
    // would otherwise keep a reference to a level that is gone.
    titlePage["btnplay"].onPress(level.lifetime(), [&level] { level.btnPlayclickfun(); });
    if (record_.has("saved")) {
        titlePage["btncontinue"].onPress(level.lifetime(), [&level] { level.btnContinueclickfun(); });
    } else {
        // With no saved room, the level starts from a clean state, and Continue is dimmed and
        // takes no input.
        level.resets();
        titlePage["btncontinue"].setAlpha(kDimmed);
        titlePage["btncontinue"].setInput(false);
    }
    use_.wallet.updateCoins();
}

void HostedLevel::storeData1(const Map& record) {
    // Drops a write still waiting from `keepProgress`; run later, it would put the older record
    // back over this one.
    pendingKeep_.release();
    store(record);
}

void HostedLevel::store(const Map& record) {
    record_ = record;
    use_.levelRecords.storeData1(record);
}

// Steps often come several to a tap, and one write serves them all. A level's code may still run for the
// rest of the event in which it was left, and keeps nothing then.
void HostedLevel::keepProgress(const Map& record) {
    if (!gamecontainer_) return;
    // Each call replaces the one before it, so after three steps in one event only the third
    // record is written. The lambda holds its own copy of it.
    pendingKeep_.release();
    use_.platform.loop.post(pendingKeep_, [this, record] {
        store(record);
        use_.saved.MainStorage();
    });
}

// Needs a hosted level. Unlike `FromccodeNplayagnfn`, it reuses the level already loaded.
void HostedLevel::startOver() {
    gamecontainer_->resets();
    gamecontainer_->clearRecord();
    gamecontainer_->gameMc().gotoAndStop(levelState::kInst);
}

void HostedLevel::langfun() {
    use_.sounds.stopAll();
    MainRefMc_->hide();
    use_.timeline.goTo(ShellState::LangBg);
    use_.timeline["Lmc"].show();
    use_.sounds.ClickSound();
}

void HostedLevel::returnFromLanguageScreen() {
    // The shell stays in the language screen's state until the level is left.
    use_.timeline["Lmc"].hide();
    MainRefMc_->show();
    use_.sounds.stopAll();
    use_.analytics.logLanguageEvent(use_.saved.Language);
    getAccess();
}

void HostedLevel::MainMenu(LevelHost::Exit exit) {
    if (exit != LevelHost::Exit::AsLastSet) {
        // `ToTitle` gives `LevelVar` false and `MenuVar` true, which leads to the title; the other
        // explicit exits give the reverse and lead to level selection. `AsLastSet` leaves both
        // alone, and with both clear it lands on level selection too.
        LevelVar = exit != LevelHost::Exit::ToTitle;
        MenuVar = exit == LevelHost::Exit::ToTitle;
    }
    use_.timeline.outerfalse();
    use_.platform.stage.setFrameRate(kNormalFrameRate);
    use_.congratulation.dismiss();
    // Noted now, because `unload` clears `gamecontainer_` and the cloud save further down still
    // depends on the answer.
    const bool wasInPlay = gamecontainer_ && gamecontainer_->inPlay();
    if (wasInPlay) gamecontainer_->removel();
    if (gamecontainer_) unload();

    use_.sounds.putSwitches();
    // Follows `unload`, so that the record just stored is part of this write, and comes before the
    // cloud save.
    use_.saved.MainStorage();
    if (wasInPlay) use_.cloudSave.CheckNetBeforeSave();
    use_.sounds.gamesound1();

    use_.timeline.goTo(LevelVar || !MenuVar ? ShellState::SelectionLevel : ShellState::Title);
    if (exit == LevelHost::Exit::ToRestart) FromccodeNplayagnfn();
}

void HostedLevel::unload() {
    storeData1(gamecontainer_->record());
    // The record has been read by now. The member is emptied before `retire` runs, so anything the
    // level calls while retiring finds no level hosted.
    std::exchange(gamecontainer_, nullptr)->retire();
    MainRefMc_->removeFromParent();
    // The request to leave may have come from the level's own code, which is still running.
    use_.platform.loop.keepUntilIdle(std::move(MainRefMc_));
    use_.platform.loop.keepUntilIdle(std::move(levelSymbols_));
}

void HostedLevel::FromccodeNplayagnfn() {
    use_.sounds.stopAll();
    use_.sounds.Playsound("Marrowsnd");
    // `unload` has just stored the old progress, so it is overwritten with an empty record before
    // the level loads again.
    storeData1({});
    use_.levelSelection.GameLoadfun1();
}

}  // namespace brindlemark
