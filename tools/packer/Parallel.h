// Spreads independent jobs over the machine's cores.
#pragma once

#include <functional>
#include <vector>

namespace brindlemark {

// Returns when all have run. If a job throws, so does this.
void runInParallel(const std::vector<std::function<void()>>& jobs);

}  // namespace brindlemark
