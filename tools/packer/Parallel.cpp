/*
 * Starts one worker per hardware thread; each draws the next job number from a shared atomic
 * counter until none is left, so no job runs twice.
 */
#include "tools/packer/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace brindlemark {

void runInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
    };
    // hardware_concurrency() may return 0 when the count is unknown.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // get() rethrows a job's exception. The futures' destructors still wait for the other workers,
    // so no job outlives this call.
    for (auto& worker : workers) worker.get();
}

}  // namespace brindlemark
