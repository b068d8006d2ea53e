// Replays the plan fuzzer's seed corpus and any input it once found failing.
#include <gtest/gtest.h>

#include "fuzz/plan_check.hpp"
#include "fuzz/replay.hpp"

namespace delartal::test {
namespace {

TEST(PlanFuzzInputs, SeedCorpusRunsAsTheReference) {
  replay(DELARTAL_FUZZ_DIR "/plan_corpus", plan_mismatch);
}

TEST(PlanFuzzInputs, FoundInputsRunAsTheReference) {
  replay(DELARTAL_FUZZ_DIR "/plan_regressions", plan_mismatch);
}

}  // namespace
}  // namespace delartal::test
