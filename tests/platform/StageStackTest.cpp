// The device's dialogs above the game, and the test helpers that everything else relies on.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "tests/support/TestPlatform.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;

// Clips on both stages write to the one log, so its order shows which stage got each event. The
// handlers keep their own copy of the name, which outlives the caller's string.
class TwoStages : public testing::Test, public Owner {
protected:
    Clip& place(Stage& stage, const std::string& name, Rect box) {
        Clip& clip = stage.root().addChild(Clip::create(
            stage, std::make_shared<const Layout>(Layout{
                       .name = name, .pose = {.x = box.x, .y = box.y}, .art = AreaArt{box.w, box.h}})));
        clip.onPress(*this, [this, name] { log.push_back("press " + name); });
        clip.on(Event::Release, *this, [this, name] { log.push_back("release " + name); });
        return clip;
    }

    TestPlatform device;
    std::vector<std::string> log;
};

TEST_F(TwoStages, ADialogTakesThePointerWhereItIsHitButNotInTheMiddleOfAPress) {
    place(device.stage(), "room", kStageRect);
    device.press(Point{50, 50});
    // The dialog arrives between press and release, yet the release still goes to the room that
    // took the press.
    place(device.stages().dialogs(), "dialog", {0, 0, 100, 100});
    device.release({50, 50});
    device.tap(Point{50, 50});
    // The drag starts on the dialog and ends outside its 100 by 100 box, so the log gets a press
    // with no release. The tap at 500 then falls through to the room.
    device.drag(Point{50, 50}, Point{500, 500});
    device.tap(Point{500, 500});
    EXPECT_THAT(log, ElementsAre("press room", "release room", "press dialog", "release dialog",
                                 "press dialog", "press room", "release room"));
}

TEST_F(TwoStages, ATapFindsTheUncoveredPartOfAClipAndFailsWhenThereIsNone) {
    Clip& button = place(device.stage(), "button", {100, 100, 100, 100});
    Clip& cover = place(device.stages().dialogs(), "cover", {100, 100, 80, 100});
    // The cover spans x 100 to 180 and the button 100 to 200, so a strip 20 wide is left to tap.
    device.tap(button);
    EXPECT_THAT(log, ElementsAre("press button", "release button"));

    button.setX(80);
    cover.setScale(2);
    // The button now spans x 80 to 180, and the doubled cover spans 60 to 220 and y 100 to 300, so
    // no part of the button is left.
    cover.setX(60);
    EXPECT_NONFATAL_FAILURE(device.tap(button), "goes to stage.cover");
    cover.hide();
    EXPECT_NONFATAL_FAILURE(device.tap(cover), "hidden");
    button.setX(1280);
    EXPECT_FALSE(device.canTap(button));
    // An error raised inside a dispatched callback reaches the test as a failure and does not
    // escape from dispatch.
    EXPECT_NONFATAL_FAILURE(device.loop().dispatch([&] { button["nothing"].show(); }), "absorbed");
}

}  // namespace
}  // namespace brindlemark
