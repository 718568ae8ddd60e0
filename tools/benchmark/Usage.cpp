#include "tools/benchmark/Usage.h"

#include <ctime>
#include <fstream>

namespace brindlemark {
namespace {

double statusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

double peakResidentMegabytes() {
    return statusMegabytes("VmHWM:");
}

Time processorTime() {
    return Time(1s) * std::clock() / CLOCKS_PER_SEC;
}

}  // namespace brindlemark
