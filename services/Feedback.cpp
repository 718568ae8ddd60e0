/*
 * Builds the feedback mail as a mailto link and wires the contact popups. openMail() takes the
 * subject and the form from ContactDetails(), encodes both and hands the finished link to the
 * opener. The popups share one table of buttons, so a popup that is passed to showContactPanel()
 * needs a clip for each name in it.
 */
#include "services/Feedback.h"

#include <array>
#include "shell/LinkOpener.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/display/Stage.h"
#include "shell/Links.h"
#include "shell/PopIn.h"
#include "shell/Settings.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/Symbols.h"

namespace brindlemark {

namespace {

constexpr std::array<std::pair<const char*, ContactLink>, 5> kButtons{{
    {"mailtarvo", ContactLink::Mail},
    {"fbtarvo", ContactLink::SocialNetwork},
    {"tweettarvo", ContactLink::Microblog},
    {"instatarvo", ContactLink::PhotoSite},
    {"Wapptarvo", ContactLink::Messenger},
}};

// Works byte by byte, so a letter of several UTF-8 bytes becomes several groups. A space, byte 32,
// gives 32 / 16 = 2 and 32 % 16 = 0, thus "%20", and a line break gives "%0A".
std::string percentEncoded(std::string_view text) {
    constexpr std::string_view kUnreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char letter : text) {
        // Where char is signed, a byte above 127 would be negative and index outside the digits.
        const auto byte = static_cast<unsigned char>(letter);
        if (kUnreserved.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return encoded;
}

std::string joined(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses and not texts, so a part that equals the first still gets its
        // separator: "a", "" and "a" give "a,,a". The blank lines of the mail depend on this.
        if (&part != &parts.front()) text += separator;
        text += part;
    }
    return text;
}

}  // namespace

Feedback::Mail Feedback::ContactDetails() const {
    const auto text = [this](const std::string& name) {
        return use_.symbols.space().text("mail." + name, use_.platform.stage.language());
    };
    // The device's lines are left for the player to fill in.
    const std::vector<std::string> lines{
        text("os"),
        text("manufacturer"),
        text("model"),
        "",
        text("greeting"),
        "",
        text("game") + text("gameName"),
        text("version") + use_.settings.CurrentVer,
        "",
        text("issue"),
        text("level"),
        text("comment"),
    };
    return {text("subject"), joined(lines, '\n')};
}

void Feedback::openMail() {
    const Mail mail = ContactDetails();
    // Only the subject and the body are encoded. The addresses go in as the settings spell them.
    use_.linkOpener.open("mailto:" + use_.settings.supportMail +
                         "?cc=" + joined(use_.settings.copyMails, ',') +
                         "&subject=" + percentEncoded(mail.subj) + "&body=" + percentEncoded(mail.MySpecs));
}

void Feedback::showContactPanel(std::string_view popup) {
    Clip& panel = use_.timeline[popup];
    for (const auto& button : kButtons) {
        panel[button.first].onPress(*this, [this, link = button.second] { use_.links.open(link); });
    }
    panel["btnClose"].onPress(*this, [this, &panel] {
        use_.sounds.ClickSound();
        panel.hide();
    });
    panel.show();
    popIn(*this, panel);
}

void Feedback::ContactFun1() {
    use_.sounds.ClickSound();
    showContactPanel("mailpop1");
}

}  // namespace brindlemark
