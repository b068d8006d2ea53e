/*
 * Builds the ordered, typed fields that the script formats write for one forward or reverse row.
 * Each fields_of overload gives its own leading and trailing fields to around_diodes, which puts
 * the same six diode fields between them, so both directions share one middle layout.
 * with_other_cells then adds a list's extra columns after them as text, and near_text gives a
 * reverse row's one-diode difference.
 */
#include "plan/sheets/row_fields.hpp"

#include <utility>

#include "core/exact/format_fixed.hpp"
#include "core/radio/channel.hpp"
#include "core/radio/iaru_channel.hpp"
#include "core/radio/matrix_lines.hpp"
#include "core/report/matrix_report.hpp"
#include "plan/terms/band.hpp"

namespace delartal::plan {
namespace {

Field text(std::string_view value) {
  return {FieldKind::text, std::string(value)};
}

Field decimal(std::string_view value) {
  return {FieldKind::decimal, std::string(value)};
}

Field number(std::int32_t value) {
  return {FieldKind::number, std::to_string(value)};
}

// A row's fields: those before the diodes, then the fit, the lines and the
// four patterns, as both directions give them, then those after.
template <std::size_t before, std::size_t after>
std::array<Field, field_count> around_diodes(std::array<Field, before> head, std::int32_t divider,
                                             std::array<Field, after> tail) {
  // The fit, the lines and the four patterns make six fields. Forward uses 4 + 6 + 3 and reverse 5
  // + 6 + 2, so the assert holds only with field_count at 13 and rejects any head and tail that
  // would overrun or leave fields unset.
  static_assert(before + 6 + after == field_count);
  const std::array<Pattern, 4> bcd = digit_patterns(divider);
  std::array<Field, field_count> fields;
  std::size_t at = 0;
  // head and tail come by value, so their strings are moved into place, not copied again.
  for (Field& field : head) fields[at++] = std::move(field);
  fields[at++] = {FieldKind::flag, std::string(fits_matrix_answer(divider))};
  fields[at++] = text(diode_lines(divider).view());
  // The four patterns keep the order digit_patterns returns them in.
  for (const Pattern& pattern : bcd) fields[at++] = text(pattern.data());
  for (Field& field : tail) fields[at++] = std::move(field);
  return fields;
}

}  // namespace

std::array<Field, field_count> fields_of(const ForwardRow& row) {
  // A forward row leads with what was typed and how it was read: frequency, variant, the shown
  // value to four decimals, and the divider. The channel frequency and both names follow the
  // diodes.
  return around_diodes<4, 3>({decimal(row.frequency), number(row.variant),
                              decimal(four_decimals(row.value).view()), number(row.divider)},
                             row.divider,
                             {decimal(channel_frequency(row.divider, row.variant).view()),
                              text(row.name), text(iaru_name(row.divider, row.variant).view())});
}

std::string near_text(const ReverseRow& row) {
  // A row with no near gives an empty cell. Otherwise the sign says whether the board has one
  // diode more or one less, as in "+K".
  if (!row.near) return {};
  return std::string(row.near->more ? "+" : "-") + row.near->line;
}

std::vector<Field> with_other_cells(const std::array<Field, field_count>& fields,
                                    const std::vector<std::string_view>& others) {
  // The result is field_count long plus one text field per other cell, in the order given.
  std::vector<Field> all(fields.begin(), fields.end());
  for (const std::string_view cell : others) all.push_back(text(cell));
  return all;
}

std::array<Field, field_count> fields_of(const ReverseRow& row) {
  // A reverse row leads with the divider, the variant, the channel frequency and the band's ends,
  // each end as its shortest text that reads back exactly.
  return around_diodes<5, 2>({number(row.divider), number(row.variant),
                              decimal(channel_frequency(row.divider, row.variant).view()),
                              decimal(shortest_text(row.band.lowest).view()),
                              decimal(shortest_text(row.band.highest).view())},
                             row.divider,
                             {text(row.name), text(iaru_name(row.divider, row.variant).view())});
}

}  // namespace delartal::plan
