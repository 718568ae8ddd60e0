#include "economy/daily/ServiceDate.h"

#include <algorithm>

namespace brindlemark {

namespace {

constexpr double kSecondsInDay = 86400;
constexpr double kSecondsInYear = 365 * kSecondsInDay;
/// The end of the year 9999.
constexpr double kLatestDate = 253402300799;

}  // namespace

// The device's clock alone may be years wrong, and the last showing may be long ago, so a time is doubtful
// only when it is far past both. Such a time, and an earlier one, pay nothing but are kept, so that the next
// day is counted from them: neither a clock set back nor one wrong answer can then pay at every launch, and
// neither locks the gifts away for more than a day.
ServiceDate judgeServiceDate(double now, double lastShowing, double deviceNow) {
    if (!(now > 0 && now <= kLatestDate)) return ServiceDate::Garbled;
    if (now < lastShowing) return ServiceDate::Earlier;
    if (now > std::max(lastShowing, deviceNow) + kSecondsInYear) return ServiceDate::Unvouched;
    return now - lastShowing > kSecondsInDay ? ServiceDate::NewDay : ServiceDate::SameDay;
}

}  // namespace brindlemark
