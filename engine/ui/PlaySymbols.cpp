/*
 * Gives each symbol in a fixed table a script for its first frame, which wires buttons or fills in
 * prices, level numbers and language plates. `definePlaySymbols` registers one build hook per
 * table row; the hook attaches that row's set-up function to frame 1 of every instance the space
 * builds. The set-up functions keep no state of their own: they ask the shell through
 * `rootAccess()` at the moment they run, so the shell has to be named before the first instance
 * reaches that frame. The chest and the end transition also get scripts on later frames, for
 * sounds and for the move to the result.
 */
#include "engine/ui/PlaySymbols.h"

#include <utility>

#include "engine/contract/LevelContainer.h"
#include "engine/contract/LevelHost.h"
#include "engine/ui/CommonCode.h"
#include "platform/display/Stage.h"
#include "platform/package/SymbolSpace.h"

namespace brindlemark {
namespace {

using Handler = void (CommonCode::*)();
using Script = void (*)(Clip&, CommonCode&);

// The price tags. What help really costs is the shell's to decide.
constexpr const char* kRoomHintPrice = "5";
constexpr const char* kWalkthroughPrice = "-25";
constexpr const char* kPuzzleHintPrice = "-10";
constexpr const char* kPuzzleVideoPrice = "-20";
constexpr const char* kPuzzleSkipPrice = "-25";

constexpr int kHintTagPriced = 1;
constexpr int kHintTagFree = 2;

constexpr int kEnglishNamePlate = 2;
constexpr int kThaiNamePlate = 3;

// Frames of the chest's own timeline, in playing order. They have to move together with the
// artwork, since each sound is tied to its frame and not to a clock.
constexpr int kChestArrives = 2;
constexpr int kChestOpens = 26;
constexpr int kChestSpills = 29;
constexpr int kChestRests = 46;

constexpr int kTransitionPlays = 2;
constexpr int kTransitionEnds = 3;

// Looks up each name below `symbol` and makes a press call that member on `bridge`. The list takes
// only handlers without arguments; a button that has to pass one, as in the contact row, is wired
// with a lambda instead.
void wire(Clip& symbol, CommonCode& bridge, std::initializer_list<std::pair<const char*, Handler>> buttons) {
    for (const auto& [name, handler] : buttons) symbol[name].onPress(bridge, handler);
}

void setUpHud(Clip& hud, CommonCode& bridge) {
    wire(hud, bridge,
         {{"store", &CommonCode::gotostorefun},
          {"walk_btn", &CommonCode::gotowalkthrough},
          {"pause_btn", &CommonCode::pauseGame}});
    for (const char* shown : {"s_hint", "video_hint"}) hud[shown].show();
    hud["walk_btn.txt1"].setText(kWalkthroughPrice);
    hud["hint_coins.txt"].setText(kRoomHintPrice);
    // The walkthrough's tag is written whether or not help is free; only the room hint's coin tag
    // disappears.
    hud["hint_coins"].setVisible(!bridge.rootAccess().helpIsFree());
}

// Only `videobtn` gets a handler here. The skip and hint buttons just receive their price and its
// visibility.
void setUpToolbar(Clip& toolbar, CommonCode& bridge) {
    toolbar["videobtn"].onPress(bridge, &CommonCode::funpuzzlevideo);
    toolbar["skipbtn.txtP.txt1"].setText(kPuzzleSkipPrice);
    toolbar["videobtn.txtP.txt1"].setText(kPuzzleVideoPrice);
    toolbar["hint_btn.txt.txt"].setText(kPuzzleHintPrice);

    const bool priced = !bridge.rootAccess().helpIsFree();
    for (const char* tag : {"skipbtn.txtP", "videobtn.txtP", "hint_btn.txt"}) toolbar[tag].setVisible(priced);
    toolbar["hint_btn.ptxt"].hide();
    // The level shows this tag again by itself, so for free help it also goes to a frame with nothing on it.
    toolbar["hint_btn.txt"].gotoAndStop(priced ? kHintTagPriced : kHintTagFree);
}

void setUpMenu(Clip& menu, CommonCode& bridge) {
    // The `gHome_btn` and `gLevel_btn` rows look crossed but are right: `GotoLevels` leaves for
    // the title and `GotoHome` for level selection. Pairing them by name would swap the two
    // destinations.
    wire(menu, bridge,
         {{"cbtn", &CommonCode::outMenuClose},
          {"gHome_btn", &CommonCode::GotoLevels},
          {"gLevel_btn", &CommonCode::GotoHome},
          {"ResetBtn", &CommonCode::ResetGameFun},
          {"gskip_btn", &CommonCode::Mlevelskipfun},
          {"gbtnMute", &CommonCode::bgmutefun},
          {"gbtnMute1", &CommonCode::effectmutefun},
          {"Earn_btn", &CommonCode::gotostorefun},
          {"grate_btn", &CommonCode::funRateUs},
          {"gcontactbtn", &CommonCode::Contact},
          {"sharebtn", &CommonCode::gotoshareGame}});
    bridge.showSwitches(menu);
}

void setUpTitlePage(Clip& page, CommonCode& bridge) {
    bridge.rootAccess().eneryadded(page);
}

void setUpResultPanel(Clip& panel, CommonCode& bridge) {
    panel["gcontactbtn"].onPress(bridge, &CommonCode::Contact);
}

void setUpContactRow(Clip& row, CommonCode& bridge) {
    static constexpr std::pair<const char*, ContactLink> kLinks[] = {
        {"mailtarvo", ContactLink::Mail},         {"fbtarvo", ContactLink::SocialNetwork},
        {"instatarvo", ContactLink::PhotoSite},   {"tweettarvo", ContactLink::Microblog},
        {"watsapptarvo", ContactLink::Messenger},
    };
    for (const auto& [name, link] : kLinks) {
        // The init-capture gives every handler its own copy of `link`, while `bridge` is held by
        // reference and so must outlive the row.
        row[name].onClick(bridge, [&bridge, link = link] { bridge.rootAccess().openContactLink(link); });
    }
}

void setUpChest(Clip& chest, CommonCode& bridge) {
    // Runs when the chest comes to rest on frame 46, so the amount is asked for then and not when
    // the scripts are attached.
    const auto showAmount = [&] {
        chest.stop();
        chest["coina.ctxt"].setText(bridge.rootAccess().chestAmount());
    };
    chest.attachScripts(bridge, {{kChestArrives, [&] { bridge.swoothF(); }},
                                 {kChestOpens, [&] { bridge.sopenF(); }},
                                 {kChestSpills, [&] { bridge.cashfallF(); }},
                                 {kChestRests, showAmount}});
}

void setUpEndTransition(Clip& transition, CommonCode& bridge) {
    // The second frame holds a film, and lasts as long as that does.
    const auto playFilm = [&] {
        transition.stop();
        // The film is fetched on reaching frame 2, because it is that frame's child. The
        // transition stands still until the film's last frame calls `play()`, which carries it on
        // to frame 3.
        Clip& film = *transition.children().front();
        film.attachScripts(bridge, {{film.totalFrames(), [&] { transition.play(); }}});
    };
    const auto endLevel = [&] {
        transition.stop();
        LevelContainer* level = bridge.rootAccess().gamecontainer();
        // With no level hosted, the transition just stays stopped on its last scripted frame.
        if (!level) return;
        level->removel();
        level->goToResult();
    };
    transition.attachScripts(bridge, {{kTransitionPlays, playFilm}, {kTransitionEnds, endLevel}});
}

/// The first frame's plate serves every other language.
void chooseNamePlate(Clip& popup, CommonCode&) {
    // The two tests exclude each other, and a language that meets neither leaves the popup where
    // it is.
    const int language = popup.stage().language();
    if (language == kEnglish) popup.gotoAndStop(kEnglishNamePlate);
    if (language == languageNumber("thailand")) popup.gotoAndStop(kThaiNamePlate);
}

void writeHudLevelNumber(Clip& label, CommonCode& bridge) {
    label["ltxt"].setText(bridge.rootAccess().walkNO());
}

void writeResultLevelNumber(Clip& label, CommonCode& bridge) {
    label["txt"].setText(bridge.rootAccess().walkNO());
}

/// For a symbol that is one button.
template <Handler handler>
void wireItself(Clip& button, CommonCode& bridge) {
    // The handler is a template argument, so each instantiation is a plain function that fits the
    // `Script` pointer in the table, with nothing to capture.
    button.onPress(bridge, handler);
}

constexpr std::pair<const char*, Script> kFirstFrameScripts[] = {
    {"MfGamePlayUI", setUpHud},
    {"puzzle_design", setUpToolbar},
    {"setting_mc", setUpMenu},
    {"MtitileMc", setUpTitlePage},
    {"MfgameCong", setUpResultPanel},
    {"level_comp1", setUpEndTransition},
    {"invtweenbox", chooseNamePlate},
    {"Symbol27copy2_59", chooseNamePlate},
    {"Symbol55copy_33", writeHudLevelNumber},
    {"Symbol1copy5_28", writeResultLevelNumber},
    {"Symbol23_101", setUpContactRow},
    {"Symbol1copy13_153", setUpChest},
    {"Symbol1copy4_21", wireItself<&CommonCode::langbtnfun>},
    {"Symbol20_209", wireItself<&CommonCode::GotoLevels>},
    {"Symbol21copy_128", wireItself<&CommonCode::gotoshareGame>},
    {"Symbol7_130", wireItself<&CommonCode::gotostorefun>},
};

}  // namespace

void definePlaySymbols(SymbolSpace& space, CommonCode& bridge) {
    for (const auto& [symbol, script] : kFirstFrameScripts) {
        // `run` is copied into both lambdas, since the loop variable is gone by the time a symbol
        // is built. The inner one refers to the very clip it is attached to.
        space.define(symbol, [&bridge, run = script](Clip& clip) {
            clip.attachScripts(bridge, {{1, [&bridge, &clip, run] { run(clip, bridge); }}});
        });
    }
}

}  // namespace brindlemark
