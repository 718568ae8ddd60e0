// A change of language reaches every text, those of the symbols that the shell keeps between levels too.
#include <gmock/gmock.h>

#include "tests/support/Level1Player.h"

namespace brindlemark {
namespace {

class LanguageChange : public testing::Test {
protected:
    void choose(std::string_view name) {
        // Set before the taps, because the button's name is built from it and the later checks
        // compare against it. An unknown name throws here.
        language = languageNumber(name).value();
        game.advance(1s);
        game.tap("Lmc.languagepanel_mc1.l" + std::to_string(language));
        game.tap("Lmc.languagepanel_mc1.Titlecontinue");
        game.advance(3s);
    }

    void chooseAtTitle(std::string_view name) {
        game.tap("setting_mc1");
        game.advance(1s);
        game.tap("settingPanels.LangBtn");
        choose(name);
        game.tap("settingPanels.close_btn");
        game.advance(1s);
    }

    void tapInMenu(std::string_view button) {
        player.tap(player.control("Menu"));
        player.tap((*game.level().settingMc())[button]);
    }

    /// Checks the hidden ones as well, and returns how many there are.
    int checkTextsIn(const Clip& clip) {
        // Counts a text only if it has a key and no language of its own; the others have nothing
        // to follow when the language changes.
        int count = 0;
        for (const ClipPtr& child : clip.children()) count += checkTextsIn(*child);
        const auto* art = std::get_if<TextArt>(&clip.layout()->art);
        if (!art || art->key.empty() || art->language) return count;
        EXPECT_EQ(clip.textLanguage(), language) << clip.path();
        const std::string& words = art->catalogue->text(art->key, language);
        // Compares only up to the first placeholder, since what fills it is not known here: "Level
        // {0}" is checked as "Level ". Without a brace, find() gives npos and the whole text is
        // compared.
        EXPECT_THAT(clip.text(), testing::StartsWith(words.substr(0, words.find('{')))) << clip.path();
        return count + 1;
    }

    // The count must be above zero, or a walk that met no translated text would pass without
    // checking anything.
    void checkStage() { EXPECT_GT(checkTextsIn(game.platform().stage().root()), 0); }

    // Needs a level whose access card can still be tapped, and a language other than English, as
    // the card's name must differ from the English one.
    void checkLevel() {
        checkStage();
        EXPECT_GT(checkTextsIn(*game.level().mcGamePlayUI()), 0);
        EXPECT_GT(checkTextsIn(*game.level().settingMc()), 0);
        EXPECT_GT(checkTextsIn(player["puzzlebtn.puzzle_design"]), 0);

        player.tapItem(level1::kAccessCard);
        // The expected name is read straight from the level's package, so it does not depend on
        // the name plate being checked.
        const PackagePtr package = game.platform().loadPackage("NRandom_1", Code::Allowed);
        const std::string& name = package->catalogue->text("item.accessCard", language);
        EXPECT_NE(name, "Access card");
        EXPECT_EQ(player.control("txtobject_mc.txtObject").text(), name);
        player.tapItem(level1::kAccessCard);
    }

    // Declared before the player, which is built on it.
    TestGame game;
    Level1Player player{game};
    int language = kEnglish;
};

TEST_F(LanguageChange, ReachesEveryTextFromTheTitleAndFromInsideALevel) {
    game.launchToTitle();
    chooseAtTitle("german");
    checkStage();
    game.playLevel();
    player.skipTutorial();
    checkLevel();

    tapInMenu("language");
    choose("thailand");
    checkStage();
    player.tap("titilebtn.MtitileMc.btncontinue");
    checkLevel();

    tapInMenu("gHome_btn");
    game.advance(3s);
    chooseAtTitle("arabic");
    // The level was played before, so it opens in its room and has no instructions to go past.
    game.enterLevel();
    checkLevel();

    player.playToExit();
    checkStage();
    EXPECT_GT(checkTextsIn(*game.level().mcGameCong()), 0);
}

}  // namespace
}  // namespace brindlemark
