// The real program under a real X server, played with that server's mouse.
#include "levels/level1/Items.h"
#include "tests/support/LevelPlayer.h"
#include "tests/window/TwinnedGame.h"

namespace brindlemark {
namespace {

// Plays the window and its twin together. The helpers pass functions rather than clips, because
// the game lets the twin's time run on before it looks, and the clip may appear or change
// meanwhile. A function that gives null then ends the test with an error.
class RealWindow : public testing::Test {
protected:
    bool hostsLevel() { return twin.shell().hostedLevel.gamecontainer() != nullptr; }

    void answerDialog(std::string_view symbol, std::string_view button) {
        game.click([&]() -> const Clip* {
            // Only the topmost dialog counts, and only if it is the one expected.
            const auto& open = twin.stages().dialogs().root().children();
            return !open.empty() && open.back()->layout()->symbol == symbol ? open.back()->find(button)
                                                                            : nullptr;
        });
    }
    void clickInShell(std::string_view path) {
        game.click([&] { return twin.shell().timeline.root().find(path); });
    }
    void clickInLevel(std::string_view path) {
        game.click([&] { return hostsLevel() ? twin.level().gameMc().find(path) : nullptr; });
    }
    void seeInStrip(int item) {
        game.see([&] { return hostsLevel() ? LevelPlayer(twin).slotOf(item) : nullptr; });
    }

    TwinnedGame game;
    // Refers into `game`, which therefore has to be declared first.
    TestGame& twin = game.twin();
};

TEST_F(RealWindow, AFirstLaunchLeadsToAPickUpThatOutlivesAKillAndAClosing) {
    game.launch();
    answerDialog("pushPrompt", "accept");
    answerDialog("consentForm", "accept");
    for (const char* button : {"Lmc.languagepanel_mc1.Titlecontinue", "beginner_pop.beginer",
                               "Daily_Gift.btnClose", "Daily_Gift.exit_pop.exit_btn", "start_mc"}) {
        clickInShell(button);
    }
    clickInLevel("imc.instUI.nxtbtn");
    while (!twin.level().tutostart1()) clickInLevel("tutorial.btnclose");
    for (const char* thing : {"tutorial.skip", "tutorial.yesbtn", "mov3", "panell.n3.mc3.mc3a.obj2"})
        clickInLevel(thing);
    seeInStrip(level1::kTornPaper);
    // Killed as soon as the paper is seen in the strip, so the pick-up must be stored by then and
    // not only on closing. The next launches go straight to the start button, without the dialogs
    // and gifts of the first.
    game.kill();

    game.launch();
    clickInShell("start_mc");
    seeInStrip(level1::kTornPaper);
    ASSERT_TRUE(game.close());

    game.launch();
    clickInShell("start_mc");
    seeInStrip(level1::kTornPaper);
    EXPECT_TRUE(game.close());
}

}  // namespace
}  // namespace brindlemark
