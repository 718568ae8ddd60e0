#include "economy/DailyReward.h"

#include <algorithm>
#include <chrono>

#include "economy/Wallet.h"
#include "economy/daily/LadderTerms.h"
#include "economy/daily/ServiceDate.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/time/EventLoop.h"
#include "services/RewardedAdverts.h"
#include "shell/Decimal.h"
#include "shell/PopIn.h"
#include "shell/Settings.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"

namespace brindlemark {

namespace {

constexpr Time kLoadingNoteTime = 2s;
constexpr Time kAutocloseDelay = 1500ms;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

// When it is due

void DailyReward::dailyreward() {
    if (!use_.saved.gift_Timer_checked) return gettime();
    showOnTitle();
}

void DailyReward::showOnTitle() {
    waitsForTitle_ = !use_.timeline.isAt(ShellState::Title);
    if (!waitsForTitle_) show();
}

void DailyReward::showWaitingReward() {
    if (std::exchange(waitsForTitle_, false)) dailyreward();
}

void DailyReward::askTime(TimeHandler answered) {
    HttpRequest request;
    // The id only keeps caches from answering.
    request.url = use_.settings.dateUrl + "?id=" + std::to_string(use_.platform.device.wallClock().count());
    request.onComplete = [answered](const Bytes& body) { answered(readDecimal(trimmed(toText(body)))); };
    request.onFailure = [answered](int) { answered(std::nullopt); };
    use_.platform.http.send(*this, std::move(request));
}

ServiceDate DailyReward::judge(double now) const {
    const double deviceNow = std::chrono::duration<double>(use_.platform.device.wallClock()).count();
    return judgeServiceDate(now, use_.saved.gift_opened_server_Time, deviceNow);
}

void DailyReward::gettime() {
    askTime([this](std::optional<double> now) {
        // Until the last showing's time is stored, the day that it used up would be found due again.
        if (!now || storingTime_) return;
        switch (judge(*now)) {
            case ServiceDate::NewDay:
                use_.saved.save(use_.saved.gift_Timer_checked, true);
                return dailyreward();
            case ServiceDate::Earlier:
            case ServiceDate::Unvouched:
                return use_.saved.save(use_.saved.gift_opened_server_Time, *now);
            case ServiceDate::Garbled:
            case ServiceDate::SameDay:
                return;
        }
    });
}

// A day that is shown again, because the game ended before the player took anything, keeps the time of its
// first showing.
void DailyReward::gettime1() {
    storingTime_ = true;
    askTime([this](std::optional<double> now) {
        storingTime_ = false;
        if (!now) return;
        const ServiceDate date = judge(*now);
        if (date != ServiceDate::Garbled && date != ServiceDate::SameDay)
            use_.saved.save(use_.saved.gift_opened_server_Time, *now);
    });
}

// The panel

Clip& DailyReward::panel() const {
    return use_.timeline["Daily_Gift"];
}

void DailyReward::setUp() {
    addLadder(kCoinLadder);
    addLadder(kKeyLadder);
    panel()["btnClose"].onClick(*this, [this] { askBeforeLeaving(true); });
    panel()["exit_pop.enter_inside"].onClick(*this, [this] { askBeforeLeaving(false); });
    panel()["exit_pop.exit_btn"].onClick(*this, [this] {
        use_.sounds.ClickSound();
        useUpDay();
        use_.saved.MainStorage();
        panel().hide();
    });
}

void DailyReward::addLadder(const LadderTerms& terms) {
    Ladder& ladder = ladders_.emplace_back(
        Ladder::Neighbours{use_.platform, use_.saved, use_.sounds, use_.wallet, use_.analytics, panel()},
        terms, [this] { rewardLanded(); });
    for (int slot = 1; slot <= kLadderSlots; ++slot)
        ladder.tile(slot).onClick(*this, [this, &ladder, slot] { tapTile(ladder, slot); });
}

void DailyReward::show() {
    for (Ladder& ladder : ladders_) ladder.startDay();
    panel()["exit_pop"].hide();
    panel().show();
    showBalances();
    popIn(*this, panel());
    noteDate();
    gettime1();
}

// Until the player takes a gift or leaves, the day stays on offer, so that a game that ends in between shows
// it again.
void DailyReward::useUpDay() {
    use_.saved.gift_Timer_checked.set(false);
}

// Nothing reads the date back; it tells whoever looks at a record when its gifts were last shown.
void DailyReward::noteDate() {
    using namespace std::chrono;
    const year_month_day today{floor<days>(sys_time<milliseconds>(use_.platform.device.wallClock()))};
    SavedState& saved = use_.saved;
    saved.Day_Before.set(static_cast<int>(static_cast<unsigned>(today.day())));
    saved.Month_Before.set(static_cast<int>(static_cast<unsigned>(today.month())));
    saved.Year_Before.set(static_cast<int>(today.year()));
    saved.MainStorage();
}

void DailyReward::showBalances() {
    panel()["txtCoins"].setText(use_.wallet.coins());
    panel()["txtKeys"].setText(use_.wallet.keys());
}

void DailyReward::tapTile(Ladder& ladder, int slot) {
    use_.sounds.ClickSound();
    tappedLast_ = &ladder;
    // Before the gift is paid, so that no write of the file holds the gift with its day still on offer.
    if (slot == kFreeSlot && ladder.offers(kFreeSlot)) useUpDay();
    if (!ladder.tap(slot)) return;

    panel()["load1"].show();
    loadingNote_.release();
    use_.platform.loop.after(loadingNote_, kLoadingNoteTime, [this] { panel()["load1"].hide(); });
    use_.rewardedAdverts.FreeShowRewardedInterstitials();
}

void DailyReward::countAdvert() {
    if (Ladder* ladder = std::exchange(tappedLast_, nullptr)) ladder->NewWatchVideoAction();
}

void DailyReward::rewardLanded() {
    use_.wallet.updateCoins();
    use_.platform.loop.after(*this, kAutocloseDelay, [this] { AutocloseDailyReward(); });
}

void DailyReward::AutocloseDailyReward() {
    if (std::ranges::all_of(ladders_, &Ladder::freeSlotIsClaimed)) panel().hide();
}

void DailyReward::askBeforeLeaving(bool ask) {
    use_.sounds.ClickSound();
    panel()["exit_pop"].setVisible(ask);
    if (ask) popIn(*this, panel()["exit_pop"]);
}

}  // namespace brindlemark
