/*
 * Holds one address while the ask panel is up, and hands it on only after a yes. Both buttons
 * close the panel, and a new question replaces the address of the one before.
 */
#include "shell/LinkConfirmation.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "shell/LinkOpener.h"
#include "shell/PopIn.h"
#include "shell/Settings.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"

namespace brindlemark {

void LinkConfirmation::promotionFun() {
    askFun(use_.settings.developerPage);
}

void LinkConfirmation::askFun(std::string url) {
    UrlGet_ = std::move(url);
    Clip& panel = use_.timeline["askpanel"];
    panel["yes"].onPress(*this, &LinkConfirmation::onclickyes);
    panel["no"].onPress(*this, &LinkConfirmation::close);
    panel.show();
    popIn(*this, panel);
}

void LinkConfirmation::onclickyes() {
    // The exchange empties the kept address as it is handed over, so a second tap on yes opens
    // nothing.
    if (!UrlGet_.empty()) use_.linkOpener.open(std::exchange(UrlGet_, ""));
    close();
}

void LinkConfirmation::close() {
    use_.timeline["askpanel"].hide();
    use_.sounds.ClickSound();
}

}  // namespace brindlemark
