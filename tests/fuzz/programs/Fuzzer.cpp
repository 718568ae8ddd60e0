// libFuzzer's way into the fuzz targets. libFuzzer itself passes over options that start with two dashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "tests/fuzz/FuzzTarget.h"

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

namespace brindlemark {
namespace {

constexpr const char* kUsage = R"(usage:
  fuzzer --list                          names the targets
  fuzzer --TARGET --seeds FOLDER         writes the target's seeds into the folder
  fuzzer --TARGET [-OPTION...] FOLDER    fuzzes, keeping its corpus in the folder (-help=1 lists the options)
  fuzzer --TARGET FILE                   tries one input again
)";

// Chosen once by start, before the first input; an empty run means that no target was named.
FuzzTarget target;

/// A crash is what makes libFuzzer keep the input.
class AbortOnFailure : public testing::EmptyTestEventListener {
    // Failed expectations count as well as failed assertions, so the first broken promise of
    // either kind ends the process.
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) std::abort();
    }
};

void writeSeeds(const std::string& folder) {
    for (int number = 1; const std::string& seed : target.seeds()) {
        // The listener is already in place here, so a refused seed aborts before its file is
        // written.
        EXPECT_TRUE(target.run(seed)) << "seed " << number << " is refused";
        std::ofstream(folder + "/seed-" + std::to_string(number++), std::ios::binary) << seed;
    }
}

/// Gives the exit code when there is nothing to fuzz.
std::optional<int> start(const std::vector<std::string>& arguments) {
    const std::string first = arguments.empty() ? "" : arguments[0];
    for (const FuzzTarget& known : fuzzTargets()) {
        if (first == "--list") std::cout << known.name << '\n';
        // A copy, because the list of targets is gone after the loop.
        if (first == "--" + known.name) target = known;
    }
    if (first == "--list") return 0;
    if (!target.run) {
        std::cerr << kUsage;
        return 2;
    }
    testing::UnitTest::GetInstance()->listeners().Append(new AbortOnFailure);
    // No exit code means that libFuzzer goes on with the same arguments, to fuzz a folder or try a
    // file.
    if (arguments.size() != 3 || arguments[1] != "--seeds") return std::nullopt;
    writeSeeds(arguments[2]);
    return 0;
}

}  // namespace
}  // namespace brindlemark

extern "C" int LLVMFuzzerInitialize(int* count, char*** words) {
    // Skips the program's name, so that the first argument is the target's option.
    if (const auto exitCode = brindlemark::start({*words + 1, *words + *count})) std::exit(*exitCode);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    brindlemark::target.run({data, size});
    // A refused input is no failure, so the target's answer is not passed on.
    return 0;
}

// Half of the mutations are libFuzzer's own, on bytes.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
    brindlemark::Dice dice(seed);
    if (dice() % 2 == 0) return LLVMFuzzerMutate(data, size, room);
    // The copy stops at the room libFuzzer gives and returns the bytes written: of 5000 bytes with
    // room for 4096, the last 904 are lost.
    return brindlemark::target.reshape({data, size}, dice).copy(data, room);
}
