// Many measurements of one kind, each with a note of where it was taken.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/time/EventLoop.h"

namespace brindlemark {

class Samples {
public:
    struct Sample {
        Time time;
        std::string where;
    };

    void add(Time time, std::string where = {}) {
        const auto place = std::ranges::upper_bound(samples_, time, std::greater(), &Sample::time);
        samples_.insert(place, {time, std::move(where)});
    }

    const std::vector<Sample>& longestFirst() const { return samples_; }
    /// The least time that this percentage of the samples keep within. There must be a sample.
    Time percentile(int percent) const { return samples_.at(samples_.size() * (100 - percent) / 100).time; }
    Time longest() const { return percentile(100); }

private:
    std::vector<Sample> samples_;
};

}  // namespace brindlemark
