// An analytics logger that only keeps its events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Analytics.h"

namespace brindlemark {

class RecordingAnalytics : public Analytics {
public:
    /// Every event since the logger was initialised. A test may clear it.
    std::vector<AnalyticsEvent> events;

    /// Each event whose name starts with `prefix`, as its name, a blank, and its item, level name or value:
    /// "RATE RateLevel".
    std::vector<std::string> summary(std::string_view prefix = {}) const;

    void initialise() override { initialised_ = true; }
    void log(const AnalyticsEvent& event) override {
        if (initialised_) events.push_back(event);
    }

private:
    bool initialised_ = false;
};

}  // namespace brindlemark
