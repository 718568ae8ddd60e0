/*
 * Flattens the kept events into lines of text that are easy to compare.
 */
#include "platform/headless/RecordingAnalytics.h"

namespace brindlemark {

std::vector<std::string> RecordingAnalytics::summary(std::string_view prefix) const {
    std::vector<std::string> lines;
    for (const AnalyticsEvent& event : events) {
        if (!event.name.starts_with(prefix)) continue;
        std::string& line = lines.emplace_back(event.name);
        for (const auto& [parameter, value] : event.parameters) {
            // Values follow in the order of the event's parameters; an event with no other
            // parameter gives its bare name.
            if (parameter != CONTENT_TYPE) line += " " + value;
        }
    }
    return lines;
}

}  // namespace brindlemark
