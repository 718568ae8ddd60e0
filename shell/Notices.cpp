/*
 * Decides whether there is something new to tell the player, and fills the bar and the update row
 * that other panels carry. The answers are worked out anew at each call from the settings, the
 * saved state, the update checker and the promotion. Following the new game marks it as seen,
 * which ends its share in the badge.
 */
#include "shell/Notices.h"

#include "economy/RateUs.h"
#include "levelroad/LevelSelection.h"
#include "services/AnalyticsEvents.h"
#include "services/Promotion.h"
#include "services/UpdateChecker.h"
#include "shell/Decimal.h"
#include "shell/Settings.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

constexpr int kLevelsBeforeNews = 3;
constexpr float kDimmed = 0.3F;

enum UpdateText { kUpToDate = 1, kUpdateAvailable = 2 };

}  // namespace

// With 2 in LearderValue there is no news yet, with 3 there is.
bool Notices::newsIsOpen() const {
    return use_.saved.LearderValue >= kLevelsBeforeNews;
}

// Installed 1.3 and published 1.4 gives true; an equal or older published version gives false, as
// does a text that cannot be read.
bool Notices::updateAvailable() const {
    const auto installed = readVersion(use_.settings.CurrentVer);
    const auto published = readVersion(use_.updateChecker.version1);
    return installed && published && *installed < *published;
}

bool Notices::hasNotice() const {
    // A new game counts until gotonewgame() marks its newvar, while an update counts for as long
    // as it is available.
    return updateAvailable() || (newGameOnOffer() && !use_.saved.completed.has(use_.updateChecker.newvar));
}

bool Notices::newGameOnOffer() const {
    // The match is exact, so "yes" in small letters does not count. A set get_now withdraws the
    // offer.
    return use_.updateChecker.newgameavailable == "YES" && use_.promotion.newgameswf() && !use_.saved.get_now;
}

// Unlike newGameOnOffer(), this ignores get_now but needs the icon.
bool Notices::newGameHasIcon() const {
    return use_.updateChecker.newgameavailable == "YES" && use_.promotion.iconmc;
}

void Notices::fillGameBar(Clip& panel, bool shown) {
    Clip& bar = panel["gamebar"];
    bar.setVisible(shown);
    if (!shown) return;
    // Clears the old icon first, so that filling the bar twice does not stack two. Without an icon
    // the bar still shows its title.
    bar["ic"].removeChildren();
    if (use_.promotion.iconmc) bar["ic"].addChild(use_.promotion.iconmc);
    bar["title"].setText(use_.saved.NewgameNameId);
    bar["N1"].onPress(*this, &Notices::gotonewgame);
}

void Notices::fillUpdateRow(Clip& panel) {
    panel["updtxt"].gotoAndStop(updateAvailable() ? kUpdateAvailable : kUpToDate);
    panel["updatemc"].setAlpha(updateAvailable() ? 1 : kDimmed);
    // Wired even when dimmed, because updatenewversion() tests again and ignores the tap if there
    // is no update.
    panel["updatemc"].onPress(*this, &Notices::updatenewversion);
}

void Notices::gotonewgame() {
    use_.promotion.openStorePage();
    // Marked before MainStorage(), so that the file remembers that the player has looked at this
    // game.
    use_.saved.completed.mark(use_.updateChecker.newvar);
    use_.saved.MainStorage();
    use_.sounds.ClickSound();
    use_.analytics.logMoreGamesEvent("more_newspage");
    use_.analytics.logMoreGameTitlePage(use_.saved.NewgameNameId.get() + " news");

    // Takes the sign off the screen on show at once, instead of at its next entry.
    if (use_.timeline.isAt(ShellState::SelectionLevel)) use_.levelSelection.hideBadge();
    if (use_.timeline.isAt(ShellState::Title)) {
        use_.timeline["exm"].hide();
        // The settings panel may have no bar at this moment, so it is searched for and may be
        // null.
        if (Clip* bar = use_.timeline["settingPanels"].find("gamebar")) bar->hide();
    }
}

void Notices::updatenewversion() {
    if (!updateAvailable()) return;
    use_.rateUs.rateusFun();
    use_.sounds.ClickSound();
}

}  // namespace brindlemark
