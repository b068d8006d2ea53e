// The CSV format, RFC 4180: a header row, fields quoted only where they must
// be, CR LF after every record, and the decimal point the style asks for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/answers/rows.hpp"
#include "plan/sheets/row_fields.hpp"
#include "plan/sheets/sheet_style.hpp"

namespace delartal::plan {

// The column names, fixed, for scripts to rely on; new ones only ever come
// last.
// With the names of the list's other columns that the rows carry after them.
std::string csv_forward_header(const SheetStyle& style, const std::vector<std::string>& others);
// A header of these names, and a record of these fields, for any row.
std::string csv_header(const std::vector<std::string_view>& names, const SheetStyle& style);
std::string csv_record(const std::vector<Field>& fields, const SheetStyle& style);
std::string csv_reverse_header(const SheetStyle& style, const std::vector<std::string>& others);
std::string csv_row(const ForwardRow& row, const SheetStyle& style);
std::string csv_row(const ReverseRow& row, const SheetStyle& style);

}  // namespace delartal::plan
