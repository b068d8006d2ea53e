/*
 * Chooses, by the style's format, which format's functions write a plan's start, each row and its
 * end. sheet_start and sheet_end give what is written once. sheet_row sends a forward or a reverse
 * row through one template, so adding a format needs a case in each switch.
 */
#include "plan/sheets/sheet.hpp"

#include <type_traits>

#include "plan/sheets/csv_sheet.hpp"
#include "plan/sheets/html_cards.hpp"
#include "plan/sheets/json_lines.hpp"
#include "plan/sheets/text_table.hpp"

namespace delartal::plan {

std::string sheet_start(const SheetStyle& style, const std::vector<std::string>& others) {
  const bool forward = style.direction == Direction::forward;
  switch (style.format) {
    case Format::text:
      return forward ? text_forward_header() : text_reverse_header();
    case Format::csv:
      return forward ? csv_forward_header(style, others) : csv_reverse_header(style, others);
    case Format::json:
      // JSON Lines has no header, since each row stands alone.
      return {};
    case Format::html:
      return html_start();
  }
  // Reached only with a Format value outside the enum's four.
  return {};
}

namespace {

// Each format has a function for either direction's row, by the same name.
template <typename Row>
std::string row_in(const SheetStyle& style, const Row& row,
                   const std::vector<std::string>& others) {
  switch (style.format) {
    case Format::text:
      return text_row(row);
    case Format::csv:
      return csv_row(row, style);
    case Format::json:
      // Only reverse rows pass style.near on to JSON. The if constexpr keeps the forward
      // instantiation from naming that three-argument call.
      if constexpr (std::is_same_v<Row, ReverseRow>) return json_row(row, others, style.near);
      return json_row(row, others);
    case Format::html:
      // Each HTML row becomes a card, and html_end closes the sheet.
      return html_card(row);
  }
  return {};
}

}  // namespace

std::string sheet_row(const SheetStyle& style, const ForwardRow& row,
                      const std::vector<std::string>& others) {
  return row_in(style, row, others);
}

std::string sheet_row(const SheetStyle& style, const ReverseRow& row,
                      const std::vector<std::string>& others) {
  return row_in(style, row, others);
}

std::string sheet_end(const SheetStyle& style) {
  // Only HTML needs closing; the other formats end with their last row.
  return style.format == Format::html ? html_end() : std::string();
}

}  // namespace delartal::plan
