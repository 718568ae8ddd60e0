/*
 * Reads this process's memory from /proc and the allocator, and its processor time from the C
 * library.
 */
#include "tools/benchmark/Usage.h"

#include <malloc.h>

#include <ctime>
#include <fstream>

namespace brindlemark {
namespace {

// The field is matched with its colon, and the number after it is in kB. A field that is not found
// gives 0.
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

double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

Time processorTime() {
    return Time(1s) * std::clock() / CLOCKS_PER_SEC;
}

}  // namespace brindlemark
