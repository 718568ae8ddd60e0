// As much of the shell as a level needs, and a note of what the level asked of it.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/contract/LevelContainer.h"
#include "engine/contract/LevelHost.h"
#include "engine/ui/CommonCode.h"
#include "platform/package/SymbolSpace.h"
#include "tests/support/TestPlatform.h"

namespace brindlemark {

class FakeShell final : public LevelHost {
public:
    explicit FakeShell(TestPlatform& platform);

    /// Opens the fixture's package and puts its root on the stage, with no hand-over.
    LevelContainer& place();
    /// Places the level and hands it over, to end at its instructions or in its saved scene.
    void load();
    /// Takes the level off the stage. It stays in memory, so that anything of it that still acted would show.
    void leave();
    /// Answers the request for paid help that is waiting.
    void answer(bool granted);

    CommonCode bridge;
    Map record;
    int level = 99;
    int coins = 50;
    bool music = true, effects = true;
    bool beginner = false;
    int starCount = -1;
    /// Whether the exit panel or a pause popup lies over the level.
    bool covered = false;
    int debtsCleared = 0;
    std::set<std::pair<BoughtHelp, int>> bought;
    /// Each request, with its arguments.
    std::vector<std::string> asked;
    /// The same, with the calls that ask for nothing among them.
    std::vector<std::string> told;

    int walkNO() const override { return level; }
    bool bgsoundon() const override { return music; }
    bool effctsound() const override { return effects; }
    int TotalHintCount() const override { return coins; }
    bool helpIsFree() const override { return beginner; }
    LevelContainer* gamecontainer() override { return container_; }

    ClipPtr getClass(std::string_view symbol) override { return library_.create(symbol); }
    SoundPtr interfaceSound(std::string_view name) override { return library_.sound(name); }
    SoundPtr getClass1(std::string_view name) override { return levels_.back()->symbols.findSound(name); }
    ClipPtr& keptSymbol(std::string_view field) override { return kept_[std::string(field)]; }

    Map levelRecord() override { return record; }
    void storeData1(Map stored) override { record = stored; }
    void levelplaycontxy() override {}
    void eneryadded(Clip&) override {}
    void TaskcompletedFun() override;
    void shared_object(int number, int score) override { note("completed", {number, score}); }
    int chestAmount() const override { return 7; }

    bool isBought(BoughtHelp kind, int key) const override { return bought.contains({kind, key}); }
    void deductHintPuzzleCoins(HelpCallback callback, int number, int key, int kind) override {
        note("hint", {number, key, kind}, callback);
    }
    void deductnewHintPuzzleCoins(HelpCallback callback, int number, int kind) override {
        note("special", {number, kind}, callback);
    }
    void deductSkipPuzzleCoins(HelpCallback callback, int number, int puzzle) override {
        note("skip", {number, puzzle}, callback);
    }
    void reduceSkip(HelpCallback callback, int number, int puzzle) override {
        note("freeSkip", {number, puzzle}, callback);
    }
    void deductSkiplevelkeys(HelpCallback callback) override { note("skipLevel", {}, callback); }
    void walkthroughFun(int number) override { note("walkthrough", {number}); }
    void PuzzleVideoFun(int puzzle) override { note("video", {puzzle}); }
    void EarnPanelFun() override { note("earn"); }

    void coinPanel() override { note("coins"); }
    void adsFun() override {}
    void MainMenu(Exit exit) override { note("leave", {static_cast<int>(exit)}); }
    void pauseGame() override { note("pause"); }
    void langfun() override { note("language"); }
    void Playsound(std::string_view name) override {
        if (effects) platform_.audio().play(library_.sound(name));
    }
    void bgsoundvarcheck() override { music = !music; }
    void effectsoundvarcheck() override { effects = !effects; }
    void shareGameFun() override { note("share"); }
    void rateusFun() override { note("rate"); }
    void ContactFun2() override { note("contact"); }
    void openContactLink(ContactLink link) override { note("link", {static_cast<int>(link)}); }
    void openMakerPage() override { note("maker"); }
    void setStarCount(int stars) override { starCount = stars; }
    void ClearShar() override { told.push_back("clear"); }
    void cloudFun(int number) override { told.push_back("cloud " + std::to_string(number)); }
    void outerfalse() override { told.push_back("overlays"); }
    void clearCoinDebt() override { ++debtsCleared; }
    bool coversLevel() const override { return covered; }

private:
    struct Loaded {
        SymbolSpace symbols;
        ClipPtr root;
    };

    void note(std::string request, std::vector<int> arguments = {}, HelpCallback callback = {});

    TestPlatform& platform_;
    SymbolSpace library_;
    std::map<std::string, ClipPtr> kept_;
    std::vector<std::unique_ptr<Loaded>> levels_;
    LevelContainer* container_ = nullptr;
    HelpCallback waiting_;
};

}  // namespace brindlemark
