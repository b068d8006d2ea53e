// The equipment's two offset variants, as the dialogue's menu lists them: the
// one place where their figures stand. Every front end takes a variant's
// offset, words and band from here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace delartal {

struct Variant {
  std::int32_t number;  // as the menu numbers it, 1 or 2
  // Taken off the halved frequency: the double nearest 70.2 or 70.1 MHz, in
  // units of 2^-46 (0x1.18CCCCCCCCCCDp+6 and 0x1.1866666666666p+6).
  std::uint64_t offset;
  // Divider 0's channel, twice the offset, in ten-thousandths of a MHz: each
  // divider adds 125 to it.
  std::uint64_t channel_zero;
  // The menu's words for it, after its number: only the first figure enters
  // the calculation.
  std::string_view words;
};

inline constexpr std::array<Variant, 2> variants = {{
    {1, 0x118CCCCCCCCCCD, 1'404'000, "Offset 70,2 / 59,5 MHz (Tx/Rx)"},
    {2, 0x11866666666666, 1'402'000, "Offset 70,1 / 59,4 MHz (Tx/Rx)"},
}};

// The variant numbered `number`, or none: there is no third.
constexpr const Variant* variant_numbered(std::int32_t number) {
  for (const Variant& variant : variants) {
    if (variant.number == number) return &variant;
  }
  return nullptr;
}

}  // namespace delartal
