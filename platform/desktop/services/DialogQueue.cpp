/*
 * Keeps each dialog at the front of the line while it is on screen. Its timer, button handlers and
 * back key are registered for `whileOpen_`. An answer releases them together, then opens the next
 * dialog in line.
 */
#include "platform/desktop/services/DialogQueue.h"

#include <algorithm>

#include "platform/desktop/DeviceDialogs.h"
#include "platform/desktop/DeviceEvents.h"
#include "platform/display/Stage.h"

namespace brindlemark {
namespace {

/// So that the second tap of a double tap cannot answer a question that nobody has read.
constexpr Time kDeafTime = 400ms;

}  // namespace

void DialogQueue::show(Dialog dialog) {
    if (std::ranges::count(queue_, dialog.symbol, &Dialog::symbol) > 0) return;
    // `answer` looks its button up with `at`, so the back key needs this entry even where the
    // caller gave none.
    dialog.buttons.try_emplace(Dialog::kDismiss);
    queue_.push_back(std::move(dialog));
    if (queue_.size() == 1) openFirst();
}

void DialogQueue::openFirst() {
    dialogs_.open(*this, queue_.front().symbol, [this](Clip& clip) {
        const Dialog& dialog = queue_.front();
        shown_ = clip.shared();
        clip.stage().loop().after(whileOpen_, kDeafTime, [this] { wireButtons(); });
        device_.takeBackKey(whileOpen_, [this] { answer(Dialog::kDismiss); });
        clip.play();
        if (dialog.onOpen) dialog.onOpen(clip, whileOpen_);
    });
}

void DialogQueue::wireButtons() {
    for (const auto& button : queue_.front().buttons) {
        (*shown_)[button.first].onClick(whileOpen_, [this, name = button.first] { answer(name); });
    }
}

void DialogQueue::answer(const std::string& button) {
    // Copied first, as `pop_front` destroys the dialog and `release` may end the handler that
    // holds `button`.
    const Action outcome = queue_.front().buttons.at(button);
    whileOpen_.release();
    std::exchange(shown_, nullptr)->removeFromParent();
    queue_.pop_front();
    if (!queue_.empty()) openFirst();
    // Last, so a dialog shown from here joins behind those already waiting, and may be of the kind
    // just closed.
    if (outcome) outcome();
}

}  // namespace brindlemark
