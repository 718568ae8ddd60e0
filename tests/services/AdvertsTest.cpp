// The consent step, and a rewarded advert from its request to its grant.
#include <gmock/gmock.h>

#include "tests/support/TestGame.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;
using Ending = FakeAdverts::Ending;

constexpr const char* kWatch = "cantUse_Panel.wad";
constexpr const char* kSpinner = "cantUse_Panel.pros1";

/// Leaves the player on a panel whose advert pays one key.
void launchToOffer(TestGame& game) {
    game.launchToTitle();
    game.shell().lockedLevelPanel.cantUsefun();
    game.advance(1s);
}

int keys(TestGame& game) {
    return game.saved().NewTotalKeyCount;
}

TEST(Consent, AdvertsStartOnlyOnceItsStepHasEnded) {
    using enum ConsentStatus;
    struct Case {
        std::optional<ConsentInformation> information;
        bool formLoads;
        int forms;
        bool initialised, recorded;
    };
    // Of these cases only a required form that fails to load keeps the adverts from starting.
    // Having no information at all, or a required consent without a form, does not. The consent is
    // recorded if it was obtained before or the form was shown, but not if it was not required or
    // is unknown.
    const Case cases[]{
        {{{Obtained, true}}, true, 0, true, true},   {{{NotRequired, true}}, true, 0, true, false},
        {{{Unknown, true}}, true, 0, true, false},   {{{Required, true}}, true, 1, true, true},
        {{{Required, false}}, true, 0, true, false}, {{{Required, true}}, false, 0, false, false},
        {std::nullopt, true, 0, true, false},
    };
    for (const Case& c : cases) {
        // The loop variable refers into the array, so the difference of the addresses is the index
        // of the case.
        SCOPED_TRACE(&c - cases);
        TestGame game;
        game.platform().consent().information = c.information;
        game.platform().consent().formLoads = c.formLoads;
        game.launchToTitle();
        EXPECT_EQ(game.platform().consent().formsShown, c.forms);
        // The four unit ids show that the adverts were initialised; with none they never started.
        EXPECT_EQ(game.platform().adverts().unitIds.size(), c.initialised ? 4U : 0U);
        EXPECT_EQ(game.saved().consent_showed.get(), c.recorded);
    }
}

TEST(Consent, WithoutAConsentServiceTheAdvertsStartAtOnce) {
    TestGame game;
    // A null pointer stands for a device without the service. It must be set before the launch,
    // which runs the consent step.
    game.platform().platform().consent = nullptr;
    game.launchToTitle();
    EXPECT_EQ(game.platform().adverts().unitIds.size(), 4U);
    EXPECT_FALSE(game.saved().consent_showed.get());
}

TEST(Consent, TheNoAdvertNoticeLeadsBackToTheForm) {
    TestGame game;
    FakeConsent& consent = game.platform().consent();
    // The consent was obtained earlier, which is what makes the notice appear here. The next test
    // leaves it alone and gets no notice for the same failed advert.
    consent.information = {ConsentStatus::Obtained, true};
    game.platform().adverts().available = false;
    launchToOffer(game);
    // An advert has already been requested and has failed by now, as the analytics show, but the
    // player hears of it only after asking for one.
    EXPECT_FALSE(game.shows("adspanel"));
    EXPECT_THAT(
        game.platform().analytics().summary("INTERSTITIAL"),
        ElementsAre("INTERSTITIAL_AD-REQUEST INTERSTITIAL_AD", "INTERSTITIAL_AD-FAIL INTERSTITIAL_AD"));

    game.tap(kWatch);
    EXPECT_TRUE(game.shows(kSpinner));
    game.advance(1s);
    EXPECT_FALSE(game.shows(kSpinner));
    for (const char* part : {"adspanel.txt77", "adspanel.txt78", "adspanel.txt79", "adspanel.consent"})
        EXPECT_TRUE(game.shows(part)) << part;

    consent.formLoads = false;
    game.tap("adspanel.consent.test_btn");
    // The popup about the form that did not load is still there after 4.7 seconds and gone after
    // 5.
    game.advance(4700ms);
    EXPECT_TRUE(game.shows("consentrtpopup"));
    game.advance(300ms);
    EXPECT_FALSE(game.shows("consentrtpopup"));

    consent.formLoads = true;
    // The second tap comes while the first is still being answered and must not open another form.
    // The count of 1 also shows that the launch and the failed attempt opened none.
    game.tap("adspanel.consent.test_btn");
    game.tap("adspanel.consent.test_btn");
    game.advance(2s);
    EXPECT_EQ(consent.formsShown, 1);
    EXPECT_FALSE(game.shows("adspanel") || game.shows("consentrtpopup"));
    // The adverts already run since the launch, and the form leaves their unit ids at four.
    EXPECT_EQ(game.platform().adverts().unitIds.size(), 4U);
}

TEST(Consent, ThePlayerWhoWasNeverAskedGetsNoNoticeAboutIt) {
    TestGame game;
    game.platform().adverts().available = false;
    launchToOffer(game);
    game.tap(kWatch);
    game.advance(1s);
    EXPECT_FALSE(game.shows(kSpinner));
    EXPECT_FALSE(game.shows("adspanel"));
}

TEST(RewardedAdverts, OnlyAWatchedAdvertPaysAndItPaysOnce) {
    TestGame game;
    FakeAdverts& adverts = game.platform().adverts();
    launchToOffer(game);
    // The numbers are running totals: the first watched advert brings the count to 1, the next two
    // endings leave it there, and the last one makes it 2.
    const std::pair<Ending, int> keysAfter[]{
        {Ending::Watched, 1}, {Ending::ClosedEarly, 1}, {Ending::FailsToShow, 1}, {Ending::Watched, 2}};
    for (const auto& [ending, expected] : keysAfter) {
        adverts.ending = ending;
        game.tap(kWatch);
        // This second request comes while the first is still under way. If it were served too, the
        // first round would end with two keys.
        game.shell().rewardedAdverts.displayIncentivizedAd();
        game.advance(3s);
        EXPECT_EQ(keys(game), expected);
        EXPECT_FALSE(game.shows(kSpinner) || game.shows("popupMc"));
    }
    EXPECT_EQ(game.platform().analytics().summary("REWARDED_AD").size(), 3U);

    // The load that follows an advert answers no request, so its failure is nobody's concern.
    adverts.available = false;
    // This advert was loaded before the supply ended, so it still plays and brings the total from
    // 2 to 3. Only the load after it fails, and no notice appears for that.
    game.tap(kWatch);
    game.advance(3s);
    EXPECT_EQ(keys(game), 3);
    EXPECT_FALSE(game.shows("adspanel"));
}

TEST(RewardedAdverts, ALateAdvertIsShownOnlyToAPanelThatStillWaits) {
    for (const bool waits : {true, false}) {
        TestGame game;
        FakeAdverts& adverts = game.platform().adverts();
        // With nothing available at the launch no advert is held ready, so the tap further down
        // has to wait for a load.
        adverts.available = false;
        launchToOffer(game);
        // A ladder's request that found no advert must not claim the next one.
        game.shell().rewardedAdverts.FreeShowRewardedInterstitials();
        game.advance(1s);
        EXPECT_FALSE(game.shows("adspanel"));

        adverts.available = true;
        game.tap(kWatch);
        // Closing the panel while the advert loads withdraws the request: the advert that then
        // arrives is not shown and pays nothing.
        if (!waits) game.tap("cantUse_Panel.closeBtn");
        game.advance(3s);
        EXPECT_EQ(adverts.timesShown, waits ? 1 : 0);
        EXPECT_EQ(keys(game), waits ? 1 : 0);
    }
}

TEST(RewardedAdverts, ASpinnerGivesUpOnADeviceWithoutAdverts) {
    TestGame game;
    // Without an advert service no answer ever comes, so the spinner must end by its own time
    // limit, at most 15 seconds after the tap.
    game.platform().platform().adverts = nullptr;
    launchToOffer(game);
    game.tap(kWatch);
    EXPECT_TRUE(game.shows(kSpinner));
    game.advance(15s);
    EXPECT_FALSE(game.shows(kSpinner));
}

}  // namespace
}  // namespace brindlemark
