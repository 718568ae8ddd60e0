#include "services/AdvertSetup.h"

namespace brindlemark {

void AdvertSetup::InitAdverts() {}

void AdvertSetup::consentInformation_checked() {}

void AdvertSetup::ShowFun() {}

}  // namespace brindlemark
