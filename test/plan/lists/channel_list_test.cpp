// Lists as other programs and old systems write them, read through the whole
// command: every line gives its rows, under the name it gives them, or a
// message; what the operator is told is in the messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support.hpp"
#include "plan/run/plan.hpp"

namespace delartal::plan {
namespace {

struct Result {
  std::vector<std::string> names;  // of the CSV's rows, in order
  std::string err;
  int status;
};

// The list read with -v 1 -f csv, handed over `chunk` bytes at a time.
Result read(std::string_view list, std::size_t chunk) {
  test::StringSource in(list, chunk);
  test::RecordingSink out;
  test::RecordingSink err;
  const int status = run_plan({"-v", "1", "-f", "csv"}, in, out, err);
  Result result{{}, err.text(), status};
  const std::string& csv = out.text();
  // Past the header, the name is the twelfth of a row's plain fields.
  for (std::size_t start = csv.find("\r\n") + 2; start < csv.size();) {
    const std::size_t end = csv.find("\r\n", start);
    std::size_t field = start;
    for (int comma = 0; comma < 11; ++comma) field = csv.find(',', field) + 1;
    result.names.push_back(csv.substr(field, csv.find(',', field) - field));
    start = end + 2;
  }
  return result;
}

// n copies of a text.
std::string times(std::size_t n, std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += text;
  return out;
}

constexpr std::string_view a_umlaut = "\xC3\xA4";

TEST(ChannelList, GivesEveryLineItsRowsOrAMessage) {
  const struct {
    const char* what;
    std::string list;
    std::vector<std::string> names;
    const char* told;  // a part of the messages, or "" for none at all
    int status;
  } cases[] = {
      {"lone CRs", "145.6 Hemma\r145.7 Stugan\r", {"Hemma", "Stugan"}, "", 0},
      {"CSV with lone CRs", "Name,Frequency\rA,145.6\rB,145.7\r", {"A", "B"}, "", 0},
      {"mixed line ends", "145.6;A\r\n145.7;B\r145.8;C\n\r\n145.9;D", {"A", "B", "C", "D"}, "", 0},
      {"# in a CSV", "Name,Frequency\n#1 Stugan,145.6\n# kommentar,\n", {"#1 Stugan"}, "", 0},
      {"# in a plain list", "145.6 Hemma # gammal\n#145.7 Stugan\n", {"Hemma"}, "", 0},
      {"two exports joined",
       "\xEF\xBB\xBFName,Frequency\nA,145.6\n\xEF\xBB\xBFName,Frequency\nB,145.7\n",
       {"A", "B"},
       "",
       0},
      {"a BOM inside a line", "x\xEF\xBB\xBFy\n", {}, "”x<FEFF>y”: ingen frekvens", 1},
      {"a name without a frequency", "146;A\n;Hemma\n", {"A"}, "rad 2: ””: ingen frekvens", 1},
      {"a CSV row without a frequency",
       "Name,Frequency\nA,145.6\nB,\n;C\n",
       {"A"},
       "rad 3: ”” under Frequency: ingen frekvens\n"
       "delartal-plan: rad 4: ingen cell under Frequency",
       1},
      {"encodings per line",
       "145.6;R\xE4ttvik\n145.7;V\xC3\xA4ster\xC3\xA5s\n",
       {"R\xC3\xA4ttvik", "V\xC3\xA4ster\xC3\xA5s"},
       "rad 1: läst som Windows-1252",
       0},
      {"receive frequency",
       "No.,Channel Name,Receive Frequency,Transmit Frequency\n1,A,145.6,145\n",
       {"A"},
       "",
       0},
      {"RX- and TX-frekvens",
       "RX-frekvens;TX-frekvens;Namn\n145,6;145,0;Hemma\n",
       {"Hemma"},
       "",
       0},
      {"a unit in the header",
       "Name,TX Frequency (MHz),RX Frequency (MHz)\nA,145,145.6\n",
       {"A"},
       "",
       0},
      {"sep=", "sep=;\r\nName;Frequency\r\nA;145,6\r\n", {"A"}, "", 0},
      {"a header it does not know",
       "Kanal,Tx,Rx\n1,145.0,145.6\n2,145.1,145.7\n",
       {},
       "rad 1: ”Kanal,Tx,Rx”: ingen kolumn med frekvensen",
       1},
      // -v 1 keeps to variant 1, and says how many rows it left out.
      {"rows for the other variant",
       "frekvens,variant,namn\n145.6,2,A\n145.7,1,B\n145.8,2,C\n145.9,,D\n",
       {"B", "D"},
       "delartal-plan: 2 rader i listan gäller variant 2 och är utelämnade\n",
       0},
      {"a row for the other variant",
       "frekvens,variant,namn\n145.6,2,A\n145.7,1,B\n",
       {"B"},
       "delartal-plan: 1 rad i listan gäller variant 2 och är utelämnad\n",
       0},
      {"NUL in a name", std::string("145.6;a\0b\n", 10), {"a<00>b"}, "", 0},
      // Cut at its limit inside an "ä": the cut character is let go, and the
      // line is no Windows-1252 for it.
      {"a line cut inside a character",
       "146; " + times(2100, a_umlaut) + "\n145.7;B\n",
       {"B"},
       "delartal-plan: rad 1: ”146; äääääää…”: längre än 4096 byte\n",
       1},
      {"a record cut inside a character",
       "Name,Frequency\nx" + times(40000, a_umlaut) + ",145.6\nB,145.7\n",
       {"B"},
       "delartal-plan: rad 2: ”xäääääääääää…”: längre än 65536 byte\n",
       1},
  };
  for (const auto& c : cases) {
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{4096}}) {
      const Result got = read(c.list, chunk);
      EXPECT_EQ(got.names, c.names) << c.what << ", " << chunk;
      EXPECT_EQ(got.status, c.status) << c.what;
      if (*c.told == '\0') {
        EXPECT_EQ(got.err, "") << c.what << ", " << chunk;
      } else {
        EXPECT_NE(got.err.find(c.told), std::string::npos) << c.what << ": " << got.err;
      }
      if (c.status != 0) {
        EXPECT_EQ(got.err.find("Windows-1252"), std::string::npos) << c.what << ": " << got.err;
      }
    }
  }
}

// A character whose bytes arrive in two reads is read whole: each byte its
// own read, and an "ä" split where the reader's 4096-byte chunk ends.
TEST(ChannelList, ReadsACharacterSplitBetweenTwoReadsWhole) {
  const std::string long_name = times(4082, "a");
  const struct {
    std::string list;
    std::size_t chunk;
    std::vector<std::string> names;
  } cases[] = {
      {"145.6;V\xC3\xA4ster\xC3\xA5s\r\n145.7;\xC3\xA5\r\n",
       1,
       {"V\xC3\xA4ster\xC3\xA5s", "\xC3\xA5"}},
      {"145.6;" + long_name + "\n145.7;" + std::string(a_umlaut) + "\n",
       4096,
       {long_name, "\xC3\xA4"}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.chunk == 1 || c.list.substr(4095, 2) == a_umlaut);
    const Result got = read(c.list, c.chunk);
    EXPECT_EQ(got.names, c.names);
    EXPECT_EQ(got.err, "");
  }
}

TEST(ChannelList, NamesTheFirstLinesReadAsWindows1252AndHowMany) {
  EXPECT_NE(read("145.6;\xE4\n145.7;\xE4\n", 4096).err.find("läst som Windows-1252: rad 1 och 2"),
            std::string::npos);
  const std::string many = read("145.6;\xE4\n145.7\n145.7;\xE4\n145.8;\xE5\n", 4096).err;
  EXPECT_NE(many.find("läst som Windows-1252: 3 rader, först rad 1 och 3"), std::string::npos)
      << many;
}

}  // namespace
}  // namespace delartal::plan
