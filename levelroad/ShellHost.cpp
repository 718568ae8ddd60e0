/*
 * Passes a level's requests to the shell's components and answers its questions from them. Answers
 * are read at each call, so a level sees the present coins, sound settings and level number.
 * Charging, playing and opening are left to the component that receives the request. The host
 * itself keeps only the table of clips behind keptSymbol, and it adds a pause before a level hears
 * that its task is completed.
 */
#include "levelroad/ShellHost.h"

#include "economy/AdvertGrants.h"
#include "economy/EarnPanel.h"
#include "economy/PaidHelp.h"
#include "economy/RateUs.h"
#include "economy/Wallet.h"
#include "engine/contract/LevelContainer.h"
#include "levelroad/Congratulation.h"
#include "levelroad/HostedLevel.h"
#include "levelroad/LevelCompletion.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/time/EventLoop.h"
#include "services/Feedback.h"
#include "shell/ExitPanel.h"
#include "shell/Lifecycle.h"
#include "shell/LinkOpener.h"
#include "shell/Links.h"
#include "shell/Settings.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/Symbols.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

constexpr Time kTaskPause = 1s;

}  // namespace

// The saved number of the current level, the one that a tap on the selection screen sets.
int ShellHost::walkNO() const {
    return use_.saved.ssst;
}

bool ShellHost::bgsoundon() const {
    return use_.saved.bgsoundon;
}

bool ShellHost::effctsound() const {
    return use_.saved.effctsound;
}

// The coin balance, not a separate count of hints.
int ShellHost::TotalHintCount() const {
    return use_.wallet.coins();
}

bool ShellHost::helpIsFree() const {
    return use_.paidHelp.helpIsFree();
}

LevelContainer* ShellHost::gamecontainer() {
    return use_.hostedLevel.gamecontainer();
}

std::shared_ptr<Clip> ShellHost::getClass(std::string_view symbol) {
    return use_.symbols.getClass(symbol);
}

SoundPtr ShellHost::interfaceSound(std::string_view name) {
    return use_.symbols.space().findSound(name);
}

// Returns a sound, not a clip, and asks the hosted level, whereas interfaceSound asks the shell's
// own symbols.
SoundPtr ShellHost::getClass1(std::string_view name) {
    return use_.hostedLevel.AD().findSound(name);
}

std::shared_ptr<Clip>& ShellHost::keptSymbol(std::string_view field) {
    // A name used for the first time gets an empty slot. The caller receives the slot itself, so
    // assigning to it is what stores a clip.
    return kept_[std::string(field)];
}

Map ShellHost::levelRecord() {
    return use_.hostedLevel.record();
}

void ShellHost::storeData1(Map record) {
    use_.hostedLevel.storeData1(record);
}

void ShellHost::keepProgress(Map record) {
    use_.hostedLevel.keepProgress(record);
}

void ShellHost::levelplaycontxy() {
    use_.hostedLevel.levelplaycontxy();
}

void ShellHost::eneryadded(Clip& titlePage) {
    use_.hostedLevel.eneryadded(titlePage);
}

void ShellHost::TaskcompletedFun() {
    if (LevelContainer* level = gamecontainer()) {
        // The pause belongs to the level's lifetime, so a level that ends within the second takes
        // the call with it. The captured pointer relies on that.
        use_.platform.loop.after(level->lifetime(), kTaskPause, [level] { level->funActionTaskCompleted(); });
    }
}

void ShellHost::shared_object(int level, int score) {
    use_.levelCompletion.shared_object(level, score);
}

int ShellHost::chestAmount() const {
    return use_.congratulation.chestAmount();
}

bool ShellHost::isBought(BoughtHelp kind, int key) const {
    return use_.paidHelp.isBought(kind, key);
}

// The callback is moved to PaidHelp and not run here, so the return of this call does not tell a
// level that the help was paid for. The four requests after this one work alike.
void ShellHost::deductHintPuzzleCoins(HelpCallback callback, int level, int key, int kind) {
    use_.paidHelp.deductHintPuzzleCoins(std::move(callback), level, key, kind);
}

void ShellHost::deductnewHintPuzzleCoins(HelpCallback callback, int level, int kind) {
    use_.paidHelp.deductnewHintPuzzleCoins(std::move(callback), level, kind);
}

void ShellHost::deductSkipPuzzleCoins(HelpCallback callback, int level, int puzzle) {
    use_.paidHelp.deductSkipPuzzleCoins(std::move(callback), level, puzzle);
}

void ShellHost::reduceSkip(HelpCallback callback, int level, int puzzle) {
    use_.paidHelp.reduceSkip(std::move(callback), level, puzzle);
}

void ShellHost::deductSkiplevelkeys(HelpCallback callback) {
    use_.paidHelp.deductSkiplevelkeys(std::move(callback));
}

void ShellHost::walkthroughFun(int level) {
    use_.paidHelp.walkthroughFun(level);
}

void ShellHost::PuzzleVideoFun(int puzzle) {
    use_.paidHelp.PuzzleVideoFun(puzzle);
}

void ShellHost::EarnPanelFun() {
    use_.earnPanel.EarnPanelFun();
}

void ShellHost::adsFun() {
    use_.advertGrants.adsFun();
}

// Opens the same panel as the coin counter on the selection screen.
void ShellHost::coinPanel() {
    use_.earnPanel.coinPanel();
}

// Goes to the hosted level rather than to the timeline, so leaving is handled where the level is
// held.
void ShellHost::MainMenu(Exit exit) {
    use_.hostedLevel.MainMenu(exit);
}

void ShellHost::pauseGame() {
    use_.lifecycle.pauseGame();
}

void ShellHost::langfun() {
    use_.hostedLevel.langfun();
}

void ShellHost::Playsound(std::string_view name) {
    use_.sounds.Playsound(name);
}

void ShellHost::bgsoundvarcheck() {
    use_.sounds.bgsoundvarcheck();
}

void ShellHost::effectsoundvarcheck() {
    use_.sounds.effectsoundvarcheck();
}

void ShellHost::shareGameFun() {
    use_.links.shareGameFun();
}

void ShellHost::rateusFun() {
    use_.rateUs.rateusFun();
}

void ShellHost::ContactFun2() {
    use_.feedback.showContactPanel("mailpop1");
}

void ShellHost::openContactLink(ContactLink link) {
    use_.links.openFromRow(link);
}

void ShellHost::openMakerPage() {
    use_.linkOpener.open(use_.settings.makerPage);
}

// Kept as given: the range of two to five holds for stars from starcountfun, not for this number.
void ShellHost::setStarCount(int stars) {
    use_.levelCompletion.starCount = stars;
}

void ShellHost::outerfalse() {
    use_.timeline.outerfalse();
}

void ShellHost::clearCoinDebt() {
    use_.wallet.clearDebt();
}

bool ShellHost::coversLevel() const {
    // Either reason is enough: closing the exit panel during a pause still leaves the level
    // covered.
    return use_.exitPanel.isUp() || use_.lifecycle.isPaused();
}

}  // namespace brindlemark
