// The matrix's thirteen lines, A to M, which mark of the pattern row each one
// sits under, and the dividers it holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/exact/text_buffer.hpp"

namespace delartal {

// The row under the four patterns: each mark's line, "-" where the thousands
// digit has none.
constexpr std::string_view label_row = "- - - L  K J I H  G F E D  C B A M";

// The line under each of the sixteen marks, left to right: the thousands
// digit's four bits first, each digit's top bit first.
constexpr std::string_view line_of_mark = "---LKJIHGFEDCBAM";

constexpr bool has_line(std::size_t mark) {
  return line_of_mark[mark] != '-';
}

// The largest divider the matrix holds: the thousands digit has a line for
// its lowest bit alone. Higher dividers are shown all the same.
constexpr std::int32_t largest_fitting_divider = 1999;

constexpr bool fits_matrix(std::int32_t divider) {
  return divider <= largest_fitting_divider;
}

// What a card and the page say of whether a divider fits, in UTF-8.
inline constexpr std::string_view fits_sentence = "Ryms i matrisen.";
inline constexpr std::string_view misfit_sentence =
    "Ryms inte i matrisen: den har plats för delartal 0–1999.";

// The sixteen marks of divider n (0..9999), one bit each, the leftmost mark
// the top bit: its four decimal digits, four bits each, thousands first.
std::uint16_t marks_of(std::int32_t n);

// The divider whose marks these are, or none where a digit group's marks
// make more than 9.
std::optional<std::int32_t> divider_of_marks(std::uint16_t marks);

// Whether mark `mark` (0..15, left to right) holds a diode.
constexpr bool is_marked(std::uint16_t marks, std::size_t mark) {
  return ((marks >> (15 - mark)) & 1U) != 0;
}

// The lines that get a diode for divider n (0..9999), in the label row's
// order and separated by single spaces ("J F C" for 448); empty for 0. A
// diode the thousands digit needs where the matrix has no line stands as the
// label row's "-" ("- L K H G D C M" for 9999), so that no divider above 1999
// reads as a board that fits.
TextBuffer<32> diode_lines(std::int32_t n);

// The same for any of the sixteen marks, as a change names the diodes to
// take out or fit.
TextBuffer<32> marked_lines(std::uint16_t marks);

}  // namespace delartal
