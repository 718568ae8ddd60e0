/*
 * Puts the counts of two saved games side by side and turns the player's pick into a call on
 * CloudSave. A pick takes two taps: choose() only remembers the side and shows the confirmation,
 * and proceed() then has the cloud copy adopted or the device's record uploaded. sync_var_ spans
 * openings, and only allowAgain() clears it.
 */
#include "services/CloudChooser.h"

#include <utility>

#include "services/CloudIndicators.h"
#include "services/CloudSave.h"
#include "shell/PopIn.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"

namespace brindlemark {

namespace {

constexpr float kDimmed = 0.3F;

}  // namespace

Clip& CloudChooser::panel() const {
    return use_.timeline["SYNC_POP"];
}

void CloudChooser::showCounts(const CloudCopy& cloud, const Progress& device) {
    Clip& chooser = panel();
    chooser["lvl_count"].setText(cloud.progress.levels);
    chooser["coin_count"].setText(cloud.progress.coins);
    chooser["key1.key_count"].setText(cloud.progress.keys);
    chooser["lvl_count_local"].setText(device.levels);
    chooser["coin_count_local"].setText(device.coins);
    chooser["key2.key_count"].setText(device.keys);
    chooser["LoadcloudSave"].setInput(cloud.record.has_value());
    // A cloud side without a record stays in view, dimmed and closed to taps.
    chooser["LoadcloudSave"].setAlpha(cloud.record ? 1 : kDimmed);
}

void CloudChooser::ShowSyncPop(Mode mode) {
    // A call refused away from the title leaves sync_var_ unset, so it does not use up the one
    // opening.
    if (sync_var_ || !use_.timeline.isAt(ShellState::Title)) return;
    sync_var_ = true;
    use_.indicators.hideRetrievePop();

    Clip& chooser = panel();
    chooser["alert"].hide();
    chooser["cloud_alert"].gotoAndStop(mode);
    chooser["LoadcloudSave"].onClick(choices_, [this] { loadMyProgressFromCloud(); });
    chooser["LoadlocalSave"].onClick(choices_, [this] { loadMyProgressFromLocal(); });
    chooser["alert.yes"].onClick(choices_, [this] { proceed(); });
    chooser["alert.no"].onClick(choices_, [this] { abort(); });
    chooser["btnClose"].onClick(*this, &CloudChooser::close);
    chooser.show();
    popIn(*this, chooser);
}

void CloudChooser::choose(Side side) {
    use_.sounds.ClickSound();
    CloudOrLocal_ = side;
    panel()["alert.sure_txt"].gotoAndStop(side);
    panel()["alert"].show();
}

void CloudChooser::proceed() {
    panel()["alert"].hide();
    panel().hide();
    // Taking the choice out resets it in the same step, so the next opening starts with none. With
    // kNone neither call below is made.
    const Side chosen = std::exchange(CloudOrLocal_, kNone);
    choices_.release();
    if (chosen == kCloud) use_.cloudSave.takeCloudCopy();
    if (chosen == kDevice) use_.cloudSave.UpdateSavedGames();
}

void CloudChooser::abort() {
    CloudOrLocal_ = kNone;
    panel()["alert"].hide();
}

void CloudChooser::close() {
    use_.sounds.ClickSound();
    panel().hide();
}

}  // namespace brindlemark
