#include "economy/AdvertGrants.h"

namespace brindlemark {

void AdvertGrants::doWatchVideoAction() {}

void AdvertGrants::countLadderAdvert() {}

}  // namespace brindlemark
