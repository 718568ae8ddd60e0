// What paid help is waiting for, when the player comes back with more coins.
#pragma once

namespace brindlemark {

enum class HelpState {
    None = 0,

    // The kind's panel is open.
    HintOpen = 2,
    PuzzleSkipOpen = 3,
    LevelSkipOpen = 4,
    SpecialHintOpen = 29,

    // The kind sent the player to the earn panel.
    PuzzleSkipRoad = 1,
    WalkthroughRoad = 5,
    SolutionVideoRoad = 6,
    HintRoad = 7,
    LevelSkipRoad = 18,
    SpecialHintRoad = 53,
};

}  // namespace brindlemark
