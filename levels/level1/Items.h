// The level's items, by their item frames.
#pragma once

namespace brindlemark::level1 {

enum Item {
    kAccessCard = 1,
    kLoosePaper,  ///< never given
    kFile,
    kPaperPiece,
    kPaper,
    kBox,
    kClueFromDrawer,
    kClueFromBox,
    kTornPaper,
    kSparePaper,  ///< never given
};

}  // namespace brindlemark::level1
