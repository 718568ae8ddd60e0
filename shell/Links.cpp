/*
 * Leads the player from a panel to the maker's pages, the feedback mail or the share sheet. A tap
 * in a contact row passes openFromRow(), which may drop it, and then open(), which picks the mail
 * or a page from the settings.
 */
#include "shell/Links.h"

#include <array>
#include "shell/LinkOpener.h"

#include "levelroad/Congratulation.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/display/Clip.h"
#include "services/Feedback.h"
#include "shell/Settings.h"
#include "shell/Sounds.h"

namespace brindlemark {

namespace {

// Pairs the name of a button's clip with what it opens.
struct ContactButton {
    const char* name;
    ContactLink link;
};

// The names must match the children of the panel that is handed to wireContactRow().
constexpr std::array kContactRow{
    ContactButton{"mailtarvo", ContactLink::Mail},
    ContactButton{"fbtarvo", ContactLink::SocialNetwork},
    ContactButton{"instatarvo", ContactLink::PhotoSite},
    ContactButton{"tweettarvo", ContactLink::Microblog},
    ContactButton{"watsapptarvo", ContactLink::Messenger},
};

}  // namespace

void Links::wireContactRow(Clip& panel) {
    for (const ContactButton& button : kContactRow) {
        // The handler keeps its own copy of the link, so it does not depend on the loop.
        panel[button.name].onClick(*this, [this, link = button.link] { openFromRow(link); });
    }
}

void Links::open(ContactLink link) {
    // Mail has no page, so it is dealt with here and does not reach pageOf().
    if (link == ContactLink::Mail) {
        use_.feedback.openMail();
    } else {
        use_.linkOpener.open(pageOf(link));
    }
    use_.sounds.ClickSound();
}

void Links::openFromRow(ContactLink link) {
    // While nextstop() holds, a tap on the mail button, for instance, does nothing and makes no
    // sound either, since the click belongs to open().
    if (link == ContactLink::Messenger || !use_.congratulation.nextstop()) open(link);
}

void Links::shareGameFun() {
    use_.platform.device.share("Download now " + use_.settings._urlStr);
}

// Returns a reference into the settings, not a copy. The default covers the messenger and keeps a
// return on every path.
const std::string& Links::pageOf(ContactLink link) const {
    switch (link) {
        case ContactLink::SocialNetwork:
            return use_.settings.socialNetworkPage;
        case ContactLink::PhotoSite:
            return use_.settings.photoSitePage;
        case ContactLink::Microblog:
            return use_.settings.microblogPage;
        default:
            return use_.settings.messengerPage;
    }
}

}  // namespace brindlemark
