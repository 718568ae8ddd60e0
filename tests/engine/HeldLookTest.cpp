// While the level holds its input for more than a moment, the HUD's and the toolbar's buttons look held.
#include "tests/engine/CellarTest.h"

namespace brindlemark {
namespace {

class HeldButtons : public CellarTest {
protected:
    /// How bright `clip` is drawn, its holders' darkening included.
    static float brightness(const Clip& clip) {
        float brightness = 1;
        for (const Clip* at = &clip; at; at = at->parent()) brightness *= at->brightness();
        return brightness;
    }
    /// Lets time pass until input is back, and returns how dark `clip` was drawn meanwhile.
    float darkestUntilInput(const Clip& clip) {
        float darkest = 1;
        t.waitUntil([&] {
            darkest = std::min(darkest, brightness(clip));
            return !locked();
        });
        return darkest;
    }
};

TEST_F(HeldButtons, OnlyALastingHoldDarkensThemAndInputBackRestoresThemAtOnce) {
    continueWith({{"invFrameHint", List{kKey, kCoin}}});
    Clip& hint = hud("hint_btn");

    // A drop's quick animation.
    t.drag(slotOf(kKey), clip("chest"));
    ASSERT_TRUE(locked());
    EXPECT_EQ(darkestUntilInput(hint), 1);
    t.advance(1s);
    EXPECT_EQ(brightness(hint), 1) << "nothing of that hold is left to darken them later";

    // The objectives panel holds input for seconds.
    level().tasks.complete(level().tasks.tasvar1);
    t.waitUntil([&] { return brightness(hint) == HeldLook::kBrightness; }, 500ms);
    EXPECT_TRUE(locked());
    EXPECT_EQ(brightness(hud("Menu")), HeldLook::kBrightness);
    for (const Clip* untouched : {&clip("winch"), &slotOf(kCoin)}) EXPECT_EQ(brightness(*untouched), 1);
    EXPECT_EQ(darkestUntilInput(hint), HeldLook::kBrightness);
    EXPECT_EQ(brightness(hint), 1) << "back with input, not after it";
}

// The alpha with which a button is dimmed of its own stays, under the held look and after it.
TEST_F(HeldButtons, TheHeldLookKeepsAButtonsOwnDimming) {
    const struct {
        const char* scene;
        std::function<Clip&()> button;
        float own;
    } cases[] = {
        {"main1",
         [this]() -> Clip& {
             tap("mov2");
             return hud("s_hint");
         },
         0.5f},
        {"zoom52",
         [this]() -> Clip& {
             level().screen.setClosecheck(false);
             return toolbar("downbtn");
         },
         0.3f},
    };
    for (const auto& [scene, button, own] : cases) {
        continueWith({{"labelname", scene}});
        Clip& dimmed = button();
        ASSERT_EQ(dimmed.alpha(), own) << scene;
        level().screen.holdForHint(HintHold::CardAnimation);
        t.advance(1s);
        EXPECT_EQ(brightness(dimmed), HeldLook::kBrightness) << scene;
        // A hold handed on within one event keeps the look; the last one's end restores it, and no time
        // passes.
        level().screen.releaseHint(HintHold::CardAnimation);
        level().screen.holdForHint(HintHold::DragDemonstration);
        t.advance();
        EXPECT_EQ(brightness(dimmed), HeldLook::kBrightness) << scene;
        level().screen.releaseHint(HintHold::DragDemonstration);
        t.advance();
        EXPECT_EQ(brightness(dimmed), 1) << scene;
        EXPECT_EQ(dimmed.alpha(), own) << scene;
        shell.leave();
    }
}

}  // namespace
}  // namespace brindlemark
