// Plays both levels in the real window, and prints the game's speed and memory beside their targets.
// It takes about five minutes. See docs/performance.md.
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <ranges>

#include "tools/benchmark/Benchmark.h"

namespace brindlemark {
namespace {

constexpr int kSlowestShown = 8;

void printSlowest(const char* what, const Samples& samples) {
    std::cout << "\nThe slowest of " << samples.longestFirst().size() << ' ' << what << " (median "
              << std::setprecision(1) << milliseconds(samples.percentile(50))
              << " ms), and what was pressed last:\n";
    for (const auto& [time, where] : samples.longestFirst() | std::views::take(kSlowestShown))
        std::cout << "  " << milliseconds(time) << " ms  " << where << '\n';
}

}  // namespace
}  // namespace brindlemark

int main() try {
    using namespace brindlemark;
    WindowGame game;
    if (!game.launch()) return EXIT_FAILURE;
    Benchmark(game).run().print(std::cout);
    printSlowest("presses and releases", game.presses);
    printSlowest("turns of the main loop", game.frames);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
