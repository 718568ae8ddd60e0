/*
 * Fills the engine's tables with the level's scenes, items and room hints, and answers the
 * engine's calls from the steps. The table entries are closures that lead into the parts, so they
 * must not outlive this object. Which used-up items leave the strip is worked out from the steps
 * at each call.
 */
#include "levels/level1/Level1.h"

#include "engine/LevelModule.h"

namespace brindlemark::level1 {
namespace {

// The split after mov5 agrees with roomOf(), which puts close-ups up to the scanner (5) in the
// study.
const std::vector<LevelTables::SceneWideHint> kSceneWideHints{
    {kStudy, 21, {"mov1", "mov2", "mov3", "mov4", "mov5"}},
    {kRecordsRoom, 22, {"mov6", "mov7", "mov8", "mov9", "mov10", "mov11"}},
};

}  // namespace

Level1::Level1(const LevelSite& site) : NRgamecontainer1(site) {
    define({.scenes = scenes(), .items = items(), .sceneWideHints = kSceneWideHints});
}

std::vector<LevelTables::Scene> Level1::scenes() {
    return {
        {kStudy, [this] { study_.main1Handler(); }},
        {kRecordsRoom, [this] { recordsRoom_.main2Handler(); }},
        {kIntro, [this] { intro_.main3Handler(); }},
        {kColourScreen, [this] { colourPuzzle_.zoom51Handler(); }},
        {kSequenceScreen, [this] { sequencePuzzle_.zoom52Handler(); }},
    };
}

std::vector<LevelTables::Item> Level1::items() {
    const auto setUpView = [this] { views_.setUpInnerView(); };
    return {
        {kAccessCard, "item.accessCard"},
        {kLoosePaper, "item.paper"},
        {kFile, "item.file", {kStudy, kFileView, setUpView}},
        {kPaperPiece, "item.paperPiece"},
        {kPaper, "item.paper", {kRecordsRoom, kPaperView, setUpView}},
        {kBox, "item.box", {kRecordsRoom, kBoxView, setUpView}},
        {kClueFromDrawer, "item.cluePaper"},
        {kClueFromBox, "item.cluePaper", {kRecordsRoom, kCluePaperView, setUpView}},
        {kTornPaper, "item.tornPaper", {kStudy, kTornPaperView, setUpView}},
        {kSparePaper, "item.paper", {kStudy, kSparePaperView, setUpView}},
    };
}

void Level1::updatecheckFun() {
    if (screen.isAt(kStudy)) study_.refresh();
    if (screen.isAt(kRecordsRoom)) recordsRoom_.refresh();
}

std::string_view Level1::startRedirection() const {
    return intro_.wasSeen() ? "" : kIntro;
}

void Level1::applyItemStartRules() {
    steps_.puzzle5 < kCardAccepted ? strip.visibletrue(kAccessCard) : strip.visiblefalse(kAccessCard);
}

void Level1::inerwindowfun() {
    if (steps_.ipuzzle4 >= kLockDone) strip.visiblefalse(kBox);
}

void Level1::applyUsedUpRules() {
    inerwindowfun();
    // Comparing with >= hides the same items at later steps too. At step 1 the pieces go and the
    // Torn paper stays; from step 2 both are hidden.
    if (steps_.ipuzzle2 >= kPiecesLaidOut) strip.visiblefalse(kPaperPiece);
    if (steps_.ipuzzle2 >= kPiecesPlaced) strip.visiblefalse(kTornPaper);
    if (steps_.ipuzzle1 >= kEmptied) strip.visiblefalse(kFile);
}

void Level1::tryDrop() {
    if (View* view = views_.onShow()) view->tryDrop();
}

// The guided player is left in peace at the terminal until the code is set.
void Level1::dialTurned() {
    // Written at each turn, so moving a dial off the answer clears the flag again. At other places
    // the flag is left as it was.
    if (panell.shows(labelOf(kStudyTerminal))) flags.hintnewvar = lock.showsAnswer();
}

void Level1::stopClueAnimation() {
    if (View* view = views_.onShow()) view->hideClue();
}

bool Level1::tutorialGuides() const {
    return !tutorialIsOver() && screen.isAt(kStudy);
}

bool Level1::guidedViewIsDone() const {
    // Opening is not enough: the File and the drawer must be emptied (2, not 1), and the paper
    // mended (3), not just its pieces placed (2).
    return (panell.shows(kFileView) && steps_.ipuzzle1 >= kEmptied) ||
           (panell.shows(kTornPaperView) && steps_.ipuzzle2 >= kMended) ||
           (panell.shows(labelOf(kStudyDrawer)) && steps_.puzzle4 >= kEmptied);
}

}  // namespace brindlemark::level1

BRINDLEMARK_LEVEL(brindlemark::level1::Level1)
