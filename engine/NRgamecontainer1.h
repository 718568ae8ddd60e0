// The engine of one level. A level derives from it, answers `LevelRules`, and hands `define` its tables;
// docs/writing-a-level.md shows how. This class only wires the components together and takes the level clip
// through its states.
#pragma once

#include <memory>

#include "engine/LevelRules.h"
#include "engine/LevelTables.h"
#include "engine/contract/LevelContainer.h"
#include "engine/course/LevelFinish.h"
#include "engine/course/PlayClock.h"
#include "engine/course/ProgressMeter.h"
#include "engine/course/TitlePages.h"
#include "engine/hints/HintCard.h"
#include "engine/hints/HintDisplays.h"
#include "engine/hints/HintGate.h"
#include "engine/hints/ItemHint.h"
#include "engine/inventory/InventoryStrip.h"
#include "engine/inventory/ItemDrag.h"
#include "engine/inventory/ItemUses.h"
#include "engine/inventory/PickUpFlight.h"
#include "engine/popups/MessagePopup.h"
#include "engine/popups/Objectives.h"
#include "engine/popups/StoryPopup.h"
#include "engine/popups/Tutorial.h"
#include "engine/screen/CloseUpPanel.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayMenu.h"
#include "engine/screen/PlayScreen.h"
#include "engine/screen/PressRouter.h"
#include "engine/screen/PuzzleTools.h"
#include "engine/screen/StockHandlers.h"
#include "engine/state/HostLink.h"
#include "engine/state/LevelRecord.h"
#include "engine/state/PlayFlags.h"
#include "engine/triggers/CodeLock.h"
#include "engine/triggers/PickUps.h"
#include "engine/triggers/TapTrigger.h"

namespace brindlemark {

class StandaloneHost;
struct Platform;

/// What a level is built on.
struct LevelSite {
    Clip& gameMc;
    const SymbolSpace& symbols;  ///< of the level's own package
    Platform& platform;
};

/// As an owner it stands for one stretch of play: whatever is registered for it, or for a part of it, ends
/// when the level clip goes to "start", "inst", "game" or "cong".
class NRgamecontainer1 : public LevelContainer, public LevelRules, public Owner {
    LevelSite site_;
    LevelTables tables_;
    Owner life_;

public:
    explicit NRgamecontainer1(const LevelSite& site);
    ~NRgamecontainer1() override;

    HostLink shell;
    LevelRecord levelRecord;
    PlayFlags flags;
    PlayScreen screen;
    LevelSounds sounds;
    CloseUpPanel panell;
    ProgressMeter progress;
    InventoryStrip strip;
    ItemDrag drag;
    ItemUses uses;
    PickUpFlight flight;
    PickUps pickUps;
    TapTrigger taps;
    CodeLock lock;
    MessagePopup messages;
    StoryPopup story;
    Objectives tasks;
    Tutorial tutorial;
    HintGate gate;
    HintDisplays hints;
    HintCard card;
    PuzzleTools toolbar;
    PlayMenu menu;
    StockHandlers stock;
    LevelFinish finish;

    /// Whether the level runs alone, without the shell.
    bool isMobilePlatform() const { return standalone_ != nullptr; }

    void getAccess(LevelHost& host, LevelBridge& objCommon, int level) final;
    void runAlone(int level, LibrarySetUp setUp) final;
    void retire() final;
    const Owner& lifetime() const final { return life_; }
    Clip& gameMc() const final { return screen.gameMc(); }

    Map record() const final { return levelRecord.data(); }
    void resets() final { levelRecord.resets(); }
    void clearRecord() final { levelRecord.clean(); }
    int timeCount() const final { return clock_.timeCount(); }
    int pcount() const final { return progress.pcount; }

    void btnPlayclickfun() final { pages_.btnPlayclickfun(); }
    void btnContinueclickfun() final { pages_.btnContinueclickfun(); }

    void setPausevar(bool paused) final { flags.pausevar = paused; }
    void removel() final;
    void resumePlay() final;
    void stopClock() final { clock_.stop(); }

    void gamesound() final { sounds.gamesound(); }
    void playsound(std::string_view name) final { sounds.playsound(name); }

    void SupFun() final;
    void updateCoins() final { screen.updateCoins(); }
    void enabletrue() final { screen.releaseHints(); }
    void armHintButton() final;
    bool tutostart1() const final { return tutorial.tutostart1(); }
    int videoID1() const final { return toolbar.videoID(HelpSet::First); }
    void funActionTaskCompleted() final;

    Clip* mcGamePlayUI() const final { return screen.symbols().mcGamePlayUI.get(); }
    Clip* settingMc() const final { return screen.symbols().settingMc.get(); }
    Clip* mcGameCong() const final { return finish.mcGameCong(); }
    int scoreValue() const final { return finish.scoreValue(); }
    bool hintShowsSomething() final { return gate.pendingShowsSomething(); }
    void goToResult() final;
    void uncovered() final;

protected:
    /// Call it once, from the level's constructor.
    void define(LevelTables tables);

private:
    void addFrameScriptsToLabels();
    void endPlay();
    void emptyHandler() { screen.goTo(levelState::kStart); }
    void resetHandler() { screen.goTo(savedScene()); }
    void gameHandler();
    void startgame();
    void attachInput();
    std::string_view savedScene() const;
    void enterScene(const LevelTables::Scene& scene);

    ItemHint itemHint_;
    PressRouter router_;
    PlayClock clock_;
    TitlePages pages_;
    RecordField<std::string> currentlabel_;  ///< the scene that was entered last
    std::unique_ptr<StandaloneHost> standalone_;
};

}  // namespace brindlemark
