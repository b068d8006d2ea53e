// A radio's positions, read from its file and answered: what each board
// gives now, what its wanted channel needs, the change between them, the
// refusals by row, and the round trip of the file the plan writes.
#include "plan/answers/radio_answers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/radio/matrix_lines.hpp"
#include "core/support.hpp"
#include "plan/run/plan.hpp"

namespace delartal::plan {
namespace {

using test::RecordingSink;
using test::StringSource;

// The lines with a diode for a divider, read off its digits' bits under the
// label row as the operator reads them, apart from the program's tables.
std::vector<char> lines_of(std::int32_t divider) {
  constexpr std::string_view labels = "---LKJIHGFEDCBAM";
  const std::int32_t digits[4] = {divider / 1000, divider / 100 % 10, divider / 10 % 10,
                                  divider % 10};
  std::vector<char> lines;
  for (std::size_t place = 0; place < 16; ++place) {
    if ((digits[place / 4] >> (3 - place % 4)) & 1) lines.push_back(labels[place]);
  }
  return lines;
}

std::string joined(const std::vector<char>& lines) {
  std::string text;
  for (const char line : lines) text += std::string(text.empty() ? "" : " ") + line;
  return text;
}

std::vector<char> without(const std::vector<char>& lines, const std::vector<char>& these) {
  std::vector<char> left;
  for (const char line : lines) {
    if (std::find(these.begin(), these.end(), line) == these.end()) left.push_back(line);
  }
  return left;
}

// Every pair of boards the matrix holds: the diodes that come out are the
// lines of the board now that the wanted one has not, those that go in the
// other way round. Every 61st pair with the other tests, all of them under
// the label exhaustive.
TEST(Radio, ChangesEveryBoardIntoEveryOther) {
  const char* every = std::getenv("DELARTAL_SAMPLE_EVERY");
  const int step = every ? std::atoi(every) : 1;
  int wrong = 0;
  for (std::int32_t pair = 0; pair < 2000 * 2000; pair += step) {
    const std::int32_t now = pair / 2000;
    const std::int32_t wanted = pair % 2000;
    const Change change = change_between(now, wanted);
    const std::string out = joined(without(lines_of(now), lines_of(wanted)));
    const std::string in = joined(without(lines_of(wanted), lines_of(now)));
    if (marked_lines(change.take_out).view() != out || marked_lines(change.put_in).view() != in) {
      if (++wrong < 5) ADD_FAILURE() << now << " to " << wanted;
    }
  }
  EXPECT_EQ(wrong, 0);
}

struct Ran {
  int status;
  std::string out;
  std::string err;
};

Ran plan(const std::vector<std::string_view>& arguments, const std::string& input) {
  StringSource source(input);
  RecordingSink out;
  RecordingSink err;
  const int status = run_plan(arguments, source, out, err);
  return {status, out.text(), err.text()};
}

constexpr std::string_view header = "radio;variant;plats;kort;frekvens;namn;ton\n";

// Each row as the text table tells it, or the message that refuses it.
TEST(Radio, AnswersEachPositionOrNamesItsRow) {
  const struct {
    std::string rows;
    std::string said;  // in the output or on standard error
    int status;
  } cases[] = {
      {"R;1;1;J D B A;145.7875;SK0RK;\n",
       "  Nu      145.6000 MHz RV48, delartal 416: J D B A\n"
       "  Önskad  145.7875 MHz RV63, delartal 431: J E D M\n  Ta bort B A; sätt i E M\n",
       0},
      {"R;2;1;x x x x  x V x x  x V x V  x x x V;;;\n",
       "  Nu      145.8375 MHz, delartal 451: J F D M\n  Ingen önskad kanal\n", 0},
      {"R;1;1;416;RV48;;\n", "  Inget att löda\n", 0},
      {"R;1;1;J;165.4;;\n", "  Ryms inte i matrisen: den har plats för delartal 0–1999.\n", 0},
      {"R;1;1;J C B;145.6;;\n", "rad 2: plats ”1”: kortet ”J C B”: entalet C B ger 12, inte 0–9\n",
       1},
      {"R;1;1;J;300;;\n", "rad 2: plats ”1”: ”300”: variant 1 tar 140.4 till 265.3875 MHz\n", 1},
      {"R;1;1;J;abc;;\n", "rad 2: plats ”1”: ”abc”: ingen frekvens", 1},
      {"R;3;1;J;;;\n", "rad 2: plats ”1”: variant är 1 eller 2, inte ”3”\n", 1},
      {"R;;1;J;;;\n", "rad 2: plats ”1”: ingen variant; skriv den i kolumnen variant\n", 1},
      {"R;1;;J;;;\n", "rad 2: ingen plats\n", 1},
      {"R;1;1;J;;;\nR;1;1;K;;;\n", "rad 3: plats ”1”: platsen står redan på rad 2\n", 1},
      // The same position in two radios is two positions.
      {"R;1;1;J;;;\nS;1;1;K;;;\n", "Radio ”S”, variant 1", 0},
  };
  for (const auto& c : cases) {
    const Ran run = plan({"--radio", "-"}, std::string(header) + c.rows);
    EXPECT_EQ(run.status, c.status) << c.rows;
    EXPECT_NE((run.out + run.err).find(c.said), std::string::npos) << c.rows << run.out << run.err;
  }
  const Ran missing = plan({"--radio", "-"}, "namn;frekvens\nHemma;145.6\n");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("ingen rubrikrad med kolumnerna plats och kort"), std::string::npos);
}

// What the plan writes of a radio reads back as the same radio, its own
// columns and the operator's others unchanged, with a comma or a semicolon
// and decimal commas.
TEST(Radio, ReadsBackTheFileItWrites) {
  const std::string radio = std::string(header) +
                            "Storno;1;1;J D B A;145.7875;SK0RK;\"77,0\"\n"
                            "Storno;1;2;451;;Stugan \"vid\" sjön;\n"
                            "Storno;1;3;J F D M;RV48;;88,5\n";
  for (const std::vector<std::string_view>& style :
       {std::vector<std::string_view>{"-f", "csv"},
        std::vector<std::string_view>{"-f", "csv", "-d", ";", "--decimal-comma"}}) {
    std::vector<std::string_view> arguments = {"--radio", "-"};
    arguments.insert(arguments.end(), style.begin(), style.end());
    const Ran first = plan(arguments, radio);
    const Ran again = plan(arguments, first.out);
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(again.out, first.out);
    EXPECT_NE(first.out.find("ton"), std::string::npos);
    EXPECT_NE(first.out.find("Stugan \"\"vid\"\" sjön"), std::string::npos) << first.out;
  }
}

}  // namespace
}  // namespace delartal::plan
