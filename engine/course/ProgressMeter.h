// Counts the steps that the player has taken, and draws the HUD's progress bar.
#pragma once

#include "engine/Components.h"
#include "engine/state/RecordField.h"

namespace brindlemark {

class ProgressMeter {
public:
    struct Neighbours {
        PlayScreen& screen;
        LevelRecord& record;
        LevelRules& rules;
    };
    explicit ProgressMeter(Neighbours neighbours);

    /// A second count, which is the level's to keep. The shell saves it with its own record.
    Step pcount;

    /// Counts one step.
    void NProgresscheck();
    /// Redraws the bar and its percentage.
    void NProgresscheck1();
    /// Sets a step field, and counts that as a step.
    void savesharedobj(Step& step, int value);

private:
    Neighbours use_;
    Step procount_;
};

}  // namespace brindlemark
