/*
 * Lets the player pick a language and puts each pick into effect at once. Entering attaches the
 * chooser and wires its buttons; a tap stores the language, writes the file, tells the stage and
 * redraws the marks from the stored value. The continue button then leads back to a waiting level
 * or to the title.
 */
#include "shell/LanguageScreen.h"

#include <cmath>

#include "levelroad/HostedLevel.h"
#include "platform/Platform.h"
#include "platform/display/Stage.h"
#include "services/CloudSave.h"
#include "shell/Decimal.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/Symbols.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

// The two frames of a language button; markChoice() stops each button on one of them.
enum LanguageButton { kUnchosen = 1, kChosen = 2 };

// Names both the symbol to build and the child that chooser() looks up under Lmc.
constexpr std::string_view kChooser = "languagepanel_mc1";

/// The button of the player's choice: the first before any, and also for a choice that names no button.
int chosenButton(std::string_view choice) {
    // With 25 languages a stored 7 gives button 7, while 0, 26 or 2.5 gives button 1. The range is
    // tested before the cast, because converting a double that does not fit an int is undefined.
    const auto number = readDecimal(choice);
    const bool named = number && *number >= 1 && *number <= kLanguageCount && *number == std::floor(*number);
    return named ? static_cast<int>(*number) : 1;
}

}  // namespace

// Of use only after enter() has put the chooser under Lmc.
Clip& LanguageScreen::chooser() const {
    return use_.timeline["Lmc"][kChooser];
}

void LanguageScreen::enter() {
    use_.timeline["rewardPanel"].hide();
    use_.saved.LangPanelSaw.set(true);

    // The chooser must be attached before the wiring below, which looks it up by name.
    use_.timeline["Lmc"].addChild(use_.symbols.getClass(kChooser));
    chooser()["Titlecontinue"].onPress(*this, &LanguageScreen::Titlecontinuefun1);
    LanguageSelect();
}

void LanguageScreen::LanguageSelect() {
    // Buttons l1, l2 and so on carry the language number itself, counted from 1. Each handler
    // copies its number, since the loop variable is gone when the tap comes.
    for (int language = 1; language <= kLanguageCount; ++language) {
        chooser().child("l", language).onClick(*this, [this, language] { selectLanguageFun(language); });
    }
    markChoice();
}

void LanguageScreen::selectLanguageFun(int language) {
    SavedState& saved = use_.saved;
    saved.Language.set(std::string(languageInfo(language).name));
    // Langstr is the value that markChoice() reads back, so it has to be set before the marks are
    // redrawn.
    saved.Langstr.setStoredAs(std::to_string(language), language);
    saved.str3.set(language);
    // A player may leave the game from this screen, and the choice is not to be lost then.
    saved.MainStorage();
    use_.platform.stage.setLanguage(language);
    use_.sounds.btnSoundFun();
    markChoice();
}

// Sets every button from the saved choice, so exactly one is marked, on entry as well as after a
// tap.
void LanguageScreen::markChoice() {
    const int chosen = chosenButton(use_.saved.Langstr.get());
    for (int language = 1; language <= kLanguageCount; ++language) {
        chooser().child("l", language).gotoAndStop(language == chosen ? kChosen : kUnchosen);
    }
}

void LanguageScreen::Titlecontinuefun1() {
    use_.sounds.ClickSound();
    if (use_.hostedLevel.gamecontainer()) {
        use_.hostedLevel.returnFromLanguageScreen();
    } else {
        use_.timeline.goTo(ShellState::Title);
    }
    // Runs on both ways out, so several taps on languages lead to a single request here.
    use_.cloudSave.CheckNetBeforeSave();
}

}  // namespace brindlemark
