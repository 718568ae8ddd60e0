#include "shell/LinkOpener.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "shell/ShellTimeline.h"

namespace brindlemark {

bool LinkOpener::open(const std::string& url) {
    if (use_.platform.device.openUrl(url)) return true;
    showNotice();
    return false;
}

void LinkOpener::showNotice() {
    Clip& notice = use_.timeline["linkNotice"];
    notice.attachScripts(*this, {{"gone", [&notice] {
                                      notice.stop();
                                      notice.hide();
                                  }}});
    notice.show();
    notice.gotoAndPlay(1);
}

}  // namespace brindlemark
