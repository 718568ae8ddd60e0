/*
 * Builds the engine's components and takes one level through the labels of its clip, whose frame
 * scripts do the work. Two lifetimes matter: life_ owns those scripts until retire, while the
 * object itself, as an owner, is released whenever a title, game or result label is reached. The
 * game label sets the components up, attaches input and enters the saved scene; entering a scene
 * records it as the new place. removel and resumePlay suspend and restore input and the clock
 * within one stretch of play.
 */
#include "engine/NRgamecontainer1.h"

#include "engine/course/StandaloneHost.h"
#include "platform/Platform.h"
#include "platform/package/PackageLoader.h"

namespace brindlemark {

using namespace levelState;

// A component may be handed neighbours that are not built yet: it only keeps the references.
NRgamecontainer1::NRgamecontainer1(const LevelSite& site)
    : site_(site),
      levelRecord(shell),
      screen(site.gameMc, shell),
      sounds(site.platform.audio, shell),
      panell(*this, {screen, *this}),
      progress({screen, levelRecord, *this}),
      strip(*this, {screen, levelRecord, flags, itemHint_, *this, tables_, site.symbols}),
      drag(*this, {screen, flags, panell, strip, hints, gate, itemHint_, *this, tables_}),
      uses(*this, {screen, sounds, progress, strip, drag, hints}),
      flight(*this, {screen, levelRecord, flags, sounds, progress, strip, *this}),
      pickUps(*this, {screen, levelRecord, sounds, flight, hints}),
      taps(*this, {screen, flags, sounds, progress, hints}),
      lock(*this, {screen, flags, sounds, progress, messages, hints, card, *this}),
      messages(*this, screen),
      story(*this, {screen, sounds, hints, tasks, *this, tables_}),
      tasks(*this, {screen, shell, levelRecord, flags, sounds, progress, hints, finish, *this}),
      tutorial(*this, {screen, levelRecord, flags, sounds, hints, gate, tasks, *this}),
      gate(*this, {screen, shell, levelRecord, flags, sounds, panell, hints, tutorial, *this, tables_}),
      hints({screen, shell, flags, sounds, panell, strip, messages, card, itemHint_, *this, tables_}),
      card(*this, {screen, shell, tutorial, *this, tables_}),
      toolbar(*this, {screen, shell, sounds, hints, itemHint_, *this}),
      menu(*this, {*this, screen, flags, sounds, hints, itemHint_, tutorial}),
      stock(*this, {screen, shell, flags, sounds, panell, hints, card, itemHint_, *this}),
      finish(*this, {*this, screen, shell, levelRecord, sounds, tasks}),
      itemHint_(*this, {screen, flags, sounds, strip, gate}),
      router_(*this,
              {screen, flags, sounds, panell, strip, hints, gate, card, itemHint_, toolbar, *this, tables_}),
      clock_(*this, {screen, levelRecord, flags, sounds, panell, menu, tutorial}),
      pages_(*this, {screen, shell, levelRecord, sounds}),
      currentlabel_(levelRecord, "labelname") {
    // gameMc() asks screen for the clip, so this has to wait until the members are built.
    addFrameScriptsToLabels();
}

NRgamecontainer1::~NRgamecontainer1() = default;

void NRgamecontainer1::addFrameScriptsToLabels() {
    // endPlay goes first: after the handler, it would release what the handler had just
    // registered.
    const auto afterPlay = [this](Action handler) {
        return [this, handler] {
            endPlay();
            handler();
        };
    };
    gameMc().attachScripts(life_, {
                                      {kEmpty, [this] { emptyHandler(); }},
                                      {kStart, afterPlay([this] { pages_.startHandler(); })},
                                      {kInst, afterPlay([this] { pages_.instHandler(); })},
                                      {kGame, afterPlay([this] { gameHandler(); })},
                                      {kCong, afterPlay([this] { finish.congHandler(); })},
                                      {"reset", [this] { resetHandler(); }},
                                  });
}

void NRgamecontainer1::define(LevelTables tables) {
    tables_ = std::move(tables);
    // Each script keeps a reference to its row, so the tables must already be in tables_ here, and
    // the scenes must not change afterwards.
    for (const LevelTables::Scene& scene : tables_.scenes) {
        gameMc().attachScripts(life_, {{scene.label, [this, &scene] { enterScene(scene); }}});
    }
}

void NRgamecontainer1::getAccess(LevelHost& host, LevelBridge& objCommon, int level) {
    shell.connect(host, objCommon, level);
    // This label's script goes on to the start page, whose component works with the shell, so the
    // connection comes first.
    screen.goTo(kEmpty);
}

void NRgamecontainer1::runAlone(int level, LibrarySetUp setUp) {
    const auto sndgraphicsLoaded = [this, level, setUp](PackagePtr library) {
        standalone_ = std::make_unique<StandaloneHost>(life_, site_.platform, *this, site_.symbols,
                                                       std::move(library), level);
        // standalone_ must be set by now: it is the host passed here, and isMobilePlatform tests
        // it.
        getAccess(*standalone_, setUp(standalone_->library(), *standalone_), level);
    };
    // A failed load is ignored: getAccess is not called, and the clip stays where it is.
    site_.platform.packages.load(
        life_, {.name = "RandomUI", .onComplete = sndgraphicsLoaded, .onFailure = [](const std::string&) {}});
}

void NRgamecontainer1::retire() {
    // This ends the frame scripts of labels and scenes; the second release ends the current
    // stretch of play.
    life_.release();
    release();
}

void NRgamecontainer1::endPlay() {
    release();
    flags = {};
    screen.enabletrue();
    screen.releaseHints();
}

void NRgamecontainer1::gameHandler() {
    screen.assemble();
    if (isMobilePlatform()) screen.hidePrices();
    // The set-up comes before startgame, because entering a scene there runs level code that may
    // use these components.
    hints.setUp();
    itemHint_.setUp();
    gate.setUp();
    card.hintfuncom();
    drag.setUp();
    flight.setUp();
    tasks.setUp();
    toolbar.setUp();
    menu.setUp();
    stock.setUp();
    finish.setUp();
    startgame();
    // startgame may already have gone to the result, which leaves no play for the tutorial to
    // restore.
    if (inPlay()) tutorial.restore();
}

void NRgamecontainer1::startgame() {
    sounds.gamesound();
    clock_.interaction();
    strip.hideinventary();
    attachInput();
    screen.goTo(savedScene());
    applyItemStartRules();
    progress.NProgresscheck1();
    // Asked only after the item start rules, so the level can decide by the items as they now
    // stand.
    if (const std::string_view scene = startRedirection(); !scene.empty()) screen.goTo(scene);
    // From this step on the tasks are over, so the result is shown and no tick is resumed.
    if (tasks.tasvar2 >= Objectives::kAcknowledged) return finish.goToResult();
    tasks.resumeTick();
}

void NRgamecontainer1::attachInput() {
    drag.attach();
    router_.attach();
}

// A recorded label that no scene has leads to "main1". The view refers to the table or to a
// constant, not to currentlabel_, which enterScene overwrites.
std::string_view NRgamecontainer1::savedScene() const {
    const LevelTables::Scene* scene = tables_.scene(currentlabel_.get());
    return scene ? std::string_view(scene->label) : kFirstRoom;
}

void NRgamecontainer1::enterScene(const LevelTables::Scene& scene) {
    // Recorded before the handler runs: should the handler go to another scene, the later label is
    // the one kept.
    currentlabel_ = scene.label;
    levelRecord.markSaved();
    messages.hide();
    panell.close();
    // "main2" passes this test; a puzzle screen such as "zoom12" goes straight to its handler.
    if (isRoom(scene.label)) {
        inerwindowfun();
        screen.showRoomControls();
    }
    scene.handler();
}

// Nothing is released here, so the stretch of play survives and resumePlay can attach input again.
void NRgamecontainer1::removel() {
    sounds.stopAll();
    clock_.stop();
    screen.pointer().leave();  // cuts any drag short, the level's own too
    drag.detach();
    router_.detach();
    if (const ClipPtr& pauseMc = screen.symbols().pauseMc) pauseMc->gotoAndStop(1);
}

void NRgamecontainer1::resumePlay() {
    if (!inPlay()) return;
    attachInput();
    // The clock stays stopped while the end is running or due, so that time is not counted as
    // play.
    if (!finish.isUnderWay() && !finish.endIsDue()) clock_.start();
    finish.uncovered();
}

void NRgamecontainer1::goToResult() {
    finish.goToResult();
}

void NRgamecontainer1::uncovered() {
    if (inPlay()) finish.uncovered();
}

// A popup of the shell that closes over the puzzle screen "zoom12" wires that screen's card again.
void NRgamecontainer1::SupFun() {
    if (isAt("zoom12")) card.hintfuncom();
}

void NRgamecontainer1::armHintButton() {
    // Outside play the gate and the card are not armed.
    if (!inPlay()) return;
    gate.armHintButton();
    gameMc()["mcHintContainer.but"].onPress(card, [this] {
        sounds.playsound(kCloseSound);
        card.close();
    });
}

void NRgamecontainer1::funActionTaskCompleted() {
    if (inPlay()) tasks.funActionTaskCompleted();
}

}  // namespace brindlemark
