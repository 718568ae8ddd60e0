/*
 * Describes the app's notifications to the push service, then acts on the authorisation that the
 * service reports at that moment: it registers the device, asks the player or records a refusal.
 * Nothing runs where there is no push service or it lacks cloud messaging.
 */
#include "services/PushRegistration.h"

#include "platform/Platform.h"
#include "platform/services/PushNotifications.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

PushService serviceDescription() {
    const PushService::Action accept{.identifier = "ACCEPT_IDENTIFIER", .title = "Accept"};
    const PushService::Action remove{
        .identifier = "DELETE_IDENTIFIER", .title = "Delete", .destructive = true};
    return {.sandbox = false,
            .showWhileActive = true,
            .categories = {{"INVITE_CATEGORY", {accept, remove}}},
            .channels = {{"test_channel", "Test Channel"}}};
}

}  // namespace

void PushRegistration::setUp() {
    PushNotifications* push = use_.platform.push;
    if (!push || !push->supportsCloudMessaging()) return;
    push->setUp(serviceDescription());
    // A permission given now takes effect at the next launch, so the answer is only heard.
    push->onAuthorisationChanged(*this, [](PushAuthorisation) {});
    switch (push->authorisation()) {
        case PushAuthorisation::Authorised:
            return push->registerDevice();
        case PushAuthorisation::NotDetermined:
            // The refusal is saved, so once Denied has been seen, a later launch that finds
            // NotDetermined again does not ask while the flag stands.
            if (!use_.saved.isNotificationDenied) push->requestAuthorisation();
            return;
        case PushAuthorisation::Denied:
            return use_.saved.save(use_.saved.isNotificationDenied, true);
        case PushAuthorisation::Other:
            return;
    }
}

}  // namespace brindlemark
