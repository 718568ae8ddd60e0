/*
 * Explains why a level is closed and sells it for keys. cantUsefun() picks the page by the number
 * of keys and show() wires the buttons of that page. From there the player buys the level, goes to
 * the earn panel, watches an advert or closes the panel.
 */
#include "shell/LockedLevelPanel.h"

#include "economy/EarnPanel.h"
#include "economy/Wallet.h"
#include "levelroad/LevelSelection.h"
#include "services/CloudSave.h"
#include "services/RewardedAdverts.h"
#include "shell/PopIn.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

Clip& LockedLevelPanel::panel() const {
    return use_.timeline["cantUse_Panel"];
}

// Exactly 10 keys are enough.
bool LockedLevelPanel::hasEnoughKeys() const {
    return use_.saved.NewTotalKeyCount >= REQUIRED_OPEN_LEVEL_KEYS;
}

void LockedLevelPanel::cantUsefun() {
    show(hasEnoughKeys() ? kEnoughKeys : kTooFewKeys);
}

void LockedLevelPanel::show(Page page) {
    Clip& shown = panel();
    shown.gotoAndStop(page);
    shown["closeBtn"].onPress(*this, &LockedLevelPanel::closepanel);
    // Relies on the order of Page: the two pages about keys come last, and only they show the
    // price and the keys owned.
    if (page >= kEnoughKeys) {
        shown["txt1.ktxt"].setText(REQUIRED_OPEN_LEVEL_KEYS);
        shown["txt1.owned"].setText(use_.wallet.keys());
    }
    if (page == kEnoughKeys) shown["cbtn"].onPress(*this, &LockedLevelPanel::openfunn);
    if (page == kTooFewKeys) {
        shown["pros1"].gotoAndStop(1);
        shown["rbtn"].onPress(*this, &LockedLevelPanel::refifub);
        shown["wad"].onPress(*this, &LockedLevelPanel::wadfub);
    }
    // Tested before show(), so a panel that only changes its page does not pop in again.
    if (!shown.visible()) popIn(*this, shown);
    shown.show();
}

void LockedLevelPanel::openfunn() {
    // Counted again at the tap, so the balance cannot fall below zero: 12 keys leave 2, while 9
    // lead to the other page and nothing is taken.
    if (!hasEnoughKeys()) return show(kTooFewKeys);

    // The keys and what they bought go into the same write of the file, and into the same cloud copy.
    SavedState& saved = use_.saved;
    panel().hide();
    saved.NewTotalKeyCount.set(saved.NewTotalKeyCount - REQUIRED_OPEN_LEVEL_KEYS);
    saved.RarrWaitingRemove.add(saved.ssst.get());
    saved.NLevelOpenedArr.add(saved.ssst.get());
    use_.wallet.updateCoins();
    use_.cloudSave.CheckNetBeforeSave();

    // Comes after the purchase is in the saved state, so the selection is refreshed with the level
    // opened, and then the level is loaded.
    use_.levelSelection.levelCheck_fun2();
    use_.levelSelection.LoadCheck1(saved.ssst);
}

void LockedLevelPanel::closepanel() {
    panel().hide();
    use_.sounds.ClickSound();
}

void LockedLevelPanel::refifub() {
    // Makes way for the earn panel, whereas the advert button below leaves this panel up.
    panel().hide();
    use_.earnPanel.earnCoins();
    use_.earnPanel.earnfun2();
}

void LockedLevelPanel::wadfub() {
    use_.rewardedAdverts.displayIncentivizedAd();
}

}  // namespace brindlemark
