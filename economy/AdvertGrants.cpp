#include "economy/AdvertGrants.h"

namespace brindlemark {

void AdvertGrants::doWatchVideoAction() {}

}  // namespace brindlemark
