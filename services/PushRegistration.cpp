#include "services/PushRegistration.h"

namespace brindlemark {

void PushRegistration::setUp() {}

}  // namespace brindlemark
