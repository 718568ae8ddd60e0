/*
 * Drives a whole game for a test by holding a platform, and a shell built on it, over storage that
 * outlives both. A run goes through restart(), launch() and finishStartUp(), and then through taps
 * that are aimed by the platform. Saved files cross a restart but the shell's state does not, so
 * whatever a test expects to find again must have been written first.
 */
#include "tests/support/TestGame.h"

#include "platform/MissingError.h"
#include "tests/support/Folders.h"

namespace brindlemark {
namespace {

const std::vector<PackagePtr>& ownPackages() {
    // Loaded once per process, through a platform that is then dropped; the pointers kept here
    // hold the packages for later games.
    static const auto packages = [] {
        TestPlatform platform;
        return std::vector{platform.loadPackage("Shell"), platform.loadPackage("RandomUI"),
                           platform.loadPackage("DesignPanel"),
                           platform.loadPackage(packageName(1), Code::Allowed)};
    }();
    return packages;
}

}  // namespace

TestGame::TestGame(HeadlessOptions options) : options_(std::move(options)) {
    if (!options_.storage) options_.storage = &files_;
    restart();
}

void TestGame::preset(const Map& keys) {
    Map record{{"tcoin", 40},        {"LangPanelSaw", true},  {"Begpop_var", true},
               {"Expert_var", true}, {"ArrayChecked1", true}, {"gift_Timer_checked", false},
               {"FreeCoin1", true},  {"FreeKey1", true}};
    // Set last, so that a caller's {"tcoin", 5} takes the place of the 40 above.
    for (const auto& [key, value] : keys) record.set(key, value);
    options_.storage->writeObject(MainRecord::kFile, record);
}

void TestGame::launch() {
    shell_ = std::make_unique<GameShell>(platform_->platform(), settings);
    shell_->start();
    platform_->advance();
}

void TestGame::finishStartUp() {
    // Relies on the order of ShellState: any state from Title on ends the wait, and
    // launchToTitle() then tells the language screen apart.
    waitUntil([this] { return state() >= ShellState::Title; });
}

void TestGame::launchToTitle() {
    // A record that is already there is left alone, which lets leaveAndContinue() come back to
    // what the game saved.
    if (!options_.storage->exists(MainRecord::kFile)) preset();
    launch();
    finishStartUp();
    if (state() == ShellState::LangBg) tap("Lmc.languagepanel_mc1.Titlecontinue");
    advance(3s);
}

LevelContainer& TestGame::enterLevel() {
    tap("start_mc");
    waitUntil([this] { return shell_->hostedLevel.gamecontainer() != nullptr; });
    return level();
}

LevelContainer& TestGame::playLevel() {
    // A saved level does not stand at kInst, and gets no tap.
    if (enterLevel().isAt(levelState::kInst)) platform_->tap(level().gameMc()["imc.instUI.nxtbtn"]);
    return level();
}

void TestGame::preloadPackages() {
    for (const PackagePtr& package : ownPackages()) platform_->platform().packages.preload(package);
}

void TestGame::serveLevels() {
    platform_->http().serveFolder(settings.srcUrl, buildFolder() + "/content/android_assets1");
}

LevelContainer& TestGame::level() {
    LevelContainer* hosted = shell_->hostedLevel.gamecontainer();
    if (!hosted) throw MissingError("level", "gamecontainer", "MC1");
    return *hosted;
}

void TestGame::restart() {
    // The shell was built on the platform, so it has to go first.
    shell_.reset();
    platform_.reset();
    platform_ = std::make_unique<TestPlatform>(options_);
}

void TestGame::pauseAndGoOn() {
    raise(DeviceEvent::Deactivate);
    raise(DeviceEvent::Activate);
    tap("popupMc");
}

void TestGame::leaveAndContinue() {
    raise(DeviceEvent::Deactivate);
    restart();
    launchToTitle();
    enterLevel();
}

Map TestGame::stored(std::string_view file) {
    return options_.storage->readObject(file).value_or(Value()).asMap().value_or(Map());
}

bool TestGame::shows(std::string_view path) {
    const Clip* clip = shell_->timeline.root().find(path);
    return clip && clip->isShown();
}

void TestGame::waitUntil(const std::function<bool()>& condition, Caller caller) {
    platform_->waitUntil(condition, 60s, caller);
}

}  // namespace brindlemark
