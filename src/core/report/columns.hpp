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

// Where a board's rows are followed by those one diode away: how each
// differs from the board given, "+K" for a diode more on K, "-J" for one
// fewer on J.
inline constexpr std::string_view near_field = "skillnad";

// A radio's file, a row a channel position: the operator's columns, which
// are read back, and what the plan works out for a position, which a file
// the plan wrote has too and which is worked out anew when it is read back.
inline constexpr std::array<std::string_view, 6> radio_columns = {"radio", "variant",  "plats",
                                                                  "kort",  "frekvens", "namn"};
inline constexpr std::array<std::string_view, 11> position_fields = {
    "delartal_nu", "kanal_nu",       "iaru_nu", "dioder_nu", "delartal_onskat", "kanal_onskad",
    "iaru_onskad", "dioder_onskade", "ta_bort", "satt_i",    "i_matrisen"};

// A table's heading for a field: each field's once.
constexpr std::string_view label_of(std::string_view field) {
  constexpr std::array<std::array<std::string_view, 2>, 29> labels = {{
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
      {"radio", "Radio"},
      {"plats", "Plats"},
      {"kort", "Kortet nu"},
      {"delartal_nu", "Delartal nu"},
      {"kanal_nu", "Kanal nu"},
      {"iaru_nu", "IARU nu"},
      {"dioder_nu", "Dioder nu"},
      {"delartal_onskat", "Önskat delartal"},
      {"kanal_onskad", "Önskad kanal"},
      {"iaru_onskad", "Önskad IARU"},
      {"dioder_onskade", "Önskade dioder"},
      {"ta_bort", "Ta bort"},
      {"satt_i", "Sätt i"},
      {"skillnad", "Skillnad"},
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
