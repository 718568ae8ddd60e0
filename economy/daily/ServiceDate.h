// What a time from the date service says of the daily gifts.
#pragma once

namespace brindlemark {

enum class ServiceDate {
    /// No time at all: before 1970, or past any calendar, as an answer in milliseconds would be.
    Garbled,
    /// Before the last showing, which so cannot have been as late as it was stored.
    Earlier,
    /// More than a year past both the device's clock and the last showing: no clock vouches for it.
    Unvouched,
    /// Within a day after the last showing.
    SameDay,
    /// More than a day after it: the gifts are due.
    NewDay,
};

/// Judges the service's time `now` against the time of the last showing and the device's clock, all in
/// seconds since 1970.
ServiceDate judgeServiceDate(double now, double lastShowing, double deviceNow);

}  // namespace brindlemark
