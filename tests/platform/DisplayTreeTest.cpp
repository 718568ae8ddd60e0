// The rules of the display tree, on layouts built by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display/DrawList.h"
#include "platform/display/Scrollbar.h"
#include "platform/display/Stage.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A 24th of a second, rounded up to a whole microsecond, so that 24 of them add up to 1,000,008 us
// and cover a tween of one second.
constexpr Time kFrame = 41'667us;

// The corner of the box goes into the pose and its size into the art, so the plate's own
// coordinates start at 0, 0.
Layout plate(std::string name, Rect box) {
    return {
        .name = std::move(name), .pose = {.x = box.x, .y = box.y}, .art = PlateArt{.w = box.w, .h = box.h}};
}

// The fixture is itself the Owner under which most tests register listeners, timers and tweens.
// Errors that the loop reports are collected, and the destructor demands that none are left, so a
// test that provokes errors has to take them out of `errors` first.
class DisplayTree : public testing::Test, public Owner {
public:
    // A member function rather than a lambda, so that a test can name the same handler again when
    // it adds it twice or takes it off.
    void pressed() { log.push_back("pressed"); }

protected:
    ~DisplayTree() override { EXPECT_THAT(errors, IsEmpty()); }

    Clip& place(Layout layout, SymbolSetups setups = {}) {
        return stage.root().addChild(Clip::create(stage, std::make_shared<const Layout>(std::move(layout)),
                                                  std::make_shared<const SymbolSetups>(std::move(setups))));
    }
    Action note(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }
    // Moves the loop's own clock forward from where it stands, so durations in the tests add up.
    void wait(Time time) { loop.advanceTo(loop.now() + time); }
    void tap(Point point) {
        stage.pointer().press(point);
        stage.pointer().release(point);
    }
    std::string targetAt(Point point) {
        const Clip* target = stage.pointer().targetAt(point);
        return target ? target->name() : "nothing";
    }
    DrawList drawing() {
        DrawList list;
        appendDrawing(stage, list);
        return list;
    }

    // The order of these members matters. The loop's handler writes to `errors` and the stage uses
    // the loop, and as members are destroyed in reverse, the stage goes first, then the loop, then
    // the vectors.
    std::vector<std::string> log, errors;
    EventLoop loop{[this](const std::string& message) { errors.push_back(message); }};
    Stage stage{loop};
};

TEST_F(DisplayTree, AChildKeepsItsStateWithinItsSpanAndIsBuiltAfreshInItsPlace) {
    Clip& clip = place(
        {.name = "clip", .children = {{.name = "door", .from = 2, .to = 3}, {.name = "light"}}, .frames = 4});
    // The clip starts on frame 1, which is before the door's span of frames 2 to 3.
    EXPECT_EQ(clip.find("door"), nullptr);

    clip.gotoAndStop(2);
    clip["door"].hide();
    clip.gotoAndStop(3);
    EXPECT_FALSE(clip["door"].visible());

    // Frame 4 lies outside the span, so the door is dropped there. Going back builds a new one
    // that knows nothing of the earlier hide().
    clip.gotoAndStop(4);
    clip.gotoAndStop(3);
    EXPECT_TRUE(clip["door"].visible());
    // The new door takes its layout position below the light, although the light has been there
    // longer.
    EXPECT_EQ(clip.children().front()->name(), "door");
}

TEST_F(DisplayTree, AJumpRunsSetUpsAndThenScriptsBeforeItReturns) {
    Clip& clip = place({.name = "clip",
                        .children = {{.name = "dial", .from = 5, .symbol = "Dial"}},
                        .frames = 9,
                        .labels = {{"a1", 1}, {"a2", 5}, {"a3", 9}}},
                       {{"Dial", [&](Clip& dial) { log.push_back(dial.path()); }}});
    const auto passOn = [&] {
        log.push_back("a2");
        clip.gotoAndStop("a3");
    };
    // The clip already stands on a1, so attaching runs that script at once, and the whole chain of
    // jumps is over before the call returns. On a2 the dial is built and set up first, which is
    // why its path is logged ahead of the frame's script.
    clip.attachScripts(*this, {{"a1", [&] { clip.gotoAndStop("a2"); }}, {"a2", passOn}, {"a3", note("a3")}});
    EXPECT_THAT(log, ElementsAre("stage.clip.dial", "a2", "a3"));

    clip.gotoAndStop("a3");
    EXPECT_EQ(log.size(), 3u) << "a jump to the frame on show runs nothing";
}

TEST_F(DisplayTree, PlayingPassesCuesMovesKeysAndLetsTheLoopSleepAtItsStop) {
    // From 0 on frame 1 to 80 on frame 5 makes 20 for each frame, so two frames of playing lead to
    // frame 3 and y = 40.
    const Track slide{&Pose::y, {{1, 0}, {5, 80}}};
    Clip& clip = place({.name = "drawer",
                        .children = {{.name = "front", .tracks = {slide}}},
                        .frames = 9,
                        .labels = {{"a1", 1}, {"s1", 2}},
                        .stops = {5}});
    clip.attachScripts(*this, {{"a1", note("a1")}, {"s1", note("s1")}});
    clip.gotoAndPlay("a1");

    wait(2 * kFrame);
    EXPECT_THAT(log, ElementsAre("a1", "s1"));
    // Frame 3 has no label of its own, so the clip still reports the last one that it passed.
    EXPECT_EQ(clip.currentLabel(), "s1");
    EXPECT_FLOAT_EQ(clip["front"].y(), 40);

    wait(1s);
    EXPECT_EQ(clip.currentFrame(), 5);
    // With the playhead at its stop nothing remains scheduled, so an idle stage doesn't wake the
    // loop.
    EXPECT_FALSE(loop.nextDue());
}

TEST_F(DisplayTree, APressGoesToTheInnermostNamedElementThatTakesInput) {
    Layout button{
        .name = "button", .button = ButtonKind::Sinking, .children = {plate("face", {100, 0, 50, 50})}};
    Layout window{
        .name = "window", .mask = Rect{200, 0, 20, 50}, .children = {plate("slot", {200, 0, 50, 50})}};
    Layout glare = plate("glare", {0, 0, 400, 50});
    // The glare lies on top of everything else, but without input it must let each press through
    // to what is below.
    glare.input = false;
    Clip& room = place({.name = "room",
                        .children = {plate("", {0, 0, 400, 50}),
                                     {.children = {plate("spot", {0, 0, 50, 50})}},
                                     button,
                                     window,
                                     glare}});
    // An element with alpha 0 still takes presses. Only hide(), further down, removes it as a
    // target.
    room["spot"].setAlpha(0);

    // The spot's parent has no name but is no obstacle on the way to the spot. The unnamed plate
    // at 70 can't be a target itself, so its parent, the room, is.
    EXPECT_EQ(targetAt({10, 10}), "spot");
    EXPECT_EQ(targetAt({70, 10}), "room");
    // A button takes the press for itself and never gives it to its face, named or not.
    EXPECT_EQ(targetAt({110, 10}), "button");
    EXPECT_EQ(targetAt({210, 10}), "slot");
    // The slot reaches to x = 250, but the window's mask ends at 220, so 230 misses it and falls
    // to the room.
    EXPECT_EQ(targetAt({230, 10}), "room");
    room["spot"].hide();
    EXPECT_EQ(targetAt({10, 10}), "room");
    // Turning off the input of a parent turns it off for everything inside as well.
    room.setInput(false);
    EXPECT_EQ(targetAt({10, 10}), "nothing");
}

TEST_F(DisplayTree, APressStillBubblesFromAnElementThatItsHandlerRemoved) {
    Clip& room = place({.name = "room", .children = {plate("key", {0, 0, 50, 50})}});
    const std::weak_ptr<Clip> key = room["key"].shared();
    // The handler takes its own element out of the tree while the press is being delivered. The
    // room must still hear of it, and with the right target, so the element has to live until the
    // bubbling ends.
    room["key"].onPress(*this, [](const PointerEvent& press) { press.listener.removeFromParent(); });
    room.onPress(*this, [&](const PointerEvent& press) { log.push_back(press.target.name()); });

    tap({10, 10});
    EXPECT_THAT(log, ElementsAre("key"));
    // Once the press is over nothing may hold on to the removed element.
    EXPECT_TRUE(key.expired());
}

TEST_F(DisplayTree, AListenerAddedTwiceIsKeptOnceAndAClickNeedsBothEnds) {
    Clip& button = place(plate("button", {0, 0, 50, 50}));
    for (int time = 0; time < 2; ++time) {
        button.onPress(*this, &DisplayTree::pressed);
        // Both rounds of the loop pass the same lambda expression, hence one type, and it counts
        // as the same listener just as the member function does.
        button.onClick(*this, [&] { log.push_back("clicked"); });
    }
    tap({10, 10});
    EXPECT_THAT(log, ElementsAre("pressed", "clicked"));

    button.off(Event::Press, *this, &DisplayTree::pressed);
    stage.pointer().press({10, 10});
    // The release lands outside the button, so no click follows, and the press listener was taken
    // off before, so the log stays at two entries.
    stage.pointer().release({90, 90});
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DisplayTree, EverythingEndsWithItsOwnerOrThatOwnersParent) {
    Clip& clip = place({.name = "clip", .children = {plate("", {0, 0, 50, 50})}, .frames = 2});
    Owner level;
    // `part` is a child of `level`. Each registration below belongs to `part`, while only `level`
    // is released.
    Owner part(level);
    clip.onPress(part, note("press"));
    clip.attachScripts(part, {{2, note("script")}});
    loop.every(part, 100ms, note("timer"));
    stage.tweens().to(part, clip, {.x = 500, .time = 1s}, note("tween"));

    level.release();
    tap({10, 10});
    clip.gotoAndStop(2);
    wait(2s);
    EXPECT_THAT(log, IsEmpty());
    // The tween would have ended at 500 well within the two seconds. It must stop without moving
    // the clip to its goal.
    EXPECT_EQ(clip.x(), 0);
}

TEST_F(DisplayTree, TheFrameRateHoldsTweensButNotTimersOrDrawing) {
    Clip& panel = place(plate("panel", {0, 0, 50, 50}));
    stage.tweens().to(*this, panel, {.x = 884, .time = 1s}, note("arrived"));
    loop.after(*this, 2s, note("timer"));
    // At 0.01 frames a second the next frame is 100 s away, so no frame falls into the five
    // seconds waited below, while the timer, which runs on the loop's clock, still fires.
    stage.setFrameRate(0.01);
    // Clears the mark that placing the panel may have left, so that the checks below see only what
    // happens later.
    stage.takeInvalid();

    wait(5s);
    EXPECT_THAT(log, ElementsAre("timer"));
    EXPECT_FALSE(stage.takeInvalid());
    panel.setY(5);
    EXPECT_TRUE(stage.takeInvalid());

    stage.setFrameRate(kNormalFrameRate);
    // Back at the normal rate, 24 frames are enough for the one second of the tween, which had not
    // moved on while frames were held.
    wait(24 * kFrame);
    EXPECT_THAT(log, ElementsAre("timer", "arrived"));
    EXPECT_EQ(panel.x(), 884);
}

TEST_F(DisplayTree, ALaterTweenTakesOverAndBothReport) {
    Clip& panel = place(plate("panel", {0, 0, 50, 50}));
    stage.tweens().to(*this, panel, {.x = 100, .time = 2s}, note("slow"));
    stage.tweens().to(*this, panel, {.x = -40, .time = 1s}, note("fast"));
    wait(3s);
    // The slow tween lasts a second longer than the fast one, but it lost x to it and must not
    // pull the panel on to 100. Its note still arrives, at its own time, and so comes second.
    EXPECT_EQ(panel.x(), -40);
    EXPECT_THAT(log, ElementsAre("fast", "slow"));
}

TEST_F(DisplayTree, AMissingNameIsAnErrorThatNamesThePathAndEndsOnlyItsEvent) {
    Clip& clip = place({.name = "panel"});
    // Each step is posted by itself, as an error ends only the event that raised it. In a single
    // event the first missing name would keep the others from running.
    loop.post(*this, [&] { clip["n2.lock1"].hide(); });
    loop.post(*this, [&] { clip.gotoAndStop("a7"); });
    loop.post(*this, note("goes on"));
    wait(1ms);
    // The exchange empties `errors` as well as reading it, or the fixture's destructor would fail
    // the test.
    EXPECT_THAT(std::exchange(errors, {}),
                ElementsAre(HasSubstr("\"n2.lock1\" in stage.panel"), HasSubstr("\"a7\" in stage.panel")));
    EXPECT_THAT(log, ElementsAre("goes on"));
}

TEST_F(DisplayTree, ALocalisedTextFollowsTheStageAndFallsBackToEnglish) {
    const int german = *languageNumber("german");
    auto catalogue = std::make_shared<Catalogue>();
    catalogue->set("coins", kEnglish, "{count} coins");
    catalogue->set("coins", german, "{count} Münzen");
    Clip& text = place({.name = "txt", .art = TextArt{.key = "coins", .catalogue = catalogue}});
    text.setValue("count", 5);

    // Languages are the frame labels of a text, so a single text can be sent to one without the
    // stage changing its language.
    text.gotoAndStop("german");
    EXPECT_EQ(text.text(), "5 Münzen");
    stage.setLanguage(*languageNumber("korean"));
    EXPECT_EQ(text.currentLabel(), "korean");
    // The catalogue has no Korean entry, so the English one is used, still with the count that was
    // set before the change.
    EXPECT_EQ(text.text(), "5 coins");
    stage.setLanguage(german);
    EXPECT_EQ(drawing().at(0).text, "5 Münzen");
}

TEST_F(DisplayTree, AnElementHandsItsAlphaAndDarknessDownAndATweenMovesBoth) {
    Layout button = plate("button", {0, 0, 20, 20});
    button.pose.alpha = 0.5f;
    Clip& holder = place({.children = {button}});
    stage.tweens().to(*this, holder, {.alpha = 0.5f, .brightness = 0.4f, .time = 1s});
    wait(2s);
    // Alpha is multiplied on the way down, 0.5 * 0.5 = 0.25, and the child, which has no darkness
    // of its own, gets the holder's 0.4.
    EXPECT_FLOAT_EQ(drawing().at(0).alpha, 0.25f);
    EXPECT_FLOAT_EQ(drawing().at(0).brightness, 0.4f);
}

TEST_F(DisplayTree, AnElementIsDrawnShiftedOnlyWhileTheLanguageReadsFromTheRight) {
    Layout number = plate("number", {100, 0, 20, 20});
    number.rtlShift = -60;
    place({.pose = {.scaleX = 2}, .children = {number}});

    stage.setLanguage(*languageNumber("arabic"));
    // The shift applies before the parent's scale: (100 - 60) * 2 = 80, against 100 * 2 = 200
    // without it.
    EXPECT_EQ(drawing().at(0).transform.tx, 80);
    stage.setLanguage(kEnglish);
    EXPECT_EQ(drawing().at(0).transform.tx, 200);
}

TEST_F(DisplayTree, AnArrowThatLeadsOnOrBackTurnsInItsOwnBoxOnlyWhileTheLanguageReadsFromTheRight) {
    const std::pair<Arrow, float> cases[] = {
        {Arrow::On, -2}, {Arrow::Back, -2}, {Arrow::Spatial, 2}, {Arrow::Video, 2}, {Arrow::None, 2}};
    for (const auto& [arrow, arabicScale] : cases) {
        SCOPED_TRACE(static_cast<int>(arrow));
        Layout sign = plate("sign", {100, 10, 20, 40});
        sign.arrow = arrow;
        // Removes the sign of the previous case, so that the first drawn item is the one just
        // placed.
        stage.root().removeChildren();
        place({.pose = {.scaleX = 2}, .children = {sign}});

        stage.setLanguage(*languageNumber("arabic"));
        EXPECT_EQ(drawing().at(0).transform.a, arabicScale);
        // The box is the same whether the sign is turned or not: x is 100 * 2 = 200 and the width
        // 20 * 2 = 40. A turn about the element's origin instead would move it out of its place.
        EXPECT_EQ(drawing().at(0).transform.apply(Rect{0, 0, 20, 40}), (Rect{200, 10, 40, 40}));
        stage.setLanguage(kEnglish);
        EXPECT_EQ(drawing().at(0).transform.a, 2);
    }
}

TEST_F(DisplayTree, ADraggedElementFollowsThePointerOutOfATurnedAndMaskedParent) {
    Layout turned{.name = "slots",
                  .pose = {.x = 100, .scaleX = 2, .scaleY = 2, .rotation = 90},
                  .children = {plate("item", {0, 0, 20, 20})}};
    Clip& strip = place({.name = "strip", .mask = Rect{0, 0, 100, 100}, .children = {turned}});
    place(plate("later", {500, 0, 400, 400}));
    Clip& item = strip["slots.item"];
    item.onPress(*this, [&] { stage.pointer().startDrag(item); });
    strip.on(Event::Release, *this, note("released"));
    strip.on(Event::Leave, *this, note("left"));

    // This is the centre of the item on the stage. Its own (10, 10) is scaled to (20, 20), turned
    // by 90 degrees to (-20, 20), and moved by 100 to (80, 20).
    stage.pointer().press({80, 20});
    stage.pointer().move({680, 320});
    EXPECT_EQ(item.stageBounds().centre(), (Point{680, 320}));
    // While dragged, the item is drawn last, above the plate that was placed after its strip, and
    // is clipped by the stage alone instead of the strip's mask.
    EXPECT_EQ(drawing().back().transform, item.stageTransform());
    EXPECT_EQ(drawing().back().clip, kStageRect);

    stage.pointer().release({680, 320});
    stage.pointer().leave();
    // The release reaches the strip though the pointer is far outside it, and the strip isn't left
    // before the drag has ended.
    EXPECT_THAT(log, ElementsAre("released", "left"));
}

TEST_F(DisplayTree, TheScrollbarReportsArrowsTrackAndHandleWithinItsRange) {
    Clip& art =
        place({.name = "bar",
               .children = {plate("mcUpLeft", {0, 0, 20, 20}), plate("mcTrack", {0, 20, 20, 120}),
                            plate("mcDrag", {0, 20, 20, 20}), plate("mcDownRight", {0, 140, 20, 20})}});
    std::vector<float> reports;
    const Scrollbar bar(*this, art, 0.25f, [&](float position) { reports.push_back(position); });

    tap({10, 10});
    tap({10, 150});
    tap({10, 105});
    stage.pointer().press({10, 105});
    // The press before this lands on the handle, which now covers 95 to 115, and reports nothing
    // by itself. Releasing far below the track is held to 1, and the move after the release
    // reports nothing more.
    stage.pointer().release({300, 600});
    stage.pointer().move({10, 30});
    // The track is 120 high and the handle 20, which leaves 100 to travel. A tap at 105 centres
    // the handle there: (105 - 20 - 10) / 100 = 0.75.
    EXPECT_THAT(reports, ElementsAre(0, 0.25f, 0.75f, 1));
}

TEST(Ease, FollowsPennersCurves) {
    // Some values can be checked by hand: quadOut is 1 - 0.5^2 = 0.75 and cubicInOut is 4 * 0.25^3
    // = 0.0625. backOut and elasticOut go beyond 1 on their way, so results must not be clamped.
    const std::tuple<const char*, float, float> cases[] = {
        {"linear", 0.3f, 0.3f},         {"hold", 0.9f, 0},           {"quadOut", 0.5f, 0.75f},
        {"cubicInOut", 0.25f, 0.0625f}, {"expoOut", 0.5f, 0.96875f}, {"backOut", 0.5f, 1.0877f},
        {"elasticOut", 0.15f, 1.3536f}, {"bounceOut", 0.5f, 0.7656f}};
    for (const auto& [name, time, way] : cases)
        EXPECT_NEAR(Ease::parse(name).value()(time), way, 1e-3) << name;
    // A curve's name without its direction is refused rather than given a default.
    EXPECT_FALSE(Ease::parse("quad"));
}

}  // namespace
}  // namespace brindlemark
