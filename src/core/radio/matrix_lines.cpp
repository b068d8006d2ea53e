/*
 * Packs a divider's four decimal digits into sixteen one-bit marks, with the thousands digit in
 * the top four bits, and unpacks them again. diode_lines goes through marks_of and then
 * marked_lines, which names the line under each set mark.
 */
#include "core/radio/matrix_lines.hpp"

namespace delartal {

std::uint16_t marks_of(std::int32_t n) {
  const auto digits = static_cast<std::uint32_t>(n);
  // 448 has the digits 0, 4, 4, 8, one per nibble, giving 0x0448.
  const std::uint32_t marks =
      (digits / 1000) << 12 | (digits / 100 % 10) << 8 | (digits / 10 % 10) << 4 | digits % 10;
  return static_cast<std::uint16_t>(marks);
}

std::optional<std::int32_t> divider_of_marks(std::uint16_t marks) {
  std::int32_t divider = 0;
  for (int shift = 12; shift >= 0; shift -= 4) {
    const auto digit = static_cast<std::int32_t>((marks >> shift) & 0xFU);
    // A nibble above 9 is no decimal digit, so these marks name no divider.
    if (digit > 9) return std::nullopt;
    divider = divider * 10 + digit;
  }
  return divider;
}

TextBuffer<32> diode_lines(std::int32_t n) {
  return marked_lines(marks_of(n));
}

TextBuffer<32> marked_lines(std::uint16_t marks) {
  TextBuffer<32> lines;
  for (std::size_t mark = 0; mark < line_of_mark.size(); ++mark) {
    if (!is_marked(marks, mark)) continue;
    // The space goes only between names, so the result has none at either end and stays empty when
    // no mark is set.
    if (!lines.view().empty()) lines.append(" ");
    lines.append(line_of_mark.substr(mark, 1));
  }
  return lines;
}

}  // namespace delartal
