/*
 * Turns a radio position into the flat field list shared by the CSV and JSON writers, and names
 * those fields in the same order. That order is the core's radio columns, the plan's position
 * fields, then the operator's kept columns. fields_of must stay in step with position_names,
 * because the writers pair names and fields by index.
 */
#include "plan/sheets/radio_fields.hpp"

#include "core/radio/channel.hpp"
#include "core/radio/iaru_channel.hpp"
#include "core/radio/matrix_lines.hpp"
#include "core/report/columns.hpp"

namespace delartal::plan {

// The order here must match fields_of exactly. Adding a field to one without the other shifts
// every later name onto the wrong value.
std::vector<std::string_view> position_names(const std::vector<std::string>& kept) {
  std::vector<std::string_view> names(radio_columns.begin(), radio_columns.end());
  names.insert(names.end(), position_fields.begin(), position_fields.end());
  names.insert(names.end(), kept.begin(), kept.end());
  return names;
}

// Always gives ten fields for the operator's columns and the board now. Seven wanted-channel
// fields follow, or seven empty ones, then one text field per kept cell.
std::vector<Field> fields_of(const PositionRow& row) {
  const auto text = [](std::string_view value) {
    return Field{FieldKind::text, std::string(value)};
  };
  const auto number = [](std::int32_t value) {
    return Field{FieldKind::number, std::to_string(value)};
  };
  const auto channel = [&row](std::int32_t n) {
    // Kind decimal, so JSON quotes the frequency as text and does not round it again.
    return Field{FieldKind::decimal, std::string(channel_frequency(n, row.variant).view())};
  };
  std::vector<Field> fields = {text(row.radio),
                               number(row.variant),
                               text(row.plats),
                               text(row.board),
                               {FieldKind::decimal, std::string(row.wanted_text)},
                               text(row.name),
                               number(row.now),
                               channel(row.now),
                               text(iaru_name(row.now, row.variant).view()),
                               text(diode_lines(row.now).view())};
  if (row.wanted) {
    const std::int32_t wanted = *row.wanted;
    fields.insert(fields.end(), {number(wanted),
                                 channel(wanted),
                                 text(iaru_name(wanted, row.variant).view()),
                                 text(diode_lines(wanted).view()),
                                 text(marked_lines(row.take_out).view()),
                                 text(marked_lines(row.put_in).view()),
                                 {FieldKind::flag, std::string(fits_matrix_answer(wanted))}});
  } else {
    // Empty fields keep the column count the same as when a wanted channel exists. In JSON the
    // number and flag become null, and the decimal and text fields become "".
    fields.insert(fields.end(), {{FieldKind::number, {}},
                                 {FieldKind::decimal, {}},
                                 text({}),
                                 text({}),
                                 text({}),
                                 text({}),
                                 {FieldKind::flag, {}}});
  }
  // Kept cells are always text, even when they look like numbers.
  if (row.kept) {
    for (const std::string_view cell : *row.kept) fields.push_back(text(cell));
  }
  return fields;
}

}  // namespace delartal::plan
