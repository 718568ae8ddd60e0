// Records a completed level, and runs the congratulation panel.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class Sounds;
struct SavedState;

class LevelCompletion : public Owner {
public:
    struct Neighbours {
        SavedState& saved;
        Sounds& sounds;
    };
    explicit LevelCompletion(const Neighbours& neighbours) : use_(neighbours) {}

    void shared_object(int level, int score);
    /// Starts the level-complete music.
    void congsound();
    /// The stars are still being awarded.
    bool nextstop() const;

private:
    Neighbours use_;
};

}  // namespace brindlemark
