/*
 * Turns one queued dialog into an advert's events: Shown when it opens, RewardEarned if its
 * timeline reaches the `earned` script, and Dismissed when it closes.
 */
#include "platform/desktop/services/StandInAdverts.h"

#include "platform/desktop/services/DialogQueue.h"

namespace brindlemark {

void StandInAdverts::present(Listener report) {
    // The countdown is the advert's own timeline.
    const auto start = [report](Clip& advert, const Owner& whileOpen) {
        const auto earn = [report, &advert] {
            advert["collect"].show();
            report(AdvertEvent::RewardEarned);
        };
        advert.attachScripts(whileOpen, {{"earned", earn}});
        report(AdvertEvent::Shown);
    };
    // Both buttons only dismiss, as the timeline has already reported any reward.
    const Action close = [report] { report(AdvertEvent::Dismissed); };
    dialogs_.show({"houseAdvert", start, {{Dialog::kDismiss, close}, {"collect", close}}});
}

}  // namespace brindlemark
