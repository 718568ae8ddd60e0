/*
 * Fills the news panel from the settings, the saved counters and the notices, and handles taps on
 * its two game bars. A tap opens the store page, moves that bar's saved counter and calls fill()
 * again, so the panel is drawn from the saved state each time.
 */
#include "services/NewsPanel.h"

#include <algorithm>
#include <span>
#include "shell/LinkOpener.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/AnalyticsEvents.h"
#include "shell/Links.h"
#include "shell/Notices.h"
#include "shell/PopIn.h"
#include "shell/Settings.h"
#include "shell/SettingsPanel.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

enum PanelFrame { kMoreToSee = 1, kSecondBarAtItsEnd = 2 };

}  // namespace

struct NewsPanel::MoreGamesBar {
    std::span<const OtherGame> games;
    // A reference to the saved counter itself, so that a tap can store the next position through
    // it.
    Saved<int>& counter;

    int last() const { return static_cast<int>(games.size()); }
    /// Counted from 1, and within the list whatever the record says.
    int entry() const { return std::clamp(counter.get(), 1, last()); }
    const OtherGame& game() const { return games[static_cast<std::size_t>(entry() - 1)]; }
};

Clip& NewsPanel::panel() const {
    return use_.timeline["Newspanel"];
}

NewsPanel::MoreGamesBar NewsPanel::bar(int number) const {
    if (number == 1) return {use_.settings.moreGames1, use_.saved.fpromonews1};
    return {use_.settings.moreGames2, use_.saved.fpromonews2};
}

void NewsPanel::NewsFun() {
    fill();
    panel().show();
    popIn(*this, panel());
}

void NewsPanel::fill() {
    Clip& news = panel();
    news.gotoAndStop(bar(2).entry() == bar(2).last() ? kSecondBarAtItsEnd : kMoreToSee);
    news["close_btn"].onPress(*this, &NewsPanel::closeFunn);
    news["S3"].onPress(use_.settingsPanel, &SettingsPanel::turnToNews);

    use_.notices.fillGameBar(news, use_.notices.newGameHasIcon());
    // Read after fillGameBar(), which settles whether the bar is in view. The contact row takes
    // its place when it is not.
    news["reach"].setVisible(!news["gamebar"].visible());
    use_.links.wireContactRow(news["reach"]);

    fillBar(1);
    fillBar(2);

    news["newupdate"].setVisible(use_.notices.updateAvailable());
    use_.notices.fillUpdateRow(news["newupdate"]);
}

void NewsPanel::closeFunn() {
    panel().hide();
}

void NewsPanel::fillBar(int number) {
    Clip& shown = panel().child("gamebar", number);
    shown["m1"].gotoAndStop(bar(number).entry());
    shown["N1"].onPress(*this, [this, number] { gamebarFun(number); });
}

void NewsPanel::gamebarFun(int number) {
    const MoreGamesBar tapped = bar(number);
    use_.sounds.btnSoundFun();
    use_.linkOpener.open(tapped.game().storePage);
    use_.analytics.logMoreGameNewsEvent(tapped.game().name);
    // Stops at the end and does not wrap: with 3 games the counter goes 1, 2, 3 and stays at 3. It
    // moves only now, because game() above reads it afresh.
    use_.saved.save(tapped.counter, std::min(tapped.entry() + 1, tapped.last()));
    fill();
}

}  // namespace brindlemark
