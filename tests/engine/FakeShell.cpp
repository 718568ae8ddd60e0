/*
 * Puts a fixture level on the stage of a test platform and answers it as the game's shell would.
 * load places the level and starts its play, and leave retires it. What the level asks for goes
 * through note, which records the text and holds the callback until a test calls answer.
 */
#include "tests/engine/FakeShell.h"

#include "engine/ui/PlaySymbols.h"
#include "platform/desktop/FolderStorage.h"
#include "tests/support/Folders.h"

namespace brindlemark {
namespace {

PackagePtr loadFixture(TestPlatform& platform) {
    const std::string name = "NRandom_99";
    const std::string file = name + kPackageExtension;
    platform.storage().write(file, FolderStorage(buildFolder() + "/fixtures").read(file).value());
    PackagePtr package;
    // Lives until the advance below has delivered the package through the callback.
    const Owner loading;
    platform.platform().packages.load(loading, {.name = name,
                                                .source = PackageRequest::Source::Storage,
                                                .code = Code::Allowed,
                                                .onComplete = [&](PackagePtr loaded) { package = loaded; },
                                                .onFailure = [](const std::string& why) { FAIL() << why; }});
    platform.advance();
    return package;
}

}  // namespace

FakeShell::FakeShell(TestPlatform& platform)
    : bridge(platform.audio()), platform_(platform), library_(platform.stage()) {
    library_.add(platform.loadPackage("RandomUI"));
    bridge.setRootAccess(*this);
    definePlaySymbols(library_, bridge);
}

LevelContainer& FakeShell::place() {
    const PackagePtr package = loadFixture(platform_);
    Loaded& loaded = *levels_.emplace_back(new Loaded{SymbolSpace(platform_.stage(), &library_), nullptr});
    loaded.symbols.add(package);
    package->module(loaded.symbols, platform_.platform());
    loaded.root = loaded.symbols.create(kLevelRootSymbol);
    platform_.stage().root().addChild(loaded.root);
    container_ = (*loaded.root)[kContainerChild].behaviour<LevelContainer>();
    return *container_;
}

void FakeShell::load() {
    LevelContainer& container = place();
    platform_.loop().dispatch([&] {
        container.getAccess(*this, bridge, level);
        container.btnPlayclickfun();
        if (container.hasProgress()) container.gameMc().gotoAndStop(levelState::kGame);
    });
}

void FakeShell::leave() {
    container_->removel();
    // Cleared before retire runs, so nothing reached from there finds the old level through
    // container_.
    std::exchange(container_, nullptr)->retire();
    levels_.back()->root->removeFromParent();
}

void FakeShell::answer(bool granted) {
    // Emptied before the call, so an answer that leads to a new question keeps the new callback.
    platform_.loop().dispatch([&] { std::exchange(waiting_, {})(granted); });
}

void FakeShell::TaskcompletedFun() {
    // Tied to the level's lifetime, so a level left within the second gets no call.
    platform_.loop().after(container_->lifetime(), 1s, [this] { container_->funActionTaskCompleted(); });
}

void FakeShell::note(std::string request, std::vector<int> arguments, HelpCallback callback) {
    for (const int argument : arguments) request += " " + std::to_string(argument);
    // Copied here first, because the next line moves the text away.
    told.push_back(request);
    asked.push_back(std::move(request));
    // A request without a callback leaves an earlier one waiting.
    if (callback) waiting_ = std::move(callback);
}

}  // namespace brindlemark
