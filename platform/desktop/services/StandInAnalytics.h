// Stands in for an analytics service: each event is posted, as JSON, to one address.
#pragma once

#include <string>

#include "platform/services/Analytics.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class Http;

class StandInAnalytics : public Analytics, private Owner {
public:
    /// With an empty `url`, nothing is sent.
    StandInAnalytics(Http& http, std::string url) : http_(http), url_(std::move(url)) {}

    void initialise() override { initialised_ = true; }
    void log(const AnalyticsEvent& event) override;

private:
    Http& http_;
    std::string url_;
    bool initialised_ = false;
};

}  // namespace brindlemark
