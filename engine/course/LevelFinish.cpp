#include "engine/course/LevelFinish.h"

#include "engine/contract/LevelContainer.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/HostLink.h"
#include "engine/state/LevelRecord.h"

namespace brindlemark {
namespace {

constexpr int kScoreOnTime = 4000;

enum TransitionFrame { kAtRest = 1, kUnderWay };

}  // namespace

Clip& LevelFinish::transition() const {
    return *use_.screen.symbols().level_comps;
}

void LevelFinish::setUp() {
    transition().gotoAndStop(kAtRest);
    transition().hide();
}

void LevelFinish::congHandler() {
    mcGameCong_ = use_.screen.takeKept("MfgameCong", "mcGameCong", 2);
    use_.screen["congUI"].addChild(mcGameCong_);
    const int scoreValue = kScoreOnTime - (use_.container.timeCount() - OverAllTime);
    (*mcGameCong_)["scorepan.score1"].setText(scoreValue);
    use_.shell->shared_object(use_.shell->walkNO(), scoreValue);
    use_.record.startOver();
}

void LevelFinish::startlevel_comps() {
    use_.container.stopClock();  // watching it costs the player no time
    use_.screen.enablefalse();
    use_.sounds.stopAll();
    transition().show();
    transition().gotoAndPlay(kUnderWay);
    use_.sounds.playsound("levelendsound");
}

void LevelFinish::stoplevel_comps() {
    transition().stop();
    use_.container.removel();
    use_.screen.loop().after(*this, 15ms, [this] { use_.screen.goTo(levelState::kCong); });
}

void LevelFinish::levelskipfun() {
    use_.shell->deductSkiplevelkeys(guard([this](bool granted) {
        if (granted) use_.screen.goTo(levelState::kCong);
    }));
}

void LevelFinish::playagnfn() {
    use_.sounds.playsound(kTapSound);
    use_.record.startOver();
    use_.screen.goTo(levelState::kStart);
}

}  // namespace brindlemark
