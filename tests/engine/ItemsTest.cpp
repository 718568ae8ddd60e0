// The strip, dragging, the uses of an item, and the triggers.
#include "tests/engine/CellarTest.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;
using Items = CellarTest;

// Drives the strip through pick-ups, drags, taps and scrolling, and checks what an item does to
// the chest, the winch, the board, its own view and the lock. A new item enters at the first slot
// and moves the others down, and the strip on the stage and the saved invFrameHint must agree in
// that order. A tap or a press selects an item; a drop tests it against a target, while the board
// takes the piece that was selected. Animated steps hold input, so a test settles before it acts
// again.
TEST_F(Items, PickUpsArmedTogetherLandInTheFirstSlot) {
    continueWith();
    EXPECT_EQ(saved("collected1"), true);
    tap("key");
    // This is past the 1.2 s for which the item stands still, so it is now in flight: its name is
    // shown, other pick-ups are refused, and the step is not saved until it lands.
    t.advance(1300ms);
    EXPECT_EQ(clip("_tween12.invboxm.invtweenbox.txtObject1").text(), "Key");
    EXPECT_TRUE(saved("key").isNull());
    EXPECT_FALSE(t.canTap(clip("letter")));
    settle();
    act("crank");
    act("letter");

    // The strip began with the coin, and the key, the crank and the letter each went in front of
    // what was there, so the latest comes first.
    EXPECT_THAT(strip(), ElementsAre(kLetter, kCrank, kKey, kCoin));
    EXPECT_EQ(saved("invFrameHint"), (List{kLetter, kCrank, kKey, kCoin}));
    EXPECT_EQ(saved("inven1"), (List{true, true, kLetter, "i2"}));
    // Four items fill inven1 to inven4, so the fifth entry is an empty list.
    EXPECT_EQ(saved("inven5"), List());
    EXPECT_EQ(t.audio().timesPlayed("Minventory"), 2);
    EXPECT_TRUE(level().strip.cell(1)["mc"].visible());
    EXPECT_FALSE(level().strip.cell(2)["mc"].visible());
}

// The item stands still at the show point at its full size for 1.2 s, and flies into the strip at 50 by 50.
TEST_F(Items, APickedUpItemIsShownStillAndFliesSmall) {
    continueWith();
    Clip& flyer = clip("_tween12");
    Clip& picture = flyer["oc"];
    const Pose full = picture.layout()->pose;
    // Both flights use the same clip, so the second shows that the small size at which the first
    // ended is undone.
    for (int flight = 0; flight < 2; ++flight) {
        tap(flight == 0 ? "key" : "crank");
        // The waits add up: the item is looked at after 0, 100 and 1100 ms, still within the time
        // it stands.
        for (const Time time : {0ms, 100ms, 1000ms}) {
            t.advance(time);
            EXPECT_EQ(flyer.position(), clip("p_mc").position()) << time;
            EXPECT_EQ(picture.pose().scaleX, full.scaleX) << time;
            EXPECT_EQ(picture.pose().scaleY, full.scaleY) << time;
        }
        t.waitUntil([&] { return !clip("_tween12.invboxm.invtweenbox").visible(); });
        EXPECT_NEAR(picture.boundsInParent().w, 50, 0.01);
        EXPECT_NEAR(picture.boundsInParent().h, 50, 0.01);
        settle();
    }
    EXPECT_THAT(strip(), ElementsAre(kCrank, kKey, kCoin));
}

TEST_F(Items, AFullStripRefusesAPickUpAndScrollsToItsLastSlot) {
    List many;
    // More items are saved than the strip can hold. It keeps 34 of them, so the crank, with 33
    // stars before it, is in the last slot.
    for (int count = 0; count < 40; ++count) many.push(count == 33 ? kCrank : kStar);
    continueWith({{"invFrameHint", many}});
    tap("key");
    EXPECT_FALSE(locked());
    EXPECT_TRUE(clip("key").visible());

    EXPECT_FALSE(t.canTap(slotOf(kCrank)));
    // Thirty steps bring slots 31 to 34 into view, so the crank must stand exactly in the fourth
    // place.
    for (int press = 0; press < 30; ++press) tap("_mcScrollbar.mcDownRight");
    t.advance(1s);
    EXPECT_NEAR(slotOf(kCrank).stageBounds().centre().y, clip("mcContent.Hhit4").stageBounds().centre().y, 1);

    // One star less leaves 33 items, and the key makes 34 again. It enters at the first slot, so
    // being able to tap it shows that the strip has scrolled back up.
    level().strip.visiblefalse(kStar);
    act("key");
    EXPECT_EQ(strip().size(), 34);
    EXPECT_TRUE(t.canTap(slotOf(kKey)));
}

TEST_F(Items, ADropUsesTheRightItemOnTheRightTargetOnly) {
    continueWith({{"invFrameHint", List{kCrank, kKey, kCoin}}});
    // The coin is wrong for the chest, and the key is right for the chest but not for the winch.
    // Neither may hold input or count as progress.
    t.drag(slotOf(kCoin), clip("chest"));
    t.drag(slotOf(kKey), clip("winch"));
    EXPECT_FALSE(locked());
    EXPECT_TRUE(saved("procount").isNull());

    t.drag(slotOf(kKey), clip("chest"));
    EXPECT_TRUE(locked());
    settle();
    EXPECT_EQ(saved("chest"), 1);
    EXPECT_EQ(saved("invFrameHint"), (List{kCrank, kCoin}));
    EXPECT_TRUE(t.canTap(slotOf(kCoin)));

    // The crank is kept, and the winch takes it only while it stands at its label.
    for (int attempt = 0; attempt < 2; ++attempt) {
        t.drag(slotOf(kCrank), clip("winch"));
        settle();
    }
    EXPECT_EQ(saved("winch"), 1);
    // This is the chest and the winch once each; the second drag of the crank must add nothing.
    EXPECT_EQ(saved("procount"), 10);
    EXPECT_THAT(strip(), ElementsAre(kCrank, kCoin));
}

TEST_F(Items, ADragCutShortPutsTheItemBackAndRevivesTheHintButton) {
    continueWith({{"invFrameHint", List{kKey}}});
    const Rect home = slotOf(kKey).stageBounds();
    const Point chest = clip("chest").stageBounds().centre();
    // Three ways to lose a drag: the pointer leaves the stage, it passes over the HUD, or the
    // level is taken away and resumed.
    const std::function<void()> interruptions[] = {
        [&] { t.stage().pointer().leave(); },
        [&] { t.moveTo(hud("hint_btn").stageBounds().centre()); },
        [&] {
            level().removel();
            level().resumePlay();
        },
    };
    for (const auto& interrupt : interruptions) {
        t.press(slotOf(kKey));
        t.moveTo(chest);
        EXPECT_EQ(hud("txtobject_mc.txtObject").text(), "Key");
        EXPECT_TRUE(slotOf(kKey).overlaps(clip("chest")));
        interrupt();
        // The release comes over the right target but after the interruption, so it must not count
        // as a drop.
        t.release(chest);

        EXPECT_NEAR(slotOf(kKey).stageBounds().centre().x, home.centre().x, 0.1);
        EXPECT_TRUE(saved("chest").isNull());
        // Cleared each round, so that exactly one request proves that the hint button works again.
        shell.asked.clear();
        t.tap(hud("hint_btn"));
        EXPECT_EQ(shell.asked.size(), 1);
    }
}

// The slot that a compaction has just vacated stays shown, empty. A press on it drags it like an item that
// no drop accepts, and shows no name.
TEST_F(Items, AJustVacatedSlotIsDraggedNamelessAndChangesNothing) {
    continueWith({{"invFrameHint", List{kCrank, kKey, kCoin}}});
    level().strip.visiblefalse(kKey);
    // Removing the key moves the coin from slot 3 to slot 2, which leaves slot 3 as the one just
    // vacated.
    Clip& vacated = level().strip.slot(3);
    ASSERT_TRUE(vacated.visible());
    ASSERT_EQ(vacated.currentFrame(), LastFNo);
    const Point home = vacated.position();
    const Point chest = clip("chest").stageBounds().centre();

    t.press(vacated);
    t.moveTo(chest);
    EXPECT_TRUE(vacated.overlaps(clip("chest")));
    EXPECT_FALSE(hud("txtobject_mc").visible());
    t.release(chest);
    EXPECT_EQ(vacated.position(), home);
    EXPECT_EQ(level().drag.selectedItem(), LastFNo);
    EXPECT_TRUE(saved("chest").isNull());
    EXPECT_THAT(strip(), ElementsAre(kCrank, kCoin));
    EXPECT_FALSE(locked());
}

// The selected item stays in view over a puzzle screen, where the strip is not; and the toolbar's way back is
// the one that its screen gave, never one left from an earlier stretch of play.
TEST_F(Items, APuzzleScreenShowsTheSelectedItemAndLeadsBackWhereItSays) {
    continueWith({{"labelname", "main2"}, {"invFrameHint", List{kKey}}});
    EXPECT_EQ(level().toolbar.backFrame(), "");
    t.tap(slotOf(kKey));
    tap("zoom52");
    EXPECT_FALSE(clip("mcContent").isShown());
    EXPECT_TRUE(clip("Invbox").isShown());
    EXPECT_EQ(clip("Invbox").currentFrame(), kKey);
    EXPECT_EQ(level().toolbar.backFrame(), "main2");

    // Starting over must also forget the room that the last puzzle screen named; otherwise main2
    // would still be here.
    level().finish.playagnfn();
    level().gameMc().gotoAndStop("inst");
    tap("imc.instUI.nxtbtn");
    EXPECT_EQ(level().toolbar.backFrame(), "");
}

// The screen is set up again as a level would whose puzzle gives no room to go back to.
TEST_F(Items, APuzzleScreenThatNamesNoRoomKeepsThePlayerThere) {
    continueWith({{"labelname", "main2"}});
    tap("zoom52");
    // The number and key are the screen's usual ones; only the room to go back to is left out.
    level().toolbar.startpuzzz({.number = 7, .zoomID = 70});
    const int closes = t.audio().timesPlayed("Mclosebtn");
    t.tap(toolbar("downbtn"));
    EXPECT_EQ(state(), "zoom52");
    EXPECT_TRUE(level().screen.toolbar().isShown());
    EXPECT_EQ(t.audio().timesPlayed("Mclosebtn"), closes);
}

TEST_F(Items, TheBoardTakesTheSelectedItemAndRemembersItsPlaces) {
    continueWith({{"labelname", "main2"}, {"invFrameHint", List{kCog, kKey, kCoin}}});
    tap("board");
    // The key is no piece for the board, so the tap must leave it in the strip.
    t.tap(slotOf(kKey));
    tap("board");
    EXPECT_THAT(strip(), ElementsAre(kCog, kKey, kCoin));

    t.tap(slotOf(kCog));
    tap("board");
    EXPECT_FALSE(locked());
    // Leaving the room and coming back sets the board up again, and the cog's place must be filled
    // from the record.
    tap("main1");
    tap("main2");
    EXPECT_EQ(clip("board.i1").currentFrame(), 2);

    t.tap(slotOf(kCoin));
    // The coin is the last piece, so this time the board plays on to a2. The key, which it never
    // took, is all that remains.
    act("board");
    EXPECT_EQ(clip("board").currentLabel(), "a2");
    EXPECT_THAT(strip(), ElementsAre(kKey));
}

// The snap-back is no release: the drop table is not asked, and the flags stay as the drag set them.
TEST_F(Items, AnItemSnapsBackOverTheHudStillNamedAndWithoutARelease) {
    continueWith({{"invFrameHint", List{kKey}}});
    level().flags.hintnewvar = true;
    t.press(slotOf(kKey));
    t.moveTo(hud("hint_btn").stageBounds().centre());
    EXPECT_TRUE(hud("txtobject_mc").visible());
    t.release(clip("chest").stageBounds().centre());
    // The drag itself cleared this flag. The snap-back must neither set it again nor run a drop,
    // even though the button is let go over the chest.
    EXPECT_FALSE(level().flags.hintnewvar);
    EXPECT_TRUE(saved("chest").isNull());
    EXPECT_EQ(level().drag.selectedItem(), kKey);
}

// The board shares what it remembers with the drop test, so a drop test in between disarms it.
TEST_F(Items, TheBoardHoldsOnePieceArmedAndADropTestForgetsIt) {
    continueWith({{"labelname", "main2"}, {"invFrameHint", List{kCog, kCoin}}});
    // A step of its own, so that the drop test below cannot touch the progress of the board.
    Step spare(level().levelRecord, "spare");
    t.press(slotOf(kCog));
    // The press has armed the cog. This test of an unrelated item overwrites what was armed, so
    // the tap below finds nothing to place until the cog is tapped again.
    level().uses.objectHitFunction({.item = kKey, .step = spare, .clip = clip("board"), .label = "a1"});
    t.stage().pointer().leave();
    tap("board");
    EXPECT_THAT(strip(), ElementsAre(kCog, kCoin));
    EXPECT_EQ(clip("board.i1").currentFrame(), 1);

    t.tap(slotOf(kCog));
    tap("board");
    EXPECT_THAT(strip(), ElementsAre(kCoin));
}

TEST_F(Items, AnOpenableItemShowsItsViewInItsRoomAndThereTellsTheStory) {
    continueWith({{"labelname", "main2"}, {"invFrameHint", List{kLetter}}, {"task1", 0}});
    t.tap(slotOf(kLetter));
    // The view belongs to main1, so tapping the letter in main2 moves the player there. The
    // special hint is dimmed for as long as the view is open.
    EXPECT_EQ(state(), "main1");
    EXPECT_EQ(hud("s_hint").alpha(), 0.5f);
    tap("panell.closeBtn");
    EXPECT_EQ(hud("s_hint").alpha(), 1);

    t.tap(slotOf(kLetter));
    act("panell.mc");
    EXPECT_EQ(saved("opened"), 1);
    for (const char* button : {"nextbtn", "prevbtn", "nextbtn", "closetextbtn"}) t.tap(clip("stxt")[button]);
    EXPECT_EQ(saved("storyRead"), 1);
    // The strip began with the letter alone; the letter is used up and the coin has come in.
    EXPECT_THAT(strip(), ElementsAre(kCoin));
    EXPECT_TRUE(clip("taskcompl").visible());
    settle();

    act("panell.mc");
    EXPECT_EQ(saved("opened"), 1);
    // Opened directly this time, to show that skipping closes the story at once and gives input
    // back.
    level().story.open();
    tap("stxt.skipbtn");
    EXPECT_FALSE(clip("stxt").visible() || locked());
}

TEST_F(Items, ALockWantsItsCodeAndItsPrerequisite) {
    continueWith({{"invFrameHint", List{kKey}}});
    tap("mov2");
    // The dial wraps round: nine presses bring it back to its first frame.
    for (int press = 0; press < 9; ++press) tap("panell.safe.n2");
    EXPECT_EQ(clip("panell.safe.n2").currentFrame(), 1);
    tap("panell.lock1");
    EXPECT_EQ(clip("Mtxt").alpha(), 1) << "the message shows at once";
    // The two waits enclose the moment at which the message goes, between 3.9 and 4.1 s.
    t.advance(3900ms);
    EXPECT_TRUE(clip("Mtxt").visible());
    t.advance(200ms);
    EXPECT_FALSE(clip("Mtxt").visible());

    dialTheCode();
    // The code is right but the chest is not open yet, so the lock stays shut without calling the
    // code wrong.
    tap("panell.lock1");
    EXPECT_FALSE(clip("Mtxt").visible() || locked());

    tap("panell.but");
    t.drag(slotOf(kKey), clip("chest"));
    settle();
    tap("mov2");
    dialTheCode();
    tap("panell.lock1");
    EXPECT_EQ(saved("safe"), 1);
    EXPECT_EQ(t.audio().timesPlayed("fix_1"), 1);
    EXPECT_EQ(clip("panell.lock1").currentFrame(), 2);
    settle();
    // An open lock disarms its dials, so the first stays at 3, the number the code gave it.
    tap("panell.safe.n1");
    EXPECT_EQ(clip("panell.safe.n1").currentFrame(), 3);
}

TEST_F(Items, ALockWithoutAPrerequisiteOpensLaterAndWithoutItsClick) {
    continueWith();
    tap("mov2");
    Step step(level().levelRecord, "spare");
    Clip& safe = clip("panell.safe");
    // Arms the lock on a spare step and names no prerequisite; the code is the usual one, 3 and 1.
    level().lock.openLock(
        {.clip = safe, .step = step, .answer = {3, 1}, .button = clip("panell.lock1"), .label = "a1"});
    dialTheCode();
    tap("panell.lock1");
    EXPECT_EQ(saved("spare"), 1);
    // The step is saved at the press, but the safe moves only about 700 ms later: not yet at 690
    // ms, and already at 710 ms.
    t.advance(690ms);
    EXPECT_FALSE(safe.isPlaying());
    t.advance(20ms);
    EXPECT_TRUE(safe.isPlaying());
    EXPECT_EQ(t.audio().timesPlayed("fix_1"), 0);
    EXPECT_EQ(clip("panell.lock1").currentFrame(), 1);

    // Its button stays armed, but a second press only clicks: the progress is counted once.
    settle();
    const std::string progress = hud("progressbar.Txt").text();
    const auto clicks = t.audio().timesPlayed("Marrowsnd");
    tap("panell.lock1");
    t.advance(1s);
    EXPECT_EQ(t.audio().timesPlayed("Marrowsnd"), clicks + 1);
    EXPECT_EQ(hud("progressbar.Txt").text(), progress);
    EXPECT_FALSE(safe.isPlaying() || locked());
    EXPECT_FALSE(clip("Mtxt").visible()) << "nor does it call the right code wrong";
    // The dial would move on from 3 if it still listened.
    tap("panell.safe.n1");
    EXPECT_EQ(clip("panell.safe.n1").currentFrame(), 3) << "the dials are disarmed";
}

}  // namespace
}  // namespace brindlemark
