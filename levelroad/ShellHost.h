// The shell as a level sees it. Each request goes on to the component that it belongs to.
#pragma once

#include <map>

#include "engine/contract/LevelHost.h"

namespace brindlemark {

// Declares the host that a level talks to through the LevelHost interface, so that the level needs
// no knowledge of the shell's components. The forward declarations keep the headers of those
// components out of this one, and the source file includes them. The host holds references to its
// neighbours and owns none of them. Its own state is a table of clips kept by name.
class AdvertGrants;
class Congratulation;
class EarnPanel;
class ExitPanel;
class Feedback;
class HostedLevel;
class LevelCompletion;
class Lifecycle;
class LinkOpener;
class Links;
class PaidHelp;
class RateUs;
class ShellTimeline;
class Sounds;
class Symbols;
class Wallet;
struct Platform;
struct SavedState;
struct Settings;

class ShellHost : public LevelHost {
public:
    // References, not copies: the objects must outlive the host, which uses them on later calls.
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        Symbols& symbols;
        ShellTimeline& timeline;
        Sounds& sounds;
        Lifecycle& lifecycle;
        ExitPanel& exitPanel;
        Links& links;
        HostedLevel& hostedLevel;
        LevelCompletion& levelCompletion;
        Congratulation& congratulation;
        Wallet& wallet;
        EarnPanel& earnPanel;
        PaidHelp& paidHelp;
        AdvertGrants& advertGrants;
        RateUs& rateUs;
        Feedback& feedback;
        LinkOpener& linkOpener;
    };
    explicit ShellHost(const Neighbours& neighbours) : use_(neighbours) {}

    int walkNO() const override;
    bool bgsoundon() const override;
    bool effctsound() const override;
    int TotalHintCount() const override;
    bool helpIsFree() const override;
    // May be null, so the result has to be tested before use.
    LevelContainer* gamecontainer() override;

    std::shared_ptr<Clip> getClass(std::string_view symbol) override;
    SoundPtr interfaceSound(std::string_view name) override;
    SoundPtr getClass1(std::string_view name) override;
    // Hands out a reference into kept_, which a level can both read and assign.
    std::shared_ptr<Clip>& keptSymbol(std::string_view field) override;

    Map levelRecord() override;
    void storeData1(Map record) override;
    void keepProgress(Map record) override;
    void levelplaycontxy() override;
    void eneryadded(Clip& titlePage) override;
    void TaskcompletedFun() override;
    void shared_object(int level, int score) override;
    int chestAmount() const override;

    bool isBought(BoughtHelp kind, int key) const override;
    // HelpCallback is taken by value so that it can be moved on to PaidHelp.
    void deductHintPuzzleCoins(HelpCallback callback, int level, int key, int kind) override;
    void deductnewHintPuzzleCoins(HelpCallback callback, int level, int kind) override;
    void deductSkipPuzzleCoins(HelpCallback callback, int level, int puzzle) override;
    void reduceSkip(HelpCallback callback, int level, int puzzle) override;
    void deductSkiplevelkeys(HelpCallback callback) override;
    void walkthroughFun(int level) override;
    void PuzzleVideoFun(int puzzle) override;
    void EarnPanelFun() override;
    void coinPanel() override;
    void adsFun() override;

    void MainMenu(Exit exit) override;
    void pauseGame() override;
    void langfun() override;
    void Playsound(std::string_view name) override;
    void bgsoundvarcheck() override;
    void effectsoundvarcheck() override;
    void shareGameFun() override;
    void rateusFun() override;
    void ContactFun2() override;
    void openContactLink(ContactLink link) override;
    void openMakerPage() override;
    void setStarCount(int stars) override;
    // Does nothing, and neither does cloudFun: a level may call either without changing the
    // shell's state.
    void ClearShar() override {}
    void cloudFun(int /*level*/) override {}
    void outerfalse() override;
    void clearCoinDebt() override;
    bool coversLevel() const override;

private:
    Neighbours use_;
    // std::map leaves references to its elements valid when others are added, which keptSymbol
    // depends on. The shared pointers keep their clips alive until a slot is reassigned or the
    // host ends, even after the level that filled it has gone.
    std::map<std::string, std::shared_ptr<Clip>> kept_;
};

}  // namespace brindlemark
