#include "economy/FirstRunChoice.h"

namespace brindlemark {

void FirstRunChoice::Begpop_Fun() {}

void FirstRunChoice::hide() {}

}  // namespace brindlemark
