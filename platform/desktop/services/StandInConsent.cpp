/*
 * Keeps one remembered answer, which the form's buttons write and `requestUpdate` reads back as a
 * status. Loading the form fetches nothing: it waits, then reports success. The form itself is a
 * queued dialog.
 */
#include "platform/desktop/services/StandInConsent.h"

#include "platform/desktop/services/DeviceMemory.h"
#include "platform/desktop/services/DialogQueue.h"

namespace brindlemark {
namespace {

constexpr const char* kConsentGiven = "consentGiven";
constexpr Time kLoadTime = 400ms;

}  // namespace

void StandInConsent::requestUpdate(const Owner& owner,
                                   std::function<void(std::optional<ConsentInformation>)> onAnswer) {
    // Any answer counts, so a remembered false is Obtained just as true is.
    const ConsentInformation information{
        .status = memory_.get(kConsentGiven).isNull() ? ConsentStatus::Required : ConsentStatus::Obtained,
        .formAvailable = true};
    loop_.post(owner, [onAnswer, information] { onAnswer(information); });
}

void StandInConsent::loadForm(const Owner& owner, std::function<void(bool)> onAnswer) {
    loop_.after(owner, kLoadTime, [onAnswer] { onAnswer(true); });
}

void StandInConsent::showForm(const Owner& owner, std::function<void()> onDismissed) {
    // The callback is guarded by `owner`, but the answer is not: it is remembered even if the
    // owner has gone by then.
    const auto answering = [this, done = Action(owner.guard(std::move(onDismissed)))](bool given) -> Action {
        return [this, done, given] {
            // Stored before `done`, so a `requestUpdate` made from the callback finds the new
            // answer.
            memory_.set(kConsentGiven, given);
            done();
        };
    };
    const auto markLastAnswer = [this](Clip& form, const Owner&) {
        // Read when the form opens, which may be after a wait in the queue.
        const Value given = memory_.get(kConsentGiven);
        form["accepted"].setVisible(given == Value(true));
        form["declined"].setVisible(given == Value(false));
    };
    // Dismissing the form, by the back key too, is remembered as a refusal.
    dialogs_.show(
        {"consentForm", markLastAnswer, {{"accept", answering(true)}, {Dialog::kDismiss, answering(false)}}});
}

}  // namespace brindlemark
