// Two things a plan may be asked for besides its rows: the boards one diode
// away from each board given, and a CSV list's other columns carried through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/support.hpp"
#include "plan/run/plan.hpp"

namespace delartal::plan {
namespace {

using test::RecordingSink;
using test::StringSource;

std::string plan_out(const std::vector<std::string_view>& arguments, const std::string& input) {
  StringSource source(input);
  RecordingSink out;
  RecordingSink err;
  run_plan(arguments, source, out, err);
  return out.text();
}

// The CSV's records, each a list of its cells; no cell here holds a comma.
std::vector<std::vector<std::string>> records(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream text(csv);
  for (std::string record; std::getline(text, record);) {
    std::istringstream line(record.substr(0, record.find('\r')));
    std::vector<std::string> cells;
    for (std::string cell; std::getline(line, cell, ',');) cells.push_back(cell);
    if (record.size() > 1 && record[record.size() - 2] == ',') cells.emplace_back();
    rows.push_back(cells);
  }
  return rows;
}

// The boards one diode away from divider n, worked out from its digits'
// bits under the label row: each line flipped, kept where every digit stays
// 0-9, nearest first, then the lower.
std::vector<std::pair<std::int32_t, std::string>> one_diode_away(std::int32_t n) {
  constexpr std::string_view labels = "---LKJIHGFEDCBAM";
  std::vector<std::pair<std::int32_t, std::string>> near;
  for (std::size_t place = 3; place < 16; ++place) {
    std::int32_t digits[4] = {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
    const int bit = 1 << (3 - place % 4);
    const bool had = (digits[place / 4] & bit) != 0;
    digits[place / 4] ^= bit;
    if (std::any_of(digits, digits + 4, [](std::int32_t d) { return d > 9; })) continue;
    const std::int32_t other = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    near.push_back({other, std::string(had ? "-" : "+") + labels[place]});
  }
  std::sort(near.begin(), near.end(), [n](const auto& a, const auto& b) {
    return std::pair(std::abs(a.first - n), a.first) < std::pair(std::abs(b.first - n), b.first);
  });
  return near;
}

TEST(Near, FollowsEachBoardWithThoseOneDiodeAway) {
  for (const std::int32_t n : {0, 1, 451, 999, 1000, 1999, 1888}) {
    const auto rows =
        records(plan_out({"-r", "--near", "-v", "1", "-f", "csv"}, std::to_string(n)));
    ASSERT_GE(rows.size(), 2U) << n;
    EXPECT_EQ(rows[0].back(), "skillnad");
    EXPECT_EQ(rows[1][0], std::to_string(n));
    EXPECT_EQ(rows[1].back(), "");
    std::vector<std::pair<std::int32_t, std::string>> given;
    for (std::size_t at = 2; at < rows.size(); ++at) {
      given.push_back({std::stoi(rows[at][0]), rows[at].back()});
    }
    EXPECT_EQ(given, one_diode_away(n)) << n;
  }
}

TEST(KeptColumns, FollowTheRowsInCsvAndJson) {
  const std::string chirp =
      "Location,Name,Frequency,Duplex,Tone\r\n1,SK0RK,145.600000,-,77\r\n2,Simplex,145.5,,\r\n";
  const auto rows = records(plan_out({"-v", "1", "-f", "csv", "--keep-columns"}, chirp));
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(std::vector<std::string>(rows[0].end() - 3, rows[0].end()),
            (std::vector<std::string>{"Location", "Duplex", "Tone"}));
  EXPECT_EQ(std::vector<std::string>(rows[1].end() - 3, rows[1].end()),
            (std::vector<std::string>{"1", "-", "77"}));
  EXPECT_EQ(std::vector<std::string>(rows[2].end() - 3, rows[2].end()),
            (std::vector<std::string>{"2", "", ""}));
  const std::string json = plan_out({"-v", "1", "-f", "json", "--keep-columns"}, chirp);
  EXPECT_NE(json.find("\"iaru\":\"RV48\",\"Location\":\"1\",\"Duplex\":\"-\",\"Tone\":\"77\"}"),
            std::string::npos)
      << json;
  // The plan's own CSV, read back, keeps its other columns and no copy of
  // the plan's own fields.
  const std::string first = plan_out({"-f", "csv", "--keep-columns", "-v", "1"}, chirp);
  EXPECT_EQ(plan_out({"-f", "csv", "--keep-columns"}, first), first);
  // Without the option, or without a header, nothing is added.
  EXPECT_EQ(records(plan_out({"-v", "1", "-f", "csv"}, chirp))[0].back(), "iaru");
  EXPECT_EQ(
      records(plan_out({"-v", "1", "-f", "csv", "--keep-columns"}, "145.6 Hemma\n"))[0].back(),
      "iaru");
}

}  // namespace
}  // namespace delartal::plan
