/*
 * Turns one clip between frames that stand for the application's screens, and runs the work
 * registered for a state after its frame is reached. Work may be registered before build, but goTo
 * and lookups need the clip that build creates.
 */
#include "shell/ShellTimeline.h"

#include "platform/Platform.h"
#include "platform/display/Stage.h"
#include "shell/Symbols.h"

namespace brindlemark {

void ShellTimeline::build() {
    root_ = use_.symbols.getClass("shell");
    use_.platform.stage.root().addChild(root_);
}

void ShellTimeline::onEnter(ShellState state, std::function<void()> work) {
    // A second registration for the same state replaces the first.
    entryWork_[state] = std::move(work);
}

void ShellTimeline::goTo(ShellState state) {
    // The new state is stored before the entry work runs, so work that asks for the state, or
    // itself calls goTo, starts from the right one.
    if (std::exchange(state_, state) == state) return;
    root_->gotoAndStop(static_cast<int>(state));
    if (const auto work = entryWork_.find(state); work != entryWork_.end()) work->second();
}

void ShellTimeline::outerfalse() const {
    // find is used because a state may lack some of these, which the lookup by `[]` treats as an
    // error.
    for (const char* overlay : {"newReleaseButton", "PromoFrame", "NewDummy", "OutMc"}) {
        if (Clip* placed = root_->find(overlay)) placed->hide();
    }
}

}  // namespace brindlemark
