#include "services/Feedback.h"

#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"

namespace brindlemark {

void Feedback::ContactDetails() {}

void Feedback::openMail() {}

void Feedback::showContactPanel(std::string_view popup) {
    use_.timeline[popup].show();
}

void Feedback::ContactFun1() {
    use_.sounds.ClickSound();
    showContactPanel("mailpop1");
}

}  // namespace brindlemark
