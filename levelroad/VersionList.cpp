#include "levelroad/VersionList.h"

namespace brindlemark {

void VersionList::levelVersionCheckFun() {}

}  // namespace brindlemark
