// The benchmark's result: each figure beside its target, printed as a Markdown table.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/time/EventLoop.h"

namespace brindlemark {

class Table {
public:
    void add(std::string what, double measured, double target, std::string unit);
    void add(std::string what, Time measured, Time target);

    void print(std::ostream& out) const;

private:
    struct Row {
        std::string what;
        double measured, target;
        std::string unit;
    };

    std::vector<Row> rows_;
};

double milliseconds(Time time);

}  // namespace brindlemark
