/*
 * Builds the Swedish texts of a plan's refusals and notices from counts and variants.
 */
#include "plan/answers/wording.hpp"

#include "core/radio/channel.hpp"
#include "core/report/matrix_report.hpp"

namespace delartal::plan {

// Frequencies within half a step outside still give 0 and 9999.
std::string band_text(std::int32_t ver) {
  return "variant " + std::to_string(ver) + " tar " +
         std::string(channel_frequency_short(0, ver).view()) + " till " +
         std::string(channel_frequency_short(largest_divider, ver).view()) + " MHz";
}

// e.g. (2, 5) gives "2 av 5 rader utelämnade: utanför bandet".
std::string left_out_text(std::uint64_t left_out, std::uint64_t of) {
  return std::to_string(left_out) + " av " + std::to_string(of) +
         " rader utelämnade: utanför bandet";
}

std::string other_variant_text(std::uint64_t rows, std::int32_t ver) {
  // Only a count of exactly 1 takes the singular: 1 gives "1 rad … och är utelämnad", 3 gives "3
  // rader … och är utelämnade".
  const bool one = rows == 1;
  return std::to_string(rows) + (one ? " rad" : " rader") + " i listan gäller variant " +
         std::to_string(ver) + (one ? " och är utelämnad" : " och är utelämnade");
}

std::string no_frequency_text(std::int32_t ver) {
  return "ingen frekvens ger det med variant " + std::to_string(ver);
}

}  // namespace delartal::plan
