// A row's fields in order, as the formats for scripts give them: the CSV's
// columns and the JSON's members, named as the core's columns name them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/radio/matrix_lines.hpp"
#include "core/report/columns.hpp"
#include "plan/answers/rows.hpp"

namespace delartal::plan {

// How a field's value is to be written.
enum class FieldKind {
  text,     // as it stands
  decimal,  // a decimal number as text, to be kept as it is ("146.0313")
  number,   // a whole number ("451")
  flag,     // "ja" or "nej"
};

struct Field {
  FieldKind kind;
  std::string value;
};

// In the order of forward_fields and reverse_fields.
// Whether the divider fits the matrix, as the tables say it.
constexpr std::string_view fits_yes = "ja";
constexpr std::string_view fits_no = "nej";

constexpr std::string_view fits_matrix_answer(std::int32_t divider) {
  return fits_matrix(divider) ? fits_yes : fits_no;
}

std::array<Field, field_count> fields_of(const ForwardRow& row);

// How a row one diode away differs from the board given: "+K", "-J", or
// empty for the board's own.
std::string near_text(const ReverseRow& row);

// The fields, and a list's other cells after them as text.
std::vector<Field> with_other_cells(const std::array<Field, field_count>& fields,
                                    const std::vector<std::string_view>& others);
std::array<Field, field_count> fields_of(const ReverseRow& row);

}  // namespace delartal::plan
