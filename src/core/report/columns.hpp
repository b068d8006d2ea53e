// The names of a row's fields, as the plan's CSV heads its columns and its
// JSON names its members, with the words a table heads them with; and the
// columns a channel list is read under. Each stands here alone.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace delartal {

constexpr std::size_t field_count = 13;

// A frequency's row and a board's, in their order: new fields only ever come
// last.
inline constexpr std::array<std::string_view, field_count> forward_fields = {
    "frekvens",  "variant", "visad", "delartal", "i_matrisen", "dioder", "tusental",
    "hundratal", "tiotal",  "ental", "kanal",    "namn",       "iaru"};
inline constexpr std::array<std::string_view, field_count> reverse_fields = {
    "delartal", "variant",   "kanal",  "fran",  "till", "i_matrisen", "dioder",
    "tusental", "hundratal", "tiotal", "ental", "namn", "iaru"};

// A table's heading for a field: each field's once.
constexpr std::string_view label_of(std::string_view field) {
  constexpr std::array<std::array<std::string_view, 2>, 15> labels = {{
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
      {"fran", "Från"},
      {"till", "Till"},
  }};
  for (const auto& [name, label] : labels) {
    if (name == field) return label;
  }
  return {};
}

// What a channel list's columns are read under, as their headers spell them:
// the programming tools' exports, codeplugs, Swedish sheets and the plan's own
// CSV. A transmit frequency is never among them.
inline constexpr std::array<std::string_view, 7> frequency_columns = {
    "Frequency", "Rx Frequency", "Receive Frequency",  "Rx Freq",
    "frekvens",  "RX-frekvens",  "Mottagningsfrekvens"};
inline constexpr std::array<std::string_view, 3> name_columns = {"Name", "Channel Name", "namn"};
inline constexpr std::string_view divider_column = "delartal";
inline constexpr std::string_view variant_column = "variant";

}  // namespace delartal
