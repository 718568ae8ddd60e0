// Hints and their price, the tutorial, and the toolbar's help.
#include "tests/engine/CellarTest.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays the cellar level against a fake shell to check what a kind of help shows, what the shell
// is asked to charge for it, and what is left on the stage afterwards. A test starts play from a
// saved record, taps a help button, lets the fake shell grant or refuse the waiting request, and
// then reads glows, saved values and shell.asked. The fake shell takes no coins and records no
// purchase itself, so a test sets shell.coins and shell.bought by hand before the moment at which
// the level reads them. Tests that run several cases take the level off the stage before the next
// one is loaded.
class Help : public CellarTest {
protected:
    // A marker counts as lit only when it is shown and also holds something, so an empty marker
    // that merely stands on the stage does not pass.
    bool glowsIn(std::string_view marker) {
        return clip(marker).isShown() && !clip(marker).children().empty();
    }
    // For hints that must be paid for: the answer needs a request to be waiting. Where a hint
    // should be free, the tests tap the button themselves and check that nothing was asked.
    void buyHint() {
        t.tap(hud("hint_btn"));
        shell.answer(true);
    }
    /// Whether anything but the one-second clock still wakes the loop.
    bool stageIsStill() {
        // The half second lets short animations run out before the loop is looked at. The clock is
        // stopped because its next tick would otherwise be due at any time, and it stays stopped,
        // so this belongs at the end of a stretch of play.
        t.advance(500ms);
        level().stopClock();
        return !t.loop().nextDue();
    }
};

TEST_F(Help, AHintIsShownOnceGrantedAndIsFreeOnceBought) {
    // Play starts in main2 while the hint belongs to main1, so the change of room shows whether
    // the hint was really given.
    continueWith({{"labelname", "main2"}});
    t.tap(hud("hint_btn"));
    shell.answer(false);
    EXPECT_EQ(state(), "main2");

    // The balance changes while no hint is on view, and the HUD must show 45 once the grant has
    // come, which proves that the level reads the total again.
    shell.coins = 45;
    buyHint();
    EXPECT_EQ(state(), "main1");
    EXPECT_TRUE(glowsIn("BGHintpath_mc.mcHintVis"));
    EXPECT_EQ(saved("arrShownHint"), List{1});
    EXPECT_EQ(hud("tCoin_txt").text(), "45");

    // The key 1 is the middle number of "hint 99 1 2": level 99, hint 1, kind 2. The third tap
    // finds it bought, closes the open view and adds no third request to the refused and the
    // granted one.
    shell.bought.insert({BoughtHelp::Hint, 1});
    tap("mov2");
    t.tap(hud("hint_btn"));
    EXPECT_FALSE(clip("panell").visible());
    EXPECT_THAT(shell.asked, ElementsAre("hint 99 1 2", "hint 99 1 2"));
    // Doing a step takes the glow away, and nothing of the hint may go on waking the loop.
    act("key");
    EXPECT_FALSE(clip("BGHintpath_mc").visible());
    EXPECT_TRUE(stageIsStill());
}

// A debt of coins is cleared at the start of play and as a hint is granted; a hint that is refused clears
// nothing.
TEST_F(Help, TheLevelClearsADebtWhereItsHintsCountCoins) {
    continueWith();
    EXPECT_EQ(shell.debtsCleared, 1);
    // The count is already 1 from the start of play, so the refusal must leave it at 1 and the
    // grant must bring it to 2.
    t.tap(hud("hint_btn"));
    shell.answer(false);
    EXPECT_EQ(shell.debtsCleared, 1);
    buyHint();
    EXPECT_EQ(shell.debtsCleared, 2);
}

TEST_F(Help, TheSpecialHintMarksWhatIsLeftInAnOpenRoom) {
    // With the key taken, marker 1 has nothing to point at, so only markers 2 and 3 may light in
    // main1.
    continueWith({{"key", 1}});
    tap("mov2");
    // Neither an open view nor main2 gives the special hint anything to sell, so these two taps
    // must not reach the shell.
    t.tap(hud("s_hint"));
    tap("panell.but");
    tap("main2");
    t.tap(hud("s_hint"));
    EXPECT_THAT(shell.asked, IsEmpty());

    tap("main1");
    t.tap(hud("s_hint"));
    shell.answer(true);
    EXPECT_FALSE(glowsIn("BGHintpath_mc.mcHintVis1"));
    EXPECT_TRUE(glowsIn("BGHintpath_mc.mcHintVis2"));
    EXPECT_TRUE(glowsIn("BGHintpath_mc.mcHintVis3"));

    // Once bought under key 1 the hint is shown again for nothing, and the list still holds the
    // single request from before.
    shell.bought.insert({BoughtHelp::SpecialHint, 1});
    t.tap(hud("s_hint"));
    EXPECT_THAT(shell.asked, ElementsAre("special 99 20"));
    tap("main2");
    EXPECT_TRUE(stageIsStill());
}

// The safe's spot is still there until the hint's own refresh takes it away.
TEST_F(Help, ARoomWithNothingLeftToMarkIsNotSoldASpecialHint) {
    continueWith({{"key", 1}, {"letter", 1}, {"safe", 1}});
    // Guards the premise: were the safe's spot already gone, the test would not show that a spot
    // about to vanish is left out of the decision to sell.
    ASSERT_TRUE(clip("mov2").visible());
    t.tap(hud("s_hint"));
    EXPECT_THAT(shell.asked, IsEmpty());
    EXPECT_FALSE(clip("BGHintpath_mc").visible());
}

// Only from frame 26 on does a refreshing scene hint give back the slot of the item on view. Its glows mark
// the room as it stood before that refresh, even a hotspot that the refresh then takes away.
TEST_F(Help, ASceneHintGivesTheViewedItemBackLateAndGlowsBeforeTheRefresh) {
    // The rows vary first the starting screen and then the kind. A Scene hint leaves the slot
    // hidden from zoom52 and returns it from zoom53; SceneAsItIs does not refresh the room, so it
    // leaves the slot hidden even from zoom53.
    const struct {
        const char* from;
        HintKind kind;
        bool givesItemBack;
    } hints[] = {{"zoom52", HintKind::Scene, false},
                 {"zoom53", HintKind::Scene, true},
                 {"zoom53", HintKind::SceneWide, true},
                 {"zoom53", HintKind::SceneAsItIs, false}};
    for (const auto& [from, kind, givesItemBack] : hints) {
        SCOPED_TRACE(testing::Message() << from << " " << static_cast<int>(kind));
        continueWith({{"letter", 1}, {"safe", 1}, {"invFrameHint", List{kLetter}}});
        // The slot is hidden as it would be with its item on view, so that its return can be seen.
        level().strip.setViewedItem(kLetter);
        level().strip.hideViewedItem();
        level().screen.goTo(from);
        level().hints.showHint({.ComeId = kind, .backGoLabel = "main1", .HID = 21});
        EXPECT_EQ(slotOf(kLetter).visible(), givesItemBack);
        // The letter is done, so marker 2 stays dark. The safe is done too, but its spot is still
        // there when the glows are chosen, so marker 3 lights even where the refresh then hides
        // mov2.
        EXPECT_TRUE(glowsIn("BGHintpath_mc.mcHintVis1"));
        EXPECT_FALSE(glowsIn("BGHintpath_mc.mcHintVis2"));
        EXPECT_TRUE(glowsIn("BGHintpath_mc.mcHintVis3"));
        EXPECT_EQ(clip("mov2").visible(), kind == HintKind::SceneAsItIs);
        shell.leave();
    }
}

// A decision may name a frame that the level's art lacks, or an item that has left the strip meanwhile.
TEST_F(Help, AHintThatWouldShowNothingIsNeitherSoldNorShown) {
    continueWith({{"key", 1}, {"letter", 1}, {"safe", 1}, {"invFrameHint", List{kCoin}}});
    // The reasons differ: frame 99 does not exist for the scene, hand and card hints, nothing is
    // left in main1 for the wide one, the key is not in the strip, and the coin is there but its
    // drag has no frame 99.
    const HintRequest nothing[] = {
        HintRequest::scene("main1", 99, 1),
        {.ComeId = HintKind::SceneWide, .backGoLabel = "main1", .HID = 21},
        HintRequest::hand(99, 1),
        HintRequest::card(99, 1),
        HintRequest::item(kKey, 1),
        HintRequest::drag(kCoin, 99, 1),
    };
    for (const HintRequest& request : nothing) {
        SCOPED_TRACE(static_cast<int>(request.ComeId));
        level().gate.ShowHintCheckzoom(request);
        EXPECT_THAT(shell.asked, IsEmpty());
        EXPECT_EQ(state(), "main1");
        // The glow, the card and the strip's pointer are separate clips, so a hint that slipped
        // through could show in one of them alone.
        EXPECT_FALSE(level().screen.symbols().hintGlow->isShown() || clip("mcHintContainer").visible() ||
                     clip("InvenHintpath_mc").visible());
    }

    // The coin is in the strip when the request is made and is removed while the request still
    // waits. The same question then gets the other answer, so it must be asked afresh at the time
    // of charging.
    level().gate.ShowHintCheckzoom(HintRequest::item(kCoin, 1));
    EXPECT_TRUE(level().hintShowsSomething());
    level().strip.visiblefalse(kCoin);
    EXPECT_FALSE(level().hintShowsSomething()) << "as the shell finds when it is about to charge";
}

// A room with nothing left to mark: the special hint is sold to nobody, and is refused with the tap alone.
// One that costs nothing (bought before, or in the guided tutorial) is shown, with its sound, and lights
// nothing.
TEST_F(Help, ASpecialHintForARoomThatHasNothingLeftIsShownOnlyWhenItIsFree) {
    continueWith({{"key", 1}, {"letter", 1}, {"safe", 1}});
    const HintRequest sceneWide{.ComeId = HintKind::SceneWide, .backGoLabel = "main1", .HID = 21};
    const auto taps = [&] { return t.audio().timesPlayed(std::string(kTapSound)); };
    // Sounds are counted from here, because starting play may have made some already. The refused
    // hint and the free one must add one tap each, so the count ends at before + 2.
    const int before = taps();
    level().gate.ShowHintCheckzoom(sceneWide);
    EXPECT_EQ(taps(), before + 1);
    EXPECT_FALSE(clip("BGHintpath_mc").visible());

    shell.bought.insert({BoughtHelp::SpecialHint, 1});
    level().gate.ShowHintCheckzoom(sceneWide);
    EXPECT_EQ(taps(), before + 2);
    EXPECT_THAT(shell.asked, IsEmpty());
    // The clip that holds the markers does appear, as for any hint shown, but the markers for the
    // key and the letter stay empty.
    EXPECT_TRUE(clip("BGHintpath_mc").visible());
    EXPECT_FALSE(glowsIn("BGHintpath_mc.mcHintVis1") || glowsIn("BGHintpath_mc.mcHintVis2"));
}

TEST_F(Help, AnItemOutOfViewIsPointedAtUntilItIsScrolledTo) {
    continueWith(
        {{"key", 1}, {"chest", 1}, {"invFrameHint", List{kStar, kStar, kStar, kStar, kStar, kCoin}}});
    buyHint();
    // Four slots are in view and the coin is in slot 6, so it lies two steps below them. The
    // pointer must glow with two steps and with one step to go; after the second press the coin's
    // own cell plays instead.
    for (int slotsAway = 2; slotsAway > 0; --slotsAway) {
        EXPECT_TRUE(glowsIn("InvenHintpath_mc.mcHintVis1"));
        tap("_mcScrollbar.mcDownRight");
        // The scroll is animated, and the pointer can only be judged once the strip has come to
        // rest.
        t.advance(600ms);
    }
    EXPECT_TRUE(level().strip.cell(6).isPlaying());

    // Scrolling past the coin puts it out of view on the other side, where mcHintVis marks it
    // instead of mcHintVis1.
    t.drag(clip("_mcScrollbar.mcDrag"), Point{1272, 600});
    t.advance(600ms);
    buyHint();
    EXPECT_TRUE(glowsIn("InvenHintpath_mc.mcHintVis"));
    tap("main2");
    EXPECT_TRUE(stageIsStill());
}

TEST_F(Help, ADragHintCarriesTheHandFromTheItemToItsTarget) {
    continueWith({{"key", 1}, {"invFrameHint", List{kCoin, kKey}}});
    const Clip& hand = *level().screen.symbols().Hand_mc1;
    // The second round shows that a finished demonstration leaves nothing behind that would spoil
    // the next. The purchase is not recorded, so a request waits both times.
    for (int round = 0; round < 2; ++round) {
        buyHint();
        // The hand's own origin, converted to stage coordinates, is the point that must lie on the
        // item at first and on the chest 900 ms later, while input is still held.
        EXPECT_TRUE(slotOf(kKey).stageBounds().contains(hand.toStage({})));
        t.advance(900ms);
        EXPECT_TRUE(clip("chest").stageBounds().contains(hand.toStage({})));
        EXPECT_TRUE(locked());
        settle();
        EXPECT_FALSE(hand.isShown());
    }
}

// With the strip at rest between two slots the item only touches its view area, and the hand starts on it.
TEST_F(Help, ADragHintOfAHalfScrolledItemStartsOnTheItem) {
    continueWith({{"key", 1}, {"invFrameHint", List{kStar, kStar, kStar, kStar, kKey}}});
    const Clip& handle = clip("_mcScrollbar.mcDrag");
    const float travel = clip("_mcScrollbar.mcTrack").stageBounds().h - handle.stageBounds().h;
    const Point from = handle.stageBounds().centre();
    // Four slots are in view, so the handle's whole travel stands for inventaryitemcount - 4
    // steps. Half of one step leaves the strip between two slots, with the key, in slot 5, partly
    // in view.
    t.drag(handle, Point{from.x, from.y + travel / (InventoryStrip::inventaryitemcount - 4) / 2});
    t.advance(600ms);
    const Rect key = slotOf(kKey).stageBounds();
    const Rect view = clip("mcContent.Hhit1").stageBounds().united(clip("mcContent.Hhit4").stageBounds());
    ASSERT_TRUE(key.overlaps(view) && key.intersected(view) != key) << "the strip is not half scrolled";

    const Clip& hand = *level().screen.symbols().Hand_mc1;
    buyHint();
    // Read before any time passes, while the hand still stands where it starts. It must be on the
    // visible part of the key, not just somewhere in its slot.
    const Point start = hand.toStage({});
    EXPECT_TRUE(key.intersected(view).contains(start));
    settle();
    // Asked after the hand has gone: what lies topmost at that point must belong to the key's
    // slot, so a player who presses there gets the item.
    EXPECT_TRUE(slotOf(kKey).contains(*t.stage().root().hitTest(start)));
}

TEST_F(Help, ACardPlaysOnceAndTheHandAndTheWayOutAreFree) {
    continueWith({{"key", 1}, {"chest", 1}});
    tap("mov2");
    buyHint();
    // On its first showing the card cannot be closed until its animation is over. On the second it
    // is closed without any wait, which works only if the animation is not played again.
    EXPECT_FALSE(t.canTap(clip("mcHintContainer.but")));
    settle();
    tap("mcHintContainer.but");
    buyHint();
    tap("mcHintContainer.but");

    // The cards above were paid for. From here on the list must stay empty: with the code dialled
    // the hand points at the lock, and with the lock open the glow points at the way out.
    shell.asked.clear();
    dialTheCode();
    t.tap(hud("hint_btn"));
    EXPECT_TRUE(glowsIn("FreeZoomHintpath_mc.mcHintVis"));
    act("panell.lock1");
    t.tap(hud("hint_btn"));
    EXPECT_TRUE(glowsIn("DownHintpath_mc"));
    EXPECT_THAT(shell.asked, IsEmpty());
}

TEST_F(Help, TheVideoCardLeavesOutWhatIsDone) {
    const std::pair<Map, std::string> cases[] = {{{}, "a1"}, {{{"key", 1}}, "a2"}, {{{"safe", 1}}, "a15"}};
    // The pair is copied, not referred to, because the starting screen is added to the steps and
    // the table is const.
    for (auto [steps, segment] : cases) {
        steps.set("labelname", "zoom52");
        continueWith(steps);
        t.tap(toolbar("identy"));
        EXPECT_EQ(clip("mcHintContainer.mc").currentLabel(), segment);
        // At a15 nothing is left to tell, so the card stands still there, while a1 and a2 play.
        EXPECT_EQ(clip("mcHintContainer.mc").isPlaying(), segment != "a15");
        tap("mcHintContainer.but");
        EXPECT_TRUE(stageIsStill());
        shell.leave();
    }
}

TEST_F(Help, APuzzleScreenHasItsToolbarAndItsTemplateHelp) {
    continueWith({{"labelname", "main2"}});
    tap("zoom52");
    EXPECT_TRUE(toolbar("resetbtn").visible()) << "though this screen has nothing to reset";
    t.tap(toolbar("videobtn"));
    // The Third set gets number 9 while the First keeps the screen's 7, so the three video
    // requests read 7, 9, 7. The price tag follows the set used last: shown for the Third, hidden
    // for the First.
    level().toolbar.setVideoID(HelpSet::Third, 9);
    level().toolbar.add_videofun(HelpSet::Third);
    EXPECT_TRUE(toolbar("videobtn.txt").isShown());
    level().toolbar.add_videofun(HelpSet::First);
    EXPECT_FALSE(toolbar("videobtn.txt").visible());
    t.tap(toolbar("hint_btn"));
    // Recorded before the answer, because the level looks up the purchase while it handles the
    // grant and then hides the tag.
    shell.bought.insert({BoughtHelp::Hint, 70});
    shell.answer(true);
    EXPECT_FALSE(toolbar("hint_btn.txt").visible());
    tap("mcHintContainer.but");

    // A refusal leaves the puzzle screen as it was: the HUD and the strip would lie on the toolbar.
    t.tap(toolbar("skipbtn"));
    shell.answer(false);
    EXPECT_EQ(state(), "zoom52");
    EXPECT_FALSE(hud("Menu").isShown() || clip("mcContent").isShown());
    t.tap(toolbar("downbtn"));
    EXPECT_EQ(state(), "main2");
    EXPECT_TRUE(t.canTap(slotOf(kCoin)));

    // Bought before the screen is entered again, so the skip goes to the shell as "freeSkip 99 7"
    // and not as a second "skip 99 7".
    shell.bought.insert({BoughtHelp::PuzzleSkip, 7});
    tap("zoom52");
    t.tap(toolbar("skipbtn"));
    shell.answer(true);
    EXPECT_EQ(saved("puzzle"), 1);
    EXPECT_EQ(saved("labelname"), "main2");
    EXPECT_THAT(shell.asked,
                ElementsAre("video 7", "video 9", "video 7", "hint 99 70 4", "skip 99 7", "freeSkip 99 7"));
}

// The screen's set-up hides the tag of a hint bought before; a card hides it as soon as it is shown.
TEST_F(Help, OnlyABoughtCardTakesTheToolbarsPriceTagAway) {
    const struct {
        HintRequest request;
        bool hidesTag;
    } hints[] = {{HintRequest::hand(2, 70), false}, {HintRequest::card(1, 70), true}};
    for (const auto& [request, hidesTag] : hints) {
        SCOPED_TRACE(static_cast<int>(request.ComeId));
        continueWith({{"labelname", "main2"}});
        tap("zoom52");
        // Bought only after the screen has been set up, so the set-up has left the tag in place
        // and any change comes from the hint itself.
        shell.bought.insert({BoughtHelp::Hint, 70});
        level().hints.showHint(request);
        EXPECT_EQ(toolbar("hint_btn.txt").visible(), !hidesTag);
        // Purchases outlive the level, and one left here would let the next case's set-up hide the
        // tag beforehand.
        shell.bought.clear();
        shell.leave();
    }
}

// A set knows no way out of a screen that it does not list: the player stays there, with the toolbar and its
// way back, whichever set it was.
TEST_F(Help, EachSkipSetHasItsOwnPuzzleAndItsOwnWayOut) {
    continueWith({{"labelname", "main2"}});
    // These numbers stay with their sets on both screens, while the First set takes the number of
    // the screen it is on: 7 on zoom52 and 6 on zoom53. That is why the requests end as 9, 7, 8,
    // 8, 6.
    level().toolbar.setVideoID(HelpSet::Second, 8);
    level().toolbar.setVideoID(HelpSet::Third, 9);
    const struct {
        HelpSet set;
        const char *screen, *room;
        bool losesTag;
    } skips[] = {{HelpSet::Third, "zoom52", "zoom52", false},
                 {HelpSet::First, "zoom52", "main2", true},
                 {HelpSet::Second, "zoom52", "main1", false},
                 {HelpSet::Second, "zoom53", "zoom53", false},
                 {HelpSet::First, "zoom53", "zoom53", true}};
    for (const auto& [set, screen, room, losesTag] : skips) {
        SCOPED_TRACE(screen);
        // A skip may have led to main1, and the screens here are entered from main2 so that the
        // toolbar's way back ends there.
        if (state() != "main2") tap("main2");
        std::string_view(screen) == "zoom52" ? tap("zoom52") : level().screen.goTo(screen);
        level().toolbar.add_skipfun(set);
        shell.answer(true);
        EXPECT_EQ(state(), room);
        EXPECT_EQ(toolbar("skipbtn.txt").visible(), !losesTag);
        EXPECT_TRUE(toolbar("skipbtn.txtP").visible());
        // The remaining checks concern a player who was kept on the puzzle screen; where the skip
        // led out, there is no toolbar to test.
        if (state() != screen) continue;
        EXPECT_FALSE(hud("Menu").isShown());
        EXPECT_TRUE(t.canTap(toolbar("downbtn")));
        t.tap(toolbar("downbtn"));
        EXPECT_EQ(state(), "main2");
    }
    EXPECT_THAT(shell.asked, ElementsAre("skip 99 9", "skip 99 7", "skip 99 8", "skip 99 8", "skip 99 6"));
}

TEST_F(Help, ABoughtSkipLosesItsTagButKeepsItsPricePlate) {
    // Number 7 is bought before the level loads, so the screen's set-up alone must hide the tag.
    shell.bought.insert({BoughtHelp::PuzzleSkip, 7});
    continueWith({{"labelname", "zoom52"}});
    EXPECT_FALSE(toolbar("skipbtn.txt").visible());
    EXPECT_TRUE(toolbar("skipbtn.txtP").isShown() && toolbar("videobtn.txtP").isShown());
}

TEST_F(Help, APuzzleScreensHintIsRecordedUnderTheLastNumberThatLeadsThere) {
    continueWith({{"labelname", "main2"}});
    tap("zoom52");
    t.tap(toolbar("hint_btn"));
    shell.answer(true);
    // The shell is asked under the screen's key, 70, but the record keeps the hint's number, 3.
    EXPECT_EQ(saved("arrShownHint"), Value(List{3}));
}

TEST_F(Help, TheStockHandlersServeALevelsOwnButtons) {
    continueWith();
    StockHandlers& stock = level().stock;
    // Gives the walkthrough handler a glow to take away.
    buyHint();
    stock.WalkthroughFun();
    EXPECT_EQ(shell.asked.back(), "walkthrough 99");
    EXPECT_FALSE(clip("BGHintpath_mc").visible());

    stock.taskfun();
    EXPECT_TRUE(clip("mcHintContainer").visible());
    EXPECT_EQ(clip("mcHintContainer").currentFrame(), 5);
    stock.closebtn512();
    EXPECT_FALSE(clip("mcHintContainer").visible());
    EXPECT_EQ(state(), "zoom52");

    level().setPausevar(true);
    t.audio().stopAll();
    // These three seconds pass under the pause and must not count: only the second after it does,
    // so the clock reads 1.
    t.advance(3s);
    stock.repausefun();
    t.advance(1s);
    EXPECT_EQ(level().timeCount(), 1);
    EXPECT_EQ(t.audio().loop(), "MsoundBg1");
}

TEST_F(Help, TheTutorialExplainsAndThenGuidesForFree) {
    continueWith({{"tutofinish3", false}, {"task1", 0}});
    tap("tutorial.yesbtn");
    tap("tutorial.btnclose");
    // Leaving and loading again shows that the tutorial goes on from its saved record, at page 2.
    shell.leave();
    shell.load();
    for (const int page : {2, 3, 4, 5, 6, 11, 12}) {
        EXPECT_EQ(clip("tutorial").currentFrame(), page);
        tap("tutorial.btnclose");
    }
    EXPECT_TRUE(clip("taskcompl").visible());
    settle();
    shell.leave();
    shell.load();

    // The first guided hint comes with the clock and without a tap.
    t.advance(1s);
    EXPECT_TRUE(glowsIn("BGHintpath_mc.mcHintVis"));
    act("key");
    // The wait is a little longer than one tick of the clock, so the next guided hint must come at
    // the very next tick.
    t.waitUntil([&] { return locked(); }, 1100ms);
    settle();
    t.drag(slotOf(kKey), clip("chest"));
    t.advance(2s);
    EXPECT_FALSE(clip("tutorial").visible());
    t.tap(hud("hint_btn"));
    EXPECT_THAT(shell.asked, IsEmpty());

    // Once FinalTut is dismissed the guidance is over, and the same button that was free above
    // asks for payment.
    for (const char* element : {"main2", "main1", "FinalTut", "main2", "main1"}) tap(element);
    EXPECT_FALSE(clip("FinalTut").visible());
    t.tap(hud("hint_btn"));
    EXPECT_THAT(shell.asked, ElementsAre("hint 99 105 1"));
}

// The guided tutorial hints at the next tick even over a message; its demonstration lets the next tick
// hint again until the demonstration is over.
TEST_F(Help, TheGuidedHintComesOverAMessageAndADemonstrationKeepsItDue) {
    continueWith({{"tutofinish3", false},
                  {"tutofinish2", true},
                  {"tutostart1", true},
                  {"key", 1},
                  {"invFrameHint", List{kKey}}});
    // Lets the first guided demonstration run out, so that the hint awaited below is a new one.
    t.advance(3s);
    settle();
    level().messages.MFuntxt(1);
    level().flags.hintnewvar = true;
    t.waitUntil([&] { return locked(); }, 1100ms);
    EXPECT_FALSE(clip("Mtxt").visible());
    EXPECT_TRUE(level().screen.symbols().Hand_mc1->isShown());
    EXPECT_TRUE(level().flags.hintnewvar);
    settle();
    EXPECT_FALSE(level().flags.hintnewvar);
}

TEST_F(Help, APuzzleScreensOwnOverlayEndsTheTutorialWithoutAsking) {
    continueWith({{"labelname", "zoom52"}, {"tutofinish3", false}, {"tutostart1", true}});
    tap("Tut1");
    EXPECT_FALSE(clip("Tut1").visible() || clip("tutorial").visible());
    // The tap alone must save the end of the tutorial, with no question put in between.
    EXPECT_EQ(saved("tutostart1"), false);
    EXPECT_EQ(saved("tutofinish3"), true);
}

TEST_F(Help, TheGuidedPhaseHoldsTheWayBackUntilItIsSkipped) {
    continueWith({{"tutofinish3", false},
                  {"tutofinish2", true},
                  {"tutostart1", true},
                  {"key", 1},
                  {"invFrameHint", List{kLetter, kKey}}});
    t.tap(slotOf(kLetter));
    t.advance(3s);
    // The tap must do nothing: the view stays open, and both ways back are dimmed to show it.
    tap("panell.closeBtn");
    EXPECT_TRUE(clip("panell").visible());
    EXPECT_LT(clip("panell.closeBtn").alpha(), 1);
    EXPECT_LT(toolbar("downbtn").alpha(), 1);

    t.tap(hud("Menu"));
    EXPECT_FALSE(clip("tutorial.skip").visible());
    settle();
    t.tap((*level().settingMc())["cbtn"]);
    t.advance(3s);
    // Declining the question must leave the tutorial running and the skip button usable, so it can
    // be asked and accepted the second time.
    for (const char* button : {"skip", "nobtn", "skip", "yesbtn"}) t.tap(clip("tutorial")[button]);
    EXPECT_EQ(toolbar("downbtn").alpha(), 1);
    tap("panell.closeBtn");
    EXPECT_FALSE(clip("panell").visible());

    // The skip must be in the saved record: after a reload no tutorial appears and the hint is
    // charged.
    shell.leave();
    shell.load();
    EXPECT_FALSE(clip("tutorial").visible());
    t.tap(hud("hint_btn"));
    EXPECT_THAT(shell.asked, ElementsAre("hint 99 101 1"));
}

}  // namespace
}  // namespace brindlemark
