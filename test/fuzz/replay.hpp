// Replays saved fuzzer inputs through a check, for the unit tests.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace delartal::test {

// Runs `check` on every file in `directory` and expects it to find nothing
// wrong. A folder that is missing or empty fails, and so does one of its
// files that cannot be read: a replay of fewer inputs than were saved would
// pass for the wrong reason.
template <typename Check>
void replay(const std::filesystem::path& directory, Check check) {
  ASSERT_TRUE(std::filesystem::is_directory(directory)) << directory << " is missing";
  std::size_t held = 0;
  std::size_t replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    ++held;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string input{std::istreambuf_iterator<char>(file), {}};
    if (!file.is_open() || file.bad()) {
      ADD_FAILURE() << entry.path() << " cannot be read";
      continue;
    }
    EXPECT_EQ(check(input), "") << entry.path();
    ++replayed;
  }
  EXPECT_GT(replayed, 0U) << directory << " holds no input";
  EXPECT_EQ(replayed, held) << "replayed " << replayed << " of the " << held << " in " << directory;
}

}  // namespace delartal::test
