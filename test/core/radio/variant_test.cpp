#include "core/radio/variant.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace delartal::test {
namespace {

// The menu's first figure, "70,2", read as an operator reads it.
double first_figure(std::string_view words) {
  const std::size_t start = words.find_first_of("0123456789");
  std::string figure(words.substr(start, words.find(' ', start) - start));
  figure[figure.find(',')] = '.';
  return std::stod(figure);
}

// Each variant's offset is the double nearest the first figure of its menu
// words, and its channel 0 twice that figure.
TEST(Variant, OffsetsAreTheMenusFirstFigures) {
  const struct {
    std::int32_t number;
    const char* words;
  } menu[] = {{1, "Offset 70,2 / 59,5 MHz (Tx/Rx)"}, {2, "Offset 70,1 / 59,4 MHz (Tx/Rx)"}};
  for (const auto& line : menu) {
    const Variant* variant = variant_numbered(line.number);
    ASSERT_NE(variant, nullptr) << line.number;
    EXPECT_EQ(variant->words, line.words);
    const double figure = first_figure(line.words);
    EXPECT_EQ(std::ldexp(static_cast<double>(variant->offset), -46), figure) << line.words;
    EXPECT_EQ(static_cast<double>(variant->channel_zero), std::round(2 * figure * 10'000));
  }
  for (const std::int32_t none : {0, 3, -1}) EXPECT_EQ(variant_numbered(none), nullptr) << none;
}

}  // namespace
}  // namespace delartal::test
