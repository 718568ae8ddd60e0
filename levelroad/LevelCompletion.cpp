#include "levelroad/LevelCompletion.h"

namespace brindlemark {

void LevelCompletion::shared_object(int, int) {}

void LevelCompletion::congsound() {}

bool LevelCompletion::nextstop() const {
    return false;
}

}  // namespace brindlemark
