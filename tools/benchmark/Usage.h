// What this process takes of the machine.
#pragma once

#include "platform/time/EventLoop.h"

namespace brindlemark {

/// A megabyte is 2^20 bytes, as the system's own tools count.
double residentMegabytes();
double peakResidentMegabytes();
/// Of all its threads, the mixer's included.
Time processorTime();

}  // namespace brindlemark
