/*
 * Sets up a game that gets its content from the build folder, and leads it to the title, into
 * level 1 or into a menu by way of the test game and its player.
 */
#include "tools/draw-screens/Visitor.h"

#include "tests/support/Folders.h"

namespace brindlemark {

Visitor::Visitor(int chosenLanguage) : language(chosenLanguage) {
    game.platform().http().serveFolder(game.settings.server, buildFolder() + "/content");
}

void Visitor::launch(const Map& keys) {
    // The language keys are set last and on a copy, so they win over the caller's and leave the
    // caller's map alone.
    Map record = keys.copy();
    record.set("Language", std::string(languageInfo(language).name));
    record.set("Langstr", std::to_string(language));
    game.preset(record);
    game.launchToTitle();
}

void Visitor::enterStudy(const Map& keys) {
    launch(keys);
    game.playLevel();
    player.skipTutorial();
}

void Visitor::answerDownloads(FakeAnswer answer) {
    // Both addresses get the answer, so it holds whichever of them the game asks.
    for (const std::string& folder : {game.settings.srcUrl, game.settings.new_srcUrl})
        game.platform().http().route(folder, answer);
}

void Visitor::tapInMenu(std::string_view name) {
    tapControl("Menu");
    player.wait(1s);
    player.tap((*game.level().settingMc())[name]);
}

void Visitor::reveal(std::string_view path, const Frame& frame) {
    player[path].gotoAndStop(frame);
    player[path].show();
}

}  // namespace brindlemark
