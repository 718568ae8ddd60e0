// Everything that the level remembers. Each step starts at 0, only ever rises, and is a key of the record.
#pragma once

#include "engine/state/RecordField.h"

namespace brindlemark::level1 {

/// The value of a step that is taken once.
inline constexpr int kDone = 1;

/// The four code locks.
enum LockStep { kAsleep, kAwake, kCodeAccepted, kLockDone };
/// The study's terminal goes on for one tap after its code.
enum StudyTerminalStep { kScannerSwitchedOn = 3, kTerminalDone };
/// The two drawers and the File.
enum HolderStep { kShut, kOpened, kEmptied };
enum TornPaperStep { kTorn, kPiecesLaidOut, kPiecesPlaced, kMended };
enum ScannerStep { kCardAwaited, kCardAccepted, kScanned };
enum CluePaperStep { kOneHalf, kHalfLaidOn, kCombined = 5 };

struct Steps {
    LevelRecord& record;

    // The opening
    Step puzzle35{record, "puzzle35"};              ///< the intro was seen
    Step puzzle36{record, "puzzle36"};              ///< set along with it
    Step zpuzzlesolved1{record, "zpuzzlesolved1"};  ///< the study was entered after it

    // The study
    Step puzzle3{record, "puzzle3"};    ///< the Torn paper was taken
    Step puzzle25{record, "puzzle25"};  ///< the colour puzzle was visited
    Step puzzle50{record, "puzzle50"};  ///< its guided tour was seen
    Step puzzle4{record, "puzzle4"};    ///< the drawer behind it: a HolderStep
    Step puzzle51{record, "puzzle51"};  ///< that drawer was seen to slide out
    Step ipuzzle1{record, "ipuzzle1"};  ///< the File: a HolderStep
    Step ipuzzle2{record, "ipuzzle2"};  ///< a TornPaperStep
    Step puzzle2{record, "puzzle2"};    ///< the terminal: a LockStep, then a StudyTerminalStep
    Step puzzle5{record, "puzzle5"};    ///< a ScannerStep
    Step puzzle12{record, "puzzle12"};  ///< the door is open
    Step ipuzzle6{record, "ipuzzle6"};  ///< the spare paper was read

    // The records room
    Step puzzle6{record, "puzzle6"};      ///< the Paper was taken
    Step puzzle9{record, "puzzle9"};      ///< the Box was taken
    Step ipuzzle3{record, "ipuzzle3"};    ///< the Paper was read
    Step puzzle7{record, "puzzle7"};      ///< the clocks were seen
    Step puzzle12a{record, "puzzle12a"};  ///< the terminal was visited with both those clues
    Step puzzle8{record, "puzzle8"};      ///< the terminal: a LockStep
    Step ipuzzle4{record, "ipuzzle4"};    ///< the Box: a LockStep, done when its paper is taken
    Step puzzle26{record, "puzzle26"};    ///< the sequence puzzle was visited
    Step puzzle10{record, "puzzle10"};    ///< the drawer behind it: a HolderStep
    Step puzzle52{record, "puzzle52"};    ///< that drawer was seen to slide out
    Step ipuzzle5{record, "ipuzzle5"};    ///< a CluePaperStep
    Step puzzle11{record, "puzzle11"};    ///< the exit lock: a LockStep
};

}  // namespace brindlemark::level1
