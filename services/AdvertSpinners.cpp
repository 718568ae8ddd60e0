/*
 * Finds the `pros1` clips under named panels by searching the timeline afresh on each call, so no
 * list of spinners has to be kept in step with it. Starting skips a spinner whose parent is not
 * shown, while stopping covers hidden ones too.
 */
#include "services/AdvertSpinners.h"

#include <algorithm>

#include "shell/ShellTimeline.h"

namespace brindlemark {

namespace {

constexpr std::string_view kEarnHolder[]{"Emc1"};
constexpr std::string_view kLevelHolders[]{"Hmc2", "Hmc1", "Smc1"};
// Must contain the holders of both lists above, or `stopAll` and `anyRunning` would miss them.
constexpr std::string_view kAllHolders[]{"Emc1", "Hmc2", "Hmc1", "Smc1", "Wmc1", "Vmc1", "cantUse_Panel"};

enum SpinnerFrame { kAtRest = 1, kBusy = 2 };

// Searches depth first. A match ends the search of its own branch, so nothing inside a spinner is
// looked at.
void collectSpinners(Clip& clip, std::vector<Clip*>& found) {
    if (clip.name() == "pros1") return found.push_back(&clip);
    for (const ClipPtr& child : clip.children()) collectSpinners(*child, found);
}

}  // namespace

void AdvertSpinners::startOnOpenPanels() {
    start(kAllHolders);
}

void AdvertSpinners::startOnEarnPanel() {
    start(kEarnHolder);
}

void AdvertSpinners::start(Holders holders) {
    for (Clip* spinner : spinnersIn(holders)) {
        // The parent is asked because `stopIn` hides the spinner itself.
        if (!spinner->parent()->isShown()) continue;
        spinner->show();
        spinner->gotoAndPlay(kBusy);
    }
}

void AdvertSpinners::stopAll() {
    stop(kAllHolders);
}

void AdvertSpinners::stopOnEarnPanel() {
    stop(kEarnHolder);
}

void AdvertSpinners::stopOnLevelPanels() {
    stop(kLevelHolders);
}

void AdvertSpinners::stop(Holders holders) {
    for (const std::string_view holder : holders) stopIn(timeline_[holder]);
}

void AdvertSpinners::stopIn(Clip& panel) {
    std::vector<Clip*> spinners;
    collectSpinners(panel, spinners);
    for (Clip* spinner : spinners) {
        spinner->gotoAndStop(kAtRest);
        spinner->hide();
    }
}

bool AdvertSpinners::anyRunning() const {
    return std::ranges::any_of(spinnersIn(kAllHolders), [](const Clip* spinner) {
        return spinner->isShown() && spinner->isPlaying();
    });
}

std::vector<Clip*> AdvertSpinners::spinnersIn(Holders holders) const {
    std::vector<Clip*> found;
    for (const std::string_view holder : holders) collectSpinners(timeline_[holder], found);
    return found;
}

}  // namespace brindlemark
