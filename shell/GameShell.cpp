/*
 * Ties four screens to the timeline states that enter them, then begins the start-up; the hooks
 * come first so that no state is entered without its screen.
 */
#include "shell/GameShell.h"

namespace brindlemark {

void GameShell::start() {
    timeline.onEnter(ShellState::Title, [this] { titleScreen.enter(); });
    timeline.onEnter(ShellState::GamePage, [this] { loadingPage.enter(); });
    timeline.onEnter(ShellState::SelectionLevel, [this] { levelSelection.enter(); });
    timeline.onEnter(ShellState::LangBg, [this] { languageScreen.enter(); });
    startUp.begin();
}

}  // namespace brindlemark
