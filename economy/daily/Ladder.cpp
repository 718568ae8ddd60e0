/*
 * Runs one row of daily tiles, with the saved flags as the record and the tiles' frames as what
 * can be tapped. `startDay` sets the frames, `tap` pays the free slot or remembers another, and
 * `NewWatchVideoAction` counts adverts towards the remembered one. Both ways of paying meet in
 * `grant`, after which `btn_Changed` moves the offer along.
 */
#include "economy/daily/Ladder.h"

#include <algorithm>

#include "economy/RewardFlight.h"
#include "economy/Wallet.h"
#include "economy/daily/LadderTerms.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/display/Clip.h"
#include "services/AnalyticsEvents.h"
#include "shell/Sounds.h"

namespace brindlemark {

namespace {

enum TileFrame { kWaiting = 1, kAvailable, kClaimed };

std::size_t indexOf(int slot) {
    // Slots count from 1 and the table from 0.
    return static_cast<std::size_t>(slot - 1);
}

int drawChanceUnits(Device& device) {
    // With 3 units in the table this gives 1 to 3, which is 5 to 15 coins or 1 to 3 keys. It is
    // drawn once per ladder, so the amount shown and the amount paid agree.
    return 1 +
           static_cast<int>(device.random(static_cast<std::uint32_t>(kSlots[indexOf(kChanceSlot)].units)));
}

}  // namespace

Ladder::Ladder(const Neighbours& neighbours, const LadderTerms& terms, std::function<void()> landed)
    : use_(neighbours),
      terms_(terms),
      landed_(std::move(landed)),
      chanceUnits_(drawChanceUnits(use_.platform.device)) {
    // The loop stops short of the slot of chance, whose amount stays untold until `grant` writes
    // it.
    for (int slot = kFreeSlot; slot < kChanceSlot; ++slot) tile(slot)["amount"].setText(amountOf(slot));
}

Clip& Ladder::tile(int slot) const {
    return use_.panel.child(terms_.tiles, slot);
}

int Ladder::amountOf(int slot) const {
    return terms_.unit * (slot == kChanceSlot ? chanceUnits_ : kSlots[indexOf(slot)].units);
}

bool Ladder::isClaimed(int slot) const {
    return (use_.saved.*terms_.claimed).at(slot);
}

void Ladder::startDay() {
    // Only the frames change here. The saved flags stay, so advert slots claimed earlier are
    // marked again once the free slot is paid.
    for (int slot = 1; slot <= kLadderSlots; ++slot)
        tile(slot).gotoAndStop(slot == kFreeSlot ? kAvailable : kWaiting);
    use_.panel[terms_.loader].gotoAndStop(kFreeSlot);
}

bool Ladder::offers(int slot) const {
    return tile(slot).currentFrame() == kAvailable;
}

bool Ladder::freeSlotIsClaimed() const {
    return tile(kFreeSlot).currentFrame() == kClaimed;
}

bool Ladder::tap(int slot) {
    if (!offers(slot)) return false;
    if (slot == kFreeSlot) {
        grant(slot);
        return false;
    }
    Adstr_ = slot;
    return !isClaimed(slot);
}

void Ladder::NewWatchVideoAction() {
    Saved<int>& adverts = use_.saved.*terms_.adverts;
    use_.saved.save(adverts, adverts + 1);
    btn_Changed();
    // At least, not exactly: a count that has somehow passed its slot's need must not keep it locked.
    if (Adstr_ == 0 || isClaimed(Adstr_) || adverts < kSlots[indexOf(Adstr_)].adverts) return;
    // Slot 4 needs 4 adverts: the first three calls return above, and the fourth clears the count
    // for the next slot and pays.
    adverts.set(0);
    grant(Adstr_);
}

// The flag is set first, because `btn_Changed` relies on it to offer the next slot.
void Ladder::grant(int slot) {
    (use_.saved.*terms_.claimed).setAt(slot, true);
    use_.wallet.deposit(terms_.currency, amountOf(slot));
    if (slot == kChanceSlot) tile(slot)["amount"].setText(amountOf(slot));
    use_.sounds.Playsound(terms_.sound);
    flyReward(*this, use_.panel[terms_.flight], tile(slot), use_.panel[terms_.goal], landed_);
    btn_Changed();
    use_.analytics.logDailyRewardAdEvent(std::string(terms_.tags[indexOf(slot)]));
}

void Ladder::btn_Changed() {
    if (!isClaimed(kFreeSlot)) return;
    int next = 1;
    // With slots 1 and 2 claimed, `next` ends at 3: the loader goes to frame 3 and tile 3 is
    // offered. With all five claimed it ends at 6, so the loader is held at 5 and the method
    // returns before it asks for a sixth tile.
    for (; next <= kLadderSlots && isClaimed(next); ++next) tile(next).gotoAndStop(kClaimed);
    use_.panel[terms_.loader].gotoAndStop(std::min(next, kLadderSlots));
    if (next > kLadderSlots) return;

    tile(next).gotoAndStop(kAvailable);
    if (Clip* caption = tile(next).find("txt")) caption->setText(use_.saved.*terms_.adverts);
}

}  // namespace brindlemark
