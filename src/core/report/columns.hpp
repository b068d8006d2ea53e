// The names of a row's fields, as the plan's CSV heads its columns and its
// JSON names its members, with the words a table heads them with; and the
// columns a channel list is read under. Each stands here alone.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace delartal {

struct Column {
  std::string_view field;  // fixed, for scripts to rely on
  std::string_view label;  // a table's heading for it
};

constexpr std::size_t field_count = 13;

// A frequency's row and a board's, in their order: new fields only ever come
// last.
inline constexpr std::array<Column, field_count> forward_columns = {{
    {"frekvens", "Frekvens"},
    {"variant", "Variant"},
    {"visad", "Visad"},
    {"delartal", "Delartal"},
    {"i_matrisen", "I matrisen"},
    {"dioder", "Dioder"},
    {"tusental", "Tusental"},
    {"hundratal", "Hundratal"},
    {"tiotal", "Tiotal"},
    {"ental", "Ental"},
    {"kanal", "Kanal"},
    {"namn", "Namn"},
    {"iaru", "IARU"},
}};
inline constexpr std::array<Column, field_count> reverse_columns = {{
    {"delartal", "Delartal"},
    {"variant", "Variant"},
    {"kanal", "Kanal"},
    {"fran", "Från"},
    {"till", "Till"},
    {"i_matrisen", "I matrisen"},
    {"dioder", "Dioder"},
    {"tusental", "Tusental"},
    {"hundratal", "Hundratal"},
    {"tiotal", "Tiotal"},
    {"ental", "Ental"},
    {"namn", "Namn"},
    {"iaru", "IARU"},
}};

// What a channel list's columns are read under, as their headers spell them:
// the programming tools' exports, codeplugs, Swedish sheets and the plan's own
// CSV. A transmit frequency is never among them.
inline constexpr std::array<std::string_view, 7> frequency_columns = {
    "Frequency", "Rx Frequency", "Receive Frequency", "Rx Freq",
    "frekvens",  "RX-frekvens",  "Mottagningsfrekvens"};
inline constexpr std::array<std::string_view, 3> name_columns = {"Name", "Channel Name", "namn"};
inline constexpr std::string_view divider_column = "delartal";
inline constexpr std::string_view variant_column = "variant";

}  // namespace delartal
