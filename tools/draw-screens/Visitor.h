// A player who is after pictures: a game of their own in one language, and short cuts to what is far off.
#pragma once

#include "tests/support/Level1Player.h"

namespace brindlemark {

class Visitor {
public:
    explicit Visitor(int chosenLanguage);

    TestGame game;
    Level1Player player{game};
    const int language;
    int page = 1;

    GameShell& shell() { return game.shell(); }

    /// Launches a saved game with these keys, up to the title.
    void launch(const Map& keys = {});
    /// Launches, and goes on to the first room of level 1 with the tutorial skipped.
    void enterStudy(const Map& keys = {});
    /// Makes the fake network give this answer to every request for a level.
    void answerDownloads(FakeAnswer answer);

    void tapControl(std::string_view name) { player.tap(player.control(name)); }
    /// Opens the level's menu, and taps that button of it.
    void tapInMenu(std::string_view name);
    void tapResult(std::string_view path) { game.platform().tap((*game.level().mcGameCong())[path]); }
    /// Shows an element of the level at a frame, whatever the rules say.
    void reveal(std::string_view path, const Frame& frame);
};

}  // namespace brindlemark
