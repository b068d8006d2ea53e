/*
 * Tests read_board, which turns a divider given as digits, as letter lines A–M or as a 16-mark row
 * of V and x into a divider, a fault text and a 16-bit marks word. The third test decodes marks
 * back to line letters, so even boards that give no divider show which lines they set. The mapping
 * follows the label row "---LKJIHGFEDCBAM": four groups of four, for thousands, hundreds, tens and
 * units, with weights 8, 4, 2 and 1 within each group.
 */
#include "plan/terms/board.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace delartal::plan {
namespace {

TEST(Board, ReadsEveryWayOfWritingIt) {
  const struct {
    const char* text;
    // Expected value, for example "J F D M": J weighs 4 among the hundreds, F 4 and D 1 among the
    // tens, and M 1 among the units, giving 451.
    std::int32_t divider;
  } cases[] = {
      {"451", 451},
      {"0", 0},
      {"0451", 451},
      {"9999", 9999},
      {"J F D M", 451},
      {"jfdm", 451},
      {"J,F,D,M", 451},
      {"M D F J", 451},
      {"L H F A", 1142},
      {"  l, h f,a ", 1142},
      {"x x x x  x V x x  x V x V  x x x V", 451},
      {"xxxxxVxxxVxVxxxV", 451},
      {"x x x V  V x x V  V x x V  V x x V", 1999},
      // A thousands digit above 1 has marks over "-": shown, but not in the matrix.
      {"x x V x  x x x x  x x x x  x x x x", 2000},
  };
  // Each accepted form must give an empty fault as well as the divider; letter order, case, commas
  // and spacing do not matter.
  for (const auto& c : cases) {
    const BoardReading board = read_board(c.text);
    EXPECT_EQ(board.fault, "") << c.text;
    EXPECT_EQ(board.divider, c.divider) << c.text;
  }
}

TEST(Board, NamesWhatNoDividerCanHave) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"K J", "hundratalet K J ger 12, inte 0–9"},
      {"G E", "tiotalet G E ger 10, inte 0–9"},
      {"C B A M", "entalet C B A M ger 15, inte 0–9"},
      {"x x x x  V V x x  x x x x  x x x x", "hundratalet V V x x ger 12, inte 0–9"},
      {"V x V x  x x x x  x x x x  x x x x", "tusentalet V x V x ger 10, inte 0–9"},
      {"N", "”N” är ingen linje, de är A–M"},
      // The stray character is named, not the first line.
      {"J F D M X", "”X” är ingen linje, de är A–M"},
      {"J F Ö", "”Ö” är ingen linje, de är A–M"},
      {"J \x01", "”<01>” är ingen linje, de är A–M"},
      {"J \xC3", "”Ã” är ingen linje, de är A–M"},
      {"A B A", "linjen A står två gånger"},
      {"A-B", "”-” är ingen linje, de är A–M"},
      {"x x x", "en mönsterrad har 16 V och x, inte 3"},
      {"xxxxxxxxxxxxxxxxx", "en mönsterrad har 16 V och x, inte 17"},
      {"x x x x  x V x x  x V x V  x x x 1", "”1” hör inte till en rad av V och x"},
      {"10000", "delartalet ligger utanför 0–9999"},
      {"451x", "”x” hör inte till ett delartal"},
      // A frequency given for a board.
      {"145.6", "ser ut som en frekvens"},
      {"145,6", "ser ut som en frekvens"},
      {"", "tomt; skriv t.ex. 451 eller J F D M"},
  };
  // A group whose marks add up to more than 9, such as K and J weighing 8 and 4 for 12, is named
  // with its value. A stray character is reported ahead of the other lines.
  for (const auto& c : cases) EXPECT_EQ(read_board(c.text).fault, c.fault) << c.text;
  // Only text that reads as a frequency sets frequency_given; a board with a digit fault does not.
  EXPECT_TRUE(read_board("145.6").frequency_given);
  EXPECT_FALSE(read_board("K J").frequency_given);
}

// The lines a board names, read off its marks by the label row, also where
// they make no divider, so that the page can keep every line tapped.
TEST(Board, NamesItsLinesWhetherOrNotTheyRead) {
  // Mark 0 is the highest bit, so position i of the label row is tested at bit 15 - i, and labels
  // come out in row order whatever order they were typed in.
  const auto lines_of = [](std::uint16_t marks) {
    constexpr std::string_view labels = "---LKJIHGFEDCBAM";
    std::string lines;
    for (std::size_t mark = 0; mark < 16; ++mark) {
      if (((marks >> (15 - mark)) & 1U) == 0) continue;
      if (!lines.empty()) lines += ' ';
      lines += labels[mark];
    }
    return lines;
  };
  const struct {
    const char* text;
    const char* lines;
  } cases[] = {
      {"J F D M", "J F D M"},
      {"451", "J F D M"},
      {"J E C B", "J E C B"},
      {"C B A M", "C B A M"},
      {"J F D M X", "J F D M"},
      {"J X F", "J F"},
      {"J F Ö D", "J F D"},
      {"A B A", "B A"},
      {"x x x x  V V x x  x x x x  x x x x", "K J"},
      {"V x V x  x x x x  x x x x  x x x x", "- -"},
      {"x x x", ""},
      {"10000", ""},
      {"145.6", ""},
      {"", ""},
  };
  // "A B A" gives "B A" because B stands before A in the label row. Boards that fail before any
  // mark is set, such as those with too few marks, too large a value, a frequency or no text, give
  // an empty string.
  for (const auto& c : cases) EXPECT_EQ(lines_of(read_board(c.text).marks), c.lines) << c.text;
}

}  // namespace
}  // namespace delartal::plan
