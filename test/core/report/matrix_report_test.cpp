/*
 * Tests the matrix report pieces: i2bcd writing a decimal digit's four bits as a pattern of marks,
 * printN turning a typed frequency and a variant into a divider and its diode rows, diode_lines
 * naming the lines under each mark, and channel_frequency writing a divider's frequency back.
 * report_for sends typed text through read_float before printN, so each expected divider follows
 * from the float the reader rounds to. Expected report text comes from report_text applied to each
 * ReportRow.
 */
#include "core/report/matrix_report.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "core/radio/channel.hpp"
#include "core/radio/matrix_lines.hpp"
#include "core/reading/read_float.hpp"
#include "core/report_text.hpp"
#include "core/support.hpp"

namespace delartal::test {
namespace {

// Each pattern read back as the operator reads it: four marks between single
// spaces, the top bit first, "V" for a diode and "x" for none.
int value_read_back(const Pattern& buffer) {
  // Only the bytes before the first NUL count; a buffer with no NUL is read whole, and its wrong
  // length then gives -1.
  const std::string pattern(buffer.data(), std::find(buffer.begin(), buffer.end(), '\0'));
  // Seven bytes are four marks at even positions with spaces between them. For example, "x V x V"
  // gives the bits 0, 1, 0, 1, which is 5.
  if (pattern.size() != 7) return -1;
  int value = 0;
  for (std::size_t at = 0; at < 7; ++at) {
    const char c = pattern[at];
    if (at % 2 == 1) {
      if (c != ' ') return -1;
    } else if (c == 'V' || c == 'x') {
      // Each mark doubles what is read so far before adding its bit, so the first mark ends up as
      // the top bit.
      value = value * 2 + (c == 'V' ? 1 : 0);
    } else {
      return -1;
    }
  }
  return value;
}

TEST(I2bcd, WritesEachDigitsBitsAsItsPattern) {
  for (std::int32_t digit = 0; digit < 10; ++digit) {
    Pattern buffer;
    // The '#' fill shows every byte that i2bcd leaves alone: byte 7 should hold the terminator and
    // byte 8 should still be '#'.
    buffer.fill('#');
    i2bcd(digit, buffer);
    EXPECT_EQ(value_read_back(buffer), digit) << digit;
    EXPECT_EQ(buffer[8], '#') << "wrote past the pattern";
  }
}

TEST(I2bcd, WritesNothingForOtherNumbers) {
  for (const std::int32_t num : {-1, 10, 1000, std::numeric_limits<std::int32_t>::min()}) {
    Pattern buffer;
    buffer.fill('#');
    i2bcd(num, buffer);
    // For a number outside 0 to 9, all ten bytes must still be '#', so not even a terminator may
    // be written.
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), std::string(10, '#')) << num;
  }
}

// The two distinct failure texts keep a reading failure from passing as a refusal by printN.
std::string report_for(const char* typed, int variant) {
  StringSource source(typed);
  Input in(source);
  const std::optional<float> f = read_float(in);
  if (!f) return "(no number)";
  RecordingSink out;
  if (!printN(out, *f, variant)) return "(refused)";
  return out.text();
}

TEST(PrintN, ReportsTheDividerAndItsDiodes) {
  // Channel 0 lies at 140.4 MHz for variant 1 and 140.2 MHz for variant 2, with 12.5 kHz per
  // divider. For example, (146 - 140.4) / 0.0125 = 448, whose digits 0, 4, 4 and 8 give the four
  // rows. The case 146.03125 gives a quotient of 450.5, which becomes 451.
  const ReportRow rows[] = {
      {"146", 1, "146.0000", 448, {"x x x x", "x V x x", "x V x x", "V x x x"}},
      {"146", 2, "146.0000", 464, {"x x x x", "x V x x", "x V V x", "x V x x"}},
      {"145.6125", 1, "145.6125", 417, {"x x x x", "x V x x", "x x x V", "x V V V"}},
      {"160", 1, "160.0000", 1568, {"x x x V", "x V x V", "x V V x", "V x x x"}},
      {"155.5", 2, "155.5000", 1224, {"x x x V", "x x V x", "x x V x", "x V x x"}},
      {"140.4125", 1, "140.4125", 1, {"x x x x", "x x x x", "x x x x", "x x x V"}},
      {"165.3875", 1, "165.3875", 1999, {"x x x V", "V x x V", "V x x V", "V x x V"}},
      {"165.1875", 2, "165.1875", 1999, {"x x x V", "V x x V", "V x x V", "V x x V"}},
      {"165.4", 1, "165.4000", 2000, {"x x V x", "x x x x", "x x x x", "x x x x"}},
      {"145.60625", 1, "145.6062", 416, {"x x x x", "x V x x", "x x x V", "x V V x"}},
      {"146.00625", 1, "146.0063", 449, {"x x x x", "x V x x", "x V x x", "V x x V"}},
      {"146.01875", 1, "146.0188", 450, {"x x x x", "x V x x", "x V x V", "x x x x"}},
      {"146.03125", 1, "146.0313", 451, {"x x x x", "x V x x", "x V x V", "x x x V"}},
      {"141.40625", 2, "141.4063", 96, {"x x x x", "x x x x", "V x x V", "x V V x"}},
      {"146.0312423706054687499999999",
       1,
       "146.0313",
       451,
       {"x x x x", "x V x x", "x V x V", "x x x V"}},
      {"146.03124237060546775", 1, "146.0312", 450, {"x x x x", "x V x x", "x V x V", "x x x x"}},
      // The ends of what the report has room for; quotients between -0.5 and
      // 0.5 give 0.
      {"140.4", 1, "140.4000", 0, {"x x x x", "x x x x", "x x x x", "x x x x"}},
      {"140.39375", 1, "140.3938", 0, {"x x x x", "x x x x", "x x x x", "x x x x"}},
      {"140.2", 2, "140.2000", 0, {"x x x x", "x x x x", "x x x x", "x x x x"}},
      {"140.4", 2, "140.4000", 16, {"x x x x", "x x x x", "x x x V", "x V V x"}},
      {"265.3875", 1, "265.3875", 9999, {"V x x V", "V x x V", "V x x V", "V x x V"}},
      {"265.39375", 1, "265.3937", 9999, {"V x x V", "V x x V", "V x x V", "V x x V"}},
      {"265.1875", 2, "265.1875", 9999, {"V x x V", "V x x V", "V x x V", "V x x V"}},
  };
  for (const ReportRow& row : rows) {
    EXPECT_EQ(report_for(row.typed, row.variant), report_text(row))
        << row.typed << " with variant " << row.variant;
  }
}

TEST(PrintN, RefusesWhatTheMatrixReportCannotShow) {
  const struct {
    const char* typed;
    int variant;
  } cases[] = {
      {"146", 0},   {"146", 3},       {"146", -1},  {"140.3937", 1}, {"140.1937", 2},
      {"265.4", 1}, {"265.19375", 2}, {"100", 1},   {"0", 1},        {"-146", 2},
      {"1e30", 1},  {"0x1p200", 1},   {"63.99", 2}, {"1024", 1},
  };
  for (const auto& c : cases) {
    // A variant other than 1 or 2 is refused, and so is a divider that falls outside 0 to 9999.
    // For example, 140.3937 with variant 1 gives -0.504, which rounds to -1, while 140.39375 gives
    // exactly -0.5, which counts as 0.
    EXPECT_EQ(report_for(c.typed, c.variant), "(refused)") << c.typed << " " << c.variant;
  }
}

// Read off the report's pattern row over its label row.
TEST(DiodeLines, NamesTheLinesUnderEachV) {
  const struct {
    std::int32_t divider;
    const char* lines;
  } cases[] = {
      {0, ""},
      {1, "M"},
      {448, "J F C"},
      {451, "J F D M"},
      {1000, "L"},
      {1999, "L K H G D C M"},
      {1234, "L I E D B"},
      // A thousands digit above 1 has marks over "-", where no line is: they
      // stand as "-", so that no such divider reads as a board that fits.
      {2000, "-"},
      {7000, "- - L"},
      {9999, "- L K H G D C M"},
  };
  for (const auto& c : cases) {
    // Lines are named from the thousands digit down, and each digit adds only the names under its
    // V marks.
    EXPECT_EQ(diode_lines(c.divider).view(), c.lines) << c.divider;
  }
}

// Channel 0 of each variant lies at twice its offset, 12.5 kHz a divider above it.
TEST(ChannelFrequency, IsTheCentreOfTheDividersStep) {
  const struct {
    std::int32_t divider;
    std::int32_t variant;
    const char* four;
    const char* short_form;
  } cases[] = {
      {0, 1, "140.4000", "140.4"},       {0, 2, "140.2000", "140.2"},
      {430, 1, "145.7750", "145.775"},   {451, 1, "146.0375", "146.0375"},
      {1999, 1, "165.3875", "165.3875"}, {1999, 2, "165.1875", "165.1875"},
      {9999, 1, "265.3875", "265.3875"}, {9999, 2, "265.1875", "265.1875"},
      {448, 1, "146.0000", "146"},
  };
  for (const auto& c : cases) {
    // The four-decimal form is 140.4 + 451 × 0.0125 = 146.0375 for variant 1. The short form drops
    // trailing zeros and a bare point, so 146.0000 becomes "146".
    EXPECT_EQ(channel_frequency(c.divider, c.variant).view(), c.four) << c.divider;
    EXPECT_EQ(channel_frequency_short(c.divider, c.variant).view(), c.short_form) << c.divider;
  }
}

}  // namespace
}  // namespace delartal::test
