#include "levelroad/LoadingPage.h"

namespace brindlemark {

void LoadingPage::enter() {}

}  // namespace brindlemark
