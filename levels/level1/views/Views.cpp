/*
 * Builds the level's close-ups and inner views, keeps them in one list and works the panel that
 * shows them. A press on a hotspot goes through phitfun to open, which opens the panel and then
 * lets the matching view set itself up. An inner view joins at setUpInnerView, where the panel is
 * already open. Closing runs from closezoom to panelcomplete, which ends with the update check of
 * the rules.
 */
#include "levels/level1/views/Views.h"

#include "levels/level1/views/BoxView.h"
#include "levels/level1/views/Clue.h"
#include "levels/level1/views/CluePaperView.h"
#include "levels/level1/views/Drawer.h"
#include "levels/level1/views/ExitLock.h"
#include "levels/level1/views/FileView.h"
#include "levels/level1/views/Find.h"
#include "levels/level1/views/RecordsTerminal.h"
#include "levels/level1/views/Scanner.h"
#include "levels/level1/views/StudyTerminal.h"
#include "levels/level1/views/TornPaperView.h"

namespace brindlemark::level1 {

Views::Views(Context context) : Part(context) {
    addStudyViews(context);
    addRecordsRoomViews(context);
}

void Views::addStudyViews(Context context) {
    add<StudyTerminal>(context);
    add<Find>(context, kFloor, "mc3.mc3a.obj2", kTornPaper, steps.puzzle3);
    add<Drawer>(context, Drawer::Details{.closeUp = kStudyDrawer,
                                         .path = "mc4.mc4a",
                                         .step = steps.puzzle4,
                                         .slidOut = steps.puzzle51,
                                         .sound = "drawer",
                                         .object = "oc1",
                                         .item = kFile});
    add<Scanner>(context);
    add<FileView>(context);
    add<TornPaperView>(context);
    add<Clue>(context, kSparePaperView, steps.ipuzzle6);
}

void Views::addRecordsRoomViews(Context context) {
    add<Find>(context, kTypewriter, "obj6", kPaper, steps.puzzle6);
    add<Clue>(context, kClocks, "mc7.mc7a", steps.puzzle7);
    add<RecordsTerminal>(context);
    add<Find>(context, kShelf, "obj9", kBox, steps.puzzle9);
    add<Drawer>(context, Drawer::Details{.closeUp = kRecordsDrawer,
                                         .path = "mc10.mc10a",
                                         .step = steps.puzzle10,
                                         .slidOut = steps.puzzle52,
                                         .sound = "drawopen",
                                         .object = "obj10",
                                         .item = kClueFromDrawer});
    add<ExitLock>(context);
    add<Clue>(context, kPaperView, steps.ipuzzle3);
    add<BoxView>(context);
    add<CluePaperView>(context);
}

View* Views::onShow() const {
    // The panel's label is what ties the open panel to its view. If two views had the same label,
    // the one added first would win. The pointer returned stays owned by views_.
    for (const auto& view : views_) {
        if (panell.shows(view->label())) return view.get();
    }
    return nullptr;
}

void Views::wireHotspots(CloseUp first, CloseUp last) {
    // Both ends are included, and a range whose first lies after its last wires nothing. The
    // lambda copies the number, since the loop variable is gone by the time a press comes.
    for (int number = first; number <= last; ++number) {
        screen.gameMc().child("mov", number).onPress(*this, [this, number] { phitfun(CloseUp(number)); });
    }
}

void Views::phitfun(CloseUp closeUp) {
    hints.GlowVisFalseFun();
    sounds.playsound("panel");
    open(closeUp);
}

void Views::open(CloseUp closeUp) {
    // The panel has to be open before paneltweenend runs, because onShow asks it which label it
    // shows.
    panell.open(closeUp);
    panell.putFrameAround(panell.clip().child("n", closeUp));
    paneltweenend();
}

void Views::paneltweenend() {
    panell["but"].onPress(*this, &Views::closezoom);
    flags.hintnewvar = true;
    moviefun();
}

void Views::setUpInnerView() {
    // The frame goes around the panel's whole clip here, where open puts it around the numbered
    // clip inside.
    panell.putFrameAround(panell.clip());
    moviefun();
}

void Views::moviefun() {
    // A label that none of the views answers to leaves nothing to set up.
    if (View* view = onShow()) view->setUp();
}

void Views::closezoom() {
    // This comes before the closing sound is played, which it would otherwise cut off.
    sounds.stopSound();
    hints.GlowVisFalseFun();
    drag.deselect();
    panelcomplete();
    sounds.playsound(kCloseSound);
}

void Views::panelcomplete() {
    flags.hintnewvar = true;
    panell.close();
    rules.updatecheckFun();
}

}  // namespace brindlemark::level1
