/*
 * Writes a float with four decimals, the sign taken from its sign bit, so -0 gives "-0.0000".
 */
#include "core/exact/format_fixed.hpp"

#include <cmath>
#include <cstdint>

#include "core/exact/decimal_text.hpp"
#include "core/exact/exact_arith.hpp"

namespace delartal {

TextBuffer<32> four_decimals(float f) {
  TextBuffer<32> text;
  if (std::signbit(f)) text.append("-");
  text.append(decimal_text(ten_thousandths(f), 4).view());
  return text;
}

}  // namespace delartal
