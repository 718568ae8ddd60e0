#include "services/CloudChooser.h"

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
    chooser["LoadcloudSave"].setAlpha(cloud.record ? 1 : kDimmed);
}

void CloudChooser::ShowSyncPop(Mode mode) {
    if (sync_var_ || !use_.timeline.isAt(ShellState::Title)) return;
    sync_var_ = true;
    use_.indicators.hideRetrievePop();

    Clip& chooser = panel();
    chooser["alert"].hide();
    chooser["cloud_alert"].gotoAndStop(mode);
    chooser["LoadcloudSave"].onClick(*this, &CloudChooser::loadMyProgressFromCloud);
    chooser["LoadlocalSave"].onClick(*this, &CloudChooser::loadMyProgressFromLocal);
    chooser["alert.yes"].onClick(*this, &CloudChooser::proceed);
    chooser["alert.no"].onClick(*this, &CloudChooser::abort);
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
    panel().hide();
    if (CloudOrLocal_ == kCloud) return use_.cloudSave.takeCloudCopy();
    use_.cloudSave.UpdateSavedGames();
}

void CloudChooser::abort() {
    panel()["alert"].hide();
}

void CloudChooser::close() {
    use_.sounds.ClickSound();
    panel().hide();
}

}  // namespace brindlemark
