// Whether another program is asleep: neither running nor waiting for the processor. A program that is only
// slow, because the machine is busy, is not.
#pragma once

#include <sys/types.h>

namespace brindlemark {

/// Of its main thread. A program that has gone is not asleep.
bool isAsleep(pid_t process);

}  // namespace brindlemark
