// What this process takes of the machine.
#pragma once

#include "platform/time/EventLoop.h"

namespace brindlemark {

/// A megabyte is 2^20 bytes, as the system's own tools count.
double residentMegabytes();
double peakResidentMegabytes();
/// What the allocator has handed out and not had back, in every arena: unlike the resident size, it does not
/// count pages that were freed but are still held, nor pages of the pictures' files that happen to be read
/// in.
double heapMegabytes();
/// Of all its threads, the mixer's included.
Time processorTime();

}  // namespace brindlemark
