// A radio's position as the formats for scripts give it: the operator's
// columns, what the plan works out, and the operator's other columns, in
// that order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/answers/radio_answers.hpp"
#include "plan/sheets/row_fields.hpp"

namespace delartal::plan {

// The names: the core's radio_columns and position_fields, then `kept`.
std::vector<std::string_view> position_names(const std::vector<std::string>& kept);

std::vector<Field> fields_of(const PositionRow& row);

}  // namespace delartal::plan
