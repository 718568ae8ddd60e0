#include "tests/support/TestGame.h"

namespace brindlemark {

TestGame::TestGame(HeadlessOptions options) : options_(std::move(options)) {
    if (!options_.storage) options_.storage = &files_;
    restart();
}

void TestGame::preset(const Map& keys) {
    Map record{{"tcoin", 40},        {"LangPanelSaw", true},  {"Begpop_var", true},
               {"Expert_var", true}, {"ArrayChecked1", true}, {"gift_Timer_checked", false}};
    for (const auto& [key, value] : keys) record.set(key, value);
    options_.storage->writeObject(MainRecord::kFile, record);
}

void TestGame::launch() {
    shell_ = std::make_unique<GameShell>(platform_->platform(), settings);
    shell_->start();
    platform_->advance();
}

void TestGame::finishStartUp() {
    waitUntil([this] { return state() >= ShellState::Title; });
}

void TestGame::launchToTitle() {
    if (!options_.storage->exists(MainRecord::kFile)) preset();
    launch();
    finishStartUp();
    if (state() == ShellState::LangBg) tap("Lmc.languagepanel_mc1.Titlecontinue");
    advance(3s);
}

void TestGame::restart() {
    shell_.reset();
    platform_.reset();
    platform_ = std::make_unique<TestPlatform>(options_);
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
