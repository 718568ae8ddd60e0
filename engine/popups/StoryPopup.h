// The paged story popup `stxt`.
#pragma once

#include "engine/Components.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class StoryPopup : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        LevelSounds& sounds;
        HintDisplays& hints;
        Objectives& tasks;
        LevelRules& rules;
        const LevelTables& tables;
    };
    StoryPopup(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    /// It stays until the player skips or closes it, which sets the level's story flags.
    void open(int page = 1);

private:
    Clip& clip() const;
    void stxtfun(const PointerEvent& press);
    void turnPage(int by);
    void skip();
    void close();
    void finishFirstPart();

    Neighbours use_;
};

}  // namespace brindlemark
