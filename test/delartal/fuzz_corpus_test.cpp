// Replays the fuzzer's seed corpus and every input it once found failing.
#include <gtest/gtest.h>

#include "fuzz/dialogue_check.hpp"
#include "fuzz/replay.hpp"

namespace delartal::test {
namespace {

TEST(FuzzInputs, SeedCorpusRunsAsTheReference) {
  replay(DELARTAL_FUZZ_DIR "/corpus", dialogue_mismatch);
}

TEST(FuzzInputs, FoundInputsRunAsTheReference) {
  replay(DELARTAL_FUZZ_DIR "/regressions", dialogue_mismatch);
}

}  // namespace
}  // namespace delartal::test
