/*
 * Shows one kind of paid help as a clip whose frames are the pages, laid out by the entry in the
 * terms table. The constructor hangs a single listener on the pages, and `press` tells the buttons
 * apart by name and passes them to the owner's callback. The do-not-ask box is handled here alone,
 * straight on the saved setting.
 */
#include "economy/help/HelpPanel.h"

#include "services/AdvertSpinners.h"
#include "shell/PopIn.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/Symbols.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

enum BoxFrame { kClear = 1, kTicked = 2 };

std::optional<HelpPanel::Button> buttonNamed(std::string_view name) {
    if (name == "btnConfirm") return HelpPanel::Button::Confirm;
    if (name == "btnConfirm1") return HelpPanel::Button::WatchAdvert;
    if (name == "btnClose") return HelpPanel::Button::Close;
    return std::nullopt;
}

}  // namespace

// `pages_` refers to the container or to a clip inside it, so `container_` must stay declared
// before it.
HelpPanel::HelpPanel(const Neighbours& neighbours, HelpKind kind, std::function<void(Button)> pressed)
    : use_(neighbours),
      terms_(termsOf(kind)),
      pressed_(std::move(pressed)),
      container_(use_.symbols.getClass(terms_.panel.symbol)),
      pages_(terms_.panel.inner.empty() ? *container_ : (*container_)[terms_.panel.inner]) {
    container_->setName(std::string(terms_.panel.name));
    container_->hide();
    use_.timeline[terms_.panel.holder].addChild(container_);
    pages_.on(terms_.panel.reactsTo, *this, &HelpPanel::press);
}

void HelpPanel::show(Page page, int price, int coins) {
    // The page is turned first, since the figures and the box are looked up on the page on show
    // and may be missing from it.
    pages_.gotoAndStop(page);
    if (Clip* figure = pages_.find("price")) figure->setText(price);
    showCoins(coins);
    showBox();
    AdvertSpinners::stopIn(pages_);
    container_->show();
    popIn(*this, pages_);
}

void HelpPanel::hide() {
    AdvertSpinners::stopIn(pages_);
    container_->hide();
}

void HelpPanel::showCoins(int coins) {
    if (Clip* figure = pages_.find("owned")) figure->setText(coins);
}

void HelpPanel::press(const PointerEvent& event) {
    const auto button = buttonNamed(event.target.name());
    if (!button && event.target.name() != "chk_box") return;
    // A quiet panel clicks only for the advert button. For the box `button` is empty, which
    // compares unequal to any button.
    if (!terms_.panel.quiet || button == Button::WatchAdvert) use_.sounds.ClickSound();
    if (button) {
        pressed_(*button);
    } else {
        toggleBox();
    }
}

void HelpPanel::toggleBox() {
    Saved<bool>& dontAsk = use_.saved.*terms_.dontAsk;
    // Where the box stays ticked, a tap can set it but never clear it; elsewhere each tap flips
    // it.
    use_.saved.save(dontAsk, terms_.panel.boxStaysTicked || !dontAsk);
    showBox();
}

void HelpPanel::showBox() {
    if (Clip* box = pages_.find("chk_box")) box->gotoAndStop(use_.saved.*terms_.dontAsk ? kTicked : kClear);
}

}  // namespace brindlemark
