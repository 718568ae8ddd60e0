/*
 * Passes an address to the device and, if it is refused, plays a short notice that fits the kind
 * of address.
 */
#include "shell/LinkOpener.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/Device.h"
#include "platform/Platform.h"
#include "shell/ShellTimeline.h"

namespace brindlemark {

namespace {

/// A mail goes to the mail application, so its notice names that one and not the browser.
bool isMail(std::string_view url) {
    // The scheme is matched in either case, so "MAILTO:" counts too. The length is tested first
    // because std::equal would read past the end of a shorter address.
    constexpr std::string_view kScheme = "mailto:";
    return url.size() >= kScheme.size() &&
           std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char scheme, char given) {
               // The cast is needed because std::tolower is undefined for negative char values.
               return scheme == std::tolower(static_cast<unsigned char>(given));
           });
}

}  // namespace

bool LinkOpener::open(const std::string& url) {
    if (use_.platform.device.openUrl(url)) return true;
    showNotice(isMail(url) ? "mail" : "page");
    return false;
}

void LinkOpener::showNotice(const char* kind) {
    Clip& notice = use_.timeline["linkNotice"];
    notice["plate"].gotoAndStop(kind);
    // The notice puts itself away through this script, so nobody has to close it.
    notice.attachScripts(*this, {{"gone", [&notice] {
                                      notice.stop();
                                      notice.hide();
                                  }}});
    notice.show();
    // Starts from the first frame, so a second refusal during the notice shows it in full again.
    notice.gotoAndPlay(1);
}

}  // namespace brindlemark
