#include "services/UpdateChecker.h"

namespace brindlemark {}  // namespace brindlemark
