#include "services/NewsPanel.h"

namespace brindlemark {

void NewsPanel::NewsFun() {}

}  // namespace brindlemark
