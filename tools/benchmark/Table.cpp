/*
 * Collects figures with their targets and prints them in the order they were added. Times become
 * milliseconds first, so one comparison serves every row.
 */
#include "tools/benchmark/Table.h"

#include <iomanip>
#include <ostream>

namespace brindlemark {

double milliseconds(Time time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

void Table::add(std::string what, double measured, double target, std::string unit) {
    rows_.push_back({std::move(what), measured, target, std::move(unit)});
}

void Table::add(std::string what, Time measured, Time target) {
    add(std::move(what), milliseconds(measured), milliseconds(target), "ms");
}

// The unrounded figure is compared: 1.04 against 1 prints as 1.0 and is MISSED, while an equal
// figure is met.
void Table::print(std::ostream& out) const {
    out << "| what | measured | at most | |\n|---|---|---|---|\n" << std::fixed;
    for (const auto& [what, measured, target, unit] : rows_) {
        out << "| " << what << " | " << std::setprecision(1) << measured << ' ' << unit << " | "
            << std::setprecision(0) << target << ' ' << unit << " | "
            << (measured <= target ? "met" : "MISSED") << " |\n";
    }
}

}  // namespace brindlemark
