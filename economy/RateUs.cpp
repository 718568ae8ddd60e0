#include "economy/RateUs.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "shell/Settings.h"

namespace brindlemark {

void RateUs::rateuspanell() {}

void RateUs::rateusFun() {
    use_.platform.device.openUrl(use_.settings._urlStr);
}

}  // namespace brindlemark
