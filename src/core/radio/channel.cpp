/*
 * Maps a divider and variant to its channel in ten-thousandths of a MHz, and builds from that the
 * channel texts and the check against a typed frequency.
 */
#include "core/radio/channel.hpp"

#include <cmath>

#include "core/exact/decimal_text.hpp"
#include "core/exact/exact_arith.hpp"
#include "core/exact/format_fixed.hpp"
#include "core/radio/variant.hpp"

namespace delartal {

// Each divider adds 125 ten-thousandths of a MHz to its variant's channel 0.
std::uint64_t channel_units(std::int32_t n, std::int32_t ver) {
  const Variant* variant = variant_numbered(ver);
  // An unknown ver gives 0.
  return variant ? variant->channel_zero + 125 * static_cast<std::uint64_t>(n) : 0;
}

TextBuffer<32> channel_frequency(std::int32_t n, std::int32_t ver) {
  return decimal_text(channel_units(n, ver), 4);
}

TextBuffer<32> channel_frequency_short(std::int32_t n, std::int32_t ver) {
  return short_decimal_text(channel_units(n, ver), 4);
}

bool shows_channel(float f, std::int32_t n, std::int32_t ver) {
  // The comparison is in whole ten-thousandths: 145.78 becomes 1457800, while n = 430 at variant
  // 1's 140.4 MHz is 1404000 + 125 * 430 = 1457750. A negative f, -0 included, never matches.
  return !std::signbit(f) && ten_thousandths(f) == channel_units(n, ver);
}

TextBuffer<96> channel_notice(float f, std::int32_t n, std::int32_t ver) {
  TextBuffer<96> text;
  if (shows_channel(f, n, ver)) return text;
  text.append("Obs: delartalet ");
  text.append_decimal(static_cast<std::uint64_t>(n));
  text.append(" ger kanalen ");
  text.append(channel_frequency(n, ver).view());
  text.append(" MHz, inte ");
  text.append(four_decimals(f).view());
  text.append(".");
  return text;
}

}  // namespace delartal
