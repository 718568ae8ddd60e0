/*
 * Shows one frame of a shared clip as a message and has a timer hide it again.
 */
#include "engine/popups/MessagePopup.h"

#include "engine/screen/PlayScreen.h"

namespace brindlemark {

void MessagePopup::MFuntxt(int number) {
    Clip& popup = screen_["Mtxt"];
    popup.gotoAndStop(number);
    popup.show();
    screen_.loop().after(*this, 4000ms, [this] { hide(); });
}

void MessagePopup::hide() {
    screen_["Mtxt"].hide();
}

}  // namespace brindlemark
