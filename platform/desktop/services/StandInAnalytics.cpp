/*
 * Posts an event's name together with its parameters, which are nested in an object of their own.
 */
#include "platform/desktop/services/StandInAnalytics.h"

#include "platform/Http.h"
#include "platform/record/Json.h"

namespace brindlemark {

void StandInAnalytics::log(const AnalyticsEvent& event) {
    // Events logged before `initialise` are dropped, not kept for later.
    if (!initialised_ || url_.empty()) return;
    Map parameters;
    for (const auto& [name, value] : event.parameters) parameters.set(name, value);
    http_.send(*this,
               {.url = url_, .json = encodeJson(Map{{"event", event.name}, {"parameters", parameters}})});
}

}  // namespace brindlemark
