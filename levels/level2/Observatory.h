// The second level: the room under the archive's dome.
//
// The crank opens the dome. The telescope then shows the cabinet's code, and the cabinet holds the last of
// three planets. With those and the crank, the orrery gives up the key to the door.
#pragma once

#include "levels/level2/Orrery.h"
#include "levels/level2/StarCabinet.h"
#include "levels/level2/Telescope.h"
#include "levels/level2/TowerRoom.h"

namespace brindlemark {

class Observatory : public NRgamecontainer1 {
public:
    explicit Observatory(const LevelSite& site);

private:
    void main1Handler();
    /// What to do next, for a player who stands in the room.
    HintRequest nextInRoom() const;

    void updatecheckFun() override { room_.refresh(); }
    std::string_view startRedirection() const override;
    void tryDrop() override;
    /// A game saved before the crank stayed on the winch may still carry it.
    void applyItemStartRules() override {
        if (steps_.crankIsOnWinch()) strip.visiblefalse(observatory::kCrank);
    }
    void puzzleSkipped(int /*puzzle*/) override { telescope_.markSolved(); }
    /// The level is short, so each of its four puzzles counts one step more, to bring the bar near its end.
    bool progressIsFull() const override { return steps_.door; }
    bool objectivesCloseEarly() const override { return false; }
    bool endsWithTransition() const override { return true; }
    void HintCountFun1() override;

    ObservatorySteps steps_{levelRecord};
    TowerRoom room_{*this, steps_};
    Telescope telescope_{*this, steps_};
    StarCabinet cabinet_{*this, steps_};
    Orrery orrery_{*this, steps_};
};

}  // namespace brindlemark
