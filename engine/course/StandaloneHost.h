// Stands in for the shell while a level runs alone: the record is a file of its own, help is free, sounds are
// on, and a button that needs the shell does nothing.
#pragma once

#include "engine/contract/LevelContainer.h"
#include "engine/contract/LevelHost.h"
#include "platform/package/SymbolSpace.h"

namespace brindlemark {

class StandaloneHost final : public LevelHost, public Owner {
public:
    /// `level` holds the level's own package, and `library` is RandomUI.
    StandaloneHost(Owner& parent, Platform& platform, LevelContainer& container, const SymbolSpace& level,
                   PackagePtr library, int number);

    SymbolSpace& library() { return library_; }
    /// Writes the record to its file.
    void save();

    int walkNO() const override { return number_; }
    bool bgsoundon() const override { return true; }
    bool effctsound() const override { return true; }
    int TotalHintCount() const override { return kCoins; }
    bool helpIsFree() const override { return true; }
    LevelContainer* gamecontainer() override { return &container_; }

    ClipPtr getClass(std::string_view symbol) override;
    SoundPtr interfaceSound(std::string_view name) override { return library_.findSound(name); }
    SoundPtr getClass1(std::string_view name) override { return level_.findSound(name); }
    /// Alone, a level builds its play screen afresh at every start of play.
    ClipPtr& keptSymbol(std::string_view) override { return nothingKept_ = nullptr; }

    Map levelRecord() override { return record_; }
    void storeData1(Map record) override;
    void eneryadded(Clip& titlePage) override;
    void TaskcompletedFun() override { container_.funActionTaskCompleted(); }
    void shared_object(int level, int score) override;
    int chestAmount() const override { return 0; }

    bool isBought(BoughtHelp, int) const override { return true; }
    void deductHintPuzzleCoins(HelpCallback callback, int, int, int) override { callback(true); }
    void deductnewHintPuzzleCoins(HelpCallback callback, int, int) override { callback(true); }
    void deductSkipPuzzleCoins(HelpCallback callback, int, int) override { callback(true); }
    void reduceSkip(HelpCallback callback, int, int) override { callback(true); }
    void deductSkiplevelkeys(HelpCallback callback) override { callback(true); }

    /// There is nowhere to go but the level's own title page.
    void MainMenu(Exit exit) override;
    void pauseGame() override { save(); }
    void Playsound(std::string_view name) override { container_.playsound(name); }

    // What only the shell can do
    void levelplaycontxy() override {}
    void walkthroughFun(int) override {}
    void PuzzleVideoFun(int) override {}
    void EarnPanelFun() override {}
    void coinPanel() override {}
    void adsFun() override {}
    void langfun() override {}
    void bgsoundvarcheck() override {}
    void effectsoundvarcheck() override {}
    void shareGameFun() override {}
    void rateusFun() override {}
    void ContactFun2() override {}
    void openContactLink(ContactLink) override {}
    void openMakerPage() override {}
    void setStarCount(int) override {}
    void ClearShar() override {}
    void cloudFun(int) override {}
    void outerfalse() override {}
    void clearCoinDebt() override {}
    bool coversLevel() const override { return false; }

private:
    static constexpr int kCoins = 50;

    std::string fileName() const { return "NRandom_" + std::to_string(number_); }

    Platform& platform_;
    LevelContainer& container_;
    const SymbolSpace& level_;
    SymbolSpace library_;
    int number_;
    Map record_;
    ClipPtr nothingKept_;
};

}  // namespace brindlemark
