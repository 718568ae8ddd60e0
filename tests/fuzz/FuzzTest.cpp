// A short run of each fuzz target, always with the same mutations.
#include <gtest/gtest.h>

#include "tests/fuzz/Mutations.h"

namespace brindlemark {

// GoogleTest's PrintToStringParamName uses this to form each test's name, so a target's name must
// be unique and hold only letters, digits and underscores.
void PrintTo(const FuzzTarget& target, std::ostream* out) {
    *out << target.name;
}

namespace {

using Fuzzing = testing::TestWithParam<FuzzTarget>;

TEST_P(Fuzzing, MutatedInputsDoNoHarm) {
    const FuzzTarget& target = GetParam();
    const auto seeds = target.seeds();
    for (const std::string& seed : seeds) ASSERT_TRUE(target.run(seed)) << testing::PrintToString(seed);

    Dice dice(1);
    for (int run = 0; run < target.quickRuns; ++run) {
        const std::string& seed = seeds[dice() % seeds.size()];
        // Runs 0, 3, 6 and so on garble the bytes, so 40 runs make 14 garbled and 26 reshaped
        // inputs.
        const std::string input = run % 3 == 0 ? garble(seed, dice) : target.reshape(seed, dice);
        // The answer is dropped, since a mutated input may rightly be refused.
        target.run(input);
        ASSERT_FALSE(HasFailure()) << "mutation " << run << ": " << testing::PrintToString(input);
    }
}

INSTANTIATE_TEST_SUITE_P(, Fuzzing, testing::ValuesIn(fuzzTargets()), testing::PrintToStringParamName());

}  // namespace
}  // namespace brindlemark
