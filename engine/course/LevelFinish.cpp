#include "engine/course/LevelFinish.h"

#include <utility>

#include "engine/contract/LevelContainer.h"
#include "engine/popups/Objectives.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/HostLink.h"
#include "engine/state/LevelRecord.h"

namespace brindlemark {
namespace {

constexpr int kScoreOnTime = 4000;
constexpr int kGraceSeconds = 300;
constexpr int kMostStars = 5;

enum TransitionFrame { kAtRest = 1, kUnderWay };

}  // namespace

int LevelFinish::starCount(int seconds) {
    if (seconds <= OverAllTime) return kMostStars;
    if (seconds <= OverAllTime + kGraceSeconds) return kMostStars - 1;
    return seconds <= 2 * OverAllTime ? kMostStars - 2 : 0;
}

Clip& LevelFinish::transition() const {
    return *use_.screen.symbols().level_comps;
}

void LevelFinish::setUp() {
    due_ = {};
    transition().gotoAndStop(kAtRest);
    transition().hide();
}

void LevelFinish::goToResult() {
    whenUncovered([this] { use_.screen.goTo(levelState::kCong); });
}

// Behind the exit panel or the pause popup the end would play its music and show its result and chest to a
// player who is not there, and "Leave" would then find the level over. A second end that falls meanwhile
// adds nothing.
void LevelFinish::whenUncovered(Action end) {
    if (!use_.shell->coversLevel()) {
        due_ = {};
        return end();
    }
    if (due_) return;
    due_ = std::move(end);
    use_.container.stopClock();
    use_.tasks.keepEndDue();
}

void LevelFinish::uncovered() {
    if (due_ && !use_.shell->coversLevel()) std::exchange(due_, {})();
}

void LevelFinish::congHandler() {
    mcGameCong_ = use_.screen.takeKept("MfgameCong", "mcGameCong", 2);
    use_.screen["congUI"].addChild(mcGameCong_);
    const int seconds = use_.container.timeCount();
    use_.shell->setStarCount(starCount(seconds));
    scoreValue_ = kScoreOnTime - (seconds - OverAllTime);
    (*mcGameCong_)["scorepan.score1"].setText(scoreValue_);
    use_.shell->ClearShar();
    use_.shell->shared_object(use_.shell->walkNO(), scoreValue_);
    use_.record.startOver();
}

// Watching the film costs the player no time, so the clock stops as it starts. Its last frame ends the level.
void LevelFinish::startlevel_comps() {
    use_.container.stopClock();
    use_.screen.enablefalse();
    use_.sounds.stopAll();
    transition().gotoAndPlay(kUnderWay);
    use_.sounds.playsound("levelendsound");
}

bool LevelFinish::isUnderWay() const {
    return transition().currentFrame() != kAtRest;
}

void LevelFinish::stoplevel_comps() {
    transition().stop();
    use_.container.removel();
    use_.screen.loop().after(*this, 15ms, [this] { goToResult(); });
}

void LevelFinish::levelskipfun() {
    use_.shell->deductSkiplevelkeys(guard([this](bool granted) {
        if (granted) goToResult();
    }));
}

void LevelFinish::playagnfn() {
    use_.sounds.playsound(kTapSound);
    use_.record.startOver();
    use_.screen.goTo(levelState::kStart);
}

}  // namespace brindlemark
