#include "plan/terms/range_band.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/report/matrix_report.hpp"
#include "plan/terms/decimal_range.hpp"
#include "plan/terms/typed_frequency.hpp"

namespace delartal::plan {
namespace {

// The indices with a divider 0..9999, found by stepping through every one.
IndexSpan stepped(const DecimalRange& range, std::int32_t ver) {
  IndexSpan span{range_size(range), 0};
  for (std::uint64_t index = 0; index < range_size(range); ++index) {
    const float f = read_typed_frequency(range_value(range, index).view())->value;
    if (!divider_for(f, ver)) continue;
    span.first = std::min(span.first, index);
    span.end = index + 1;
  }
  return span.end == 0 ? IndexSpan{range_size(range), range_size(range)} : span;
}

// The band's part of a range, found by a few reads, is the one that
// stepping through it finds: at the band's ends, at half steps, with steps
// coarse and fine, and wholly outside.
TEST(RangeBand, IsThePartThatSteppingFinds) {
  const char* const ranges[] = {"140:141",
                                "140.3:140.5:0.00001",
                                "140.19375:140.21875:0.00625",
                                "140.40625:140.4063:0.000001",
                                "265:266:0.0001",
                                "265.18:265.40:0.003",
                                "100:101",
                                "300:310",
                                "140:300:0.5",
                                "64:1024:0.01",
                                "145.84374:145.84376:0.000001",
                                "0:1000:7",
                                "140.2:140.2",
                                "265.39375:265.39375",
                                "140.4:265.3875"};
  for (const char* const text : ranges) {
    std::string fault;
    const std::optional<DecimalRange> range = read_range(text, fault);
    ASSERT_TRUE(range.has_value()) << text << ": " << fault;
    for (const std::int32_t ver : {1, 2}) {
      const IndexSpan found = band_span(*range, ver);
      const IndexSpan expected = stepped(*range, ver);
      EXPECT_EQ(found.size(), expected.size()) << text << " variant " << ver;
      if (expected.size() > 0) {
        EXPECT_EQ(found.first, expected.first) << text << " variant " << ver;
        EXPECT_EQ(found.end, expected.end) << text << " variant " << ver;
      }
    }
  }
}

}  // namespace
}  // namespace delartal::plan
