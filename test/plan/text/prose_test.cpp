/*
 * Tests two text helpers: listed, which joins names as a Swedish sentence would, and wrapped,
 * which breaks a paragraph at spaces to fit a width counted in characters.
 */
#include "plan/text/prose.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace delartal::plan {
namespace {

TEST(Prose, ListsNamesAsASentenceDoes) {
  EXPECT_EQ(listed(std::array<std::string_view, 1>{"Name"}), "Name");
  EXPECT_EQ(listed(std::array<std::string_view, 2>{"Name", "namn"}), "Name eller namn");
  // Commas separate every name except the last two, which are joined by "eller".
  EXPECT_EQ(listed(std::array<std::string_view, 3>{"A", "B", "C"}), "A, B eller C");
}

TEST(Prose, WrapsAtWordsWithinTheWidth) {
  const struct {
    std::string_view paragraph;
    std::size_t width;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"a bb ccc", 4, {"a bb", "ccc"}},
      {"a bb ccc", 8, {"a bb ccc"}},
      {"a bb ccc", 7, {"a bb", "ccc"}},
      // A character, not a byte, is a column.
      {"ä ä ä ä", 5, {"ä ä ä", "ä"}},
      // A word longer than the width stands alone.
      {"a longword b", 4, {"a", "longword", "b"}},
      {"", 4, {}},
  };
  // The case with ä shows that width counts UTF-8 characters; a longer word gets a line of its
  // own, and an empty paragraph gives no lines.
  for (const auto& c : cases) EXPECT_EQ(wrapped(c.paragraph, c.width), c.lines) << c.paragraph;
}

}  // namespace
}  // namespace delartal::plan
