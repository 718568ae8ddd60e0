// The logger of analytics events. It reports nothing back, and never keeps its caller waiting.
#pragma once

#include <map>
#include <string>

namespace brindlemark {

/// The standard event and parameters. A logger gives them whatever names its service knows them by.
inline constexpr const char* kAppOpenEvent = "APP_OPEN";
inline constexpr const char* ITEM_ID = "ITEM_ID";
inline constexpr const char* CONTENT_TYPE = "CONTENT_TYPE";
inline constexpr const char* LEVEL_NAME = "LEVEL_NAME";
inline constexpr const char* VALUE = "VALUE";

struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void initialise() = 0;
    /// The event is lost while the logger is not initialised.
    virtual void log(const AnalyticsEvent& event) = 0;
};

}  // namespace brindlemark
