#include "plan/sheets/csv_sheet.hpp"

#include <algorithm>
#include <string_view>

#include "plan/sheets/row_fields.hpp"
#include "plan/text/printable.hpp"

namespace delartal::plan {
namespace {

// On every platform, with a name's own line breaks as they are.
constexpr std::string_view record_end = "\r\n";

// A NUL, which no spreadsheet keeps, in the form every output shows it.
constexpr std::string_view shown_nul = "<00>";

// A field appended as it must stand: in quotes, with its own quotes doubled,
// when it holds the delimiter, a quote or a line break.
void append_field(std::string& line, std::string_view text, char delimiter) {
  const char special[] = {delimiter, '"', '\r', '\n', '\0'};
  if (text.find_first_of(std::string_view(special, 5)) == std::string_view::npos) {
    line += text;
    return;
  }
  const bool quote = text.find_first_of(std::string_view(special, 4)) != std::string_view::npos;
  if (quote) line += '"';
  for (const char c : text) {
    if (c == '"') line += '"';
    if (c == '\0') {
      line += shown_nul;
    } else {
      line += c;
    }
  }
  if (quote) line += '"';
}

// Fields joined by the delimiter, and the record's end; `text_of` gives a
// field's text, which the record may keep only while it is being made.
template <typename Fields, typename Text>
std::string record(const Fields& fields, char delimiter, Text text_of) {
  std::string line;
  line.reserve(128);
  bool first = true;
  for (const auto& field : fields) {
    if (!first) line += delimiter;
    first = false;
    append_field(line, text_of(field), delimiter);
  }
  line += record_end;
  return line;
}

// A decimal number with a comma, for a spreadsheet in a Swedish locale, and
// a text's controls in the visible form on a terminal, when the style asks.
template <typename Fields>
std::string row(Fields fields, const SheetStyle& style) {
  for (Field& field : fields) {
    if (style.decimal_comma && field.kind == FieldKind::decimal) {
      std::replace(field.value.begin(), field.value.end(), '.', ',');
    }
    if (style.controls_shown && field.kind == FieldKind::text) field.value = visible(field.value);
  }
  return record(fields, style.delimiter,
                [](const Field& field) { return std::string_view(field.value); });
}

// The CSV with decimal commas is for a Swedish spreadsheet, and the one most
// offices use reads a file without a byte order mark as Windows-1252, "Väst"
// as "VÃ¤st". A terminal shows no such mark, and is given none.
std::string_view byte_order_mark(const SheetStyle& style) {
  return style.decimal_comma && !style.controls_shown ? "\xEF\xBB\xBF" : "";
}

// A row's fields, and the other columns of its list after them.
template <typename Names>
std::vector<std::string_view> with_others(const Names& fields,
                                          const std::vector<std::string>& others) {
  std::vector<std::string_view> names(fields.begin(), fields.end());
  names.insert(names.end(), others.begin(), others.end());
  return names;
}

}  // namespace

std::string csv_header(const std::vector<std::string_view>& names, const SheetStyle& style) {
  return std::string(byte_order_mark(style)) +
         record(names, style.delimiter, [](std::string_view name) { return name; });
}

std::string csv_forward_header(const SheetStyle& style, const std::vector<std::string>& others) {
  return csv_header(with_others(forward_fields, others), style);
}

std::string csv_reverse_header(const SheetStyle& style, const std::vector<std::string>& others) {
  std::vector<std::string_view> names(reverse_fields.begin(), reverse_fields.end());
  if (style.near) names.push_back(near_field);
  names.insert(names.end(), others.begin(), others.end());
  return csv_header(names, style);
}

std::string csv_record(const std::vector<Field>& fields, const SheetStyle& style) {
  return row(fields, style);
}

std::string csv_row(const ForwardRow& row_of, const SheetStyle& style) {
  return row_of.others ? row(with_other_cells(fields_of(row_of), *row_of.others), style)
                       : row(fields_of(row_of), style);
}

std::string csv_row(const ReverseRow& row_of, const SheetStyle& style) {
  if (!style.near) {
    return row_of.others ? row(with_other_cells(fields_of(row_of), *row_of.others), style)
                         : row(fields_of(row_of), style);
  }
  std::vector<Field> fields = with_other_cells(fields_of(row_of), {});
  fields.push_back({FieldKind::text, near_text(row_of)});
  if (row_of.others) {
    for (const std::string_view cell : *row_of.others)
      fields.push_back({FieldKind::text, std::string(cell)});
  }
  return row(fields, style);
}

}  // namespace delartal::plan
