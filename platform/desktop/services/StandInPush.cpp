/*
 * Turns one remembered flag into an authorisation, and sets that flag from the buttons of a
 * dialog.
 */
#include "platform/desktop/services/StandInPush.h"

#include "platform/desktop/services/DeviceMemory.h"
#include "platform/desktop/services/DialogQueue.h"

namespace brindlemark {
namespace {

constexpr const char* kAllowed = "notificationsAllowed";

}  // namespace

PushAuthorisation StandInPush::authorisation() const {
    const auto allowed = memory_.get(kAllowed).asBool();
    // No answer yet is kept apart from a refusal.
    if (!allowed) return PushAuthorisation::NotDetermined;
    return *allowed ? PushAuthorisation::Authorised : PushAuthorisation::Denied;
}

void StandInPush::requestAuthorisation() {
    // An earlier answer does not hold the prompt back, and dismissing it replaces that answer with
    // a refusal.
    dialogs_.show({.symbol = "pushPrompt",
                   .buttons = {{"accept", [this] { remember(true); }},
                               {Dialog::kDismiss, [this] { remember(false); }}}});
}

void StandInPush::remember(bool allowed) {
    // Stored first, because `authorisation` reads the answer back from memory for the listener.
    memory_.set(kAllowed, allowed);
    if (changed_) changed_(authorisation());
}

}  // namespace brindlemark
