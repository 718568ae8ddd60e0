#include "levelroad/LevelSelection.h"

namespace brindlemark {

void LevelSelection::enter() {}

void LevelSelection::updateCoins1() {}

void LevelSelection::levelCheck_fun2() {}

void LevelSelection::LoadCheck1(int) {}

void LevelSelection::hideBadge() {}

}  // namespace brindlemark
