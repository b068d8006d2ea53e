/*
 * Decides whether a list's first line is a CSV header and which columns it names. Each delimiter
 * tried is first checked for a cell that reads as a frequency, which rules out a header. Then the
 * first delimiter whose split names the key column gives the ListColumns. Column names are
 * compared through plain_name, and separator_line reads the delimiter that a "sep=" line sets.
 */
#include "plan/lists/list_header.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/io/ascii.hpp"
#include "core/report/columns.hpp"
#include "plan/lists/csv_records.hpp"
#include "plan/terms/board.hpp"
#include "plan/terms/decimal_range.hpp"
#include "plan/text/blanks.hpp"

namespace delartal::plan {
namespace {

constexpr std::array<std::string_view, 1> divider_names = {divider_column};
constexpr std::array<std::string_view, 1> variant_names = {variant_column};

// A channel may be named Frequency: a header holds no frequency.
bool holds_frequency(const std::vector<std::string>& cells) {
  return std::any_of(cells.begin(), cells.end(),
                     [](const std::string& cell) { return gives_frequencies(cell); });
}

// Cells that look like a header whatever their names: two or more, and none
// a board either ("J,F,D,M" is one).
bool looks_like_header(const std::vector<std::string>& cells) {
  return cells.size() >= 2 && std::none_of(cells.begin(), cells.end(), [](const std::string& cell) {
           return !cell.empty() && read_board(cell).fault.empty();
         });
}

}  // namespace

std::string plain_name(std::string_view cell) {
  std::string name;
  for (const char c : cell) {
    const char lower = to_lower(c);
    const bool blank = is_blank(c) || c == '-' || c == '_';
    if (!blank) {
      name += lower;
    } else if (!name.empty() && name.back() != ' ') {
      name += ' ';
    }
  }
  constexpr std::string_view unit = "(mhz)";
  if (name.size() >= unit.size() &&
      name.compare(name.size() - unit.size(), unit.size(), unit) == 0) {
    name.resize(name.size() - unit.size());
  }
  return std::string(trim_blanks(name));
}

HeaderReading read_list_header(std::string_view line, bool board, char delimiter) {
  std::vector<char> delimiters;
  // With no delimiter given, the comma, the semicolon and the TAB are tried in that order.
  for (const char candidate : {',', ';', '\t'}) {
    if (delimiter == 0 || candidate == delimiter) delimiters.push_back(candidate);
  }
  // However it splits, a header holds no frequency.
  std::vector<std::string> cells;
  // Every split is checked before any is matched, so a frequency found under one delimiter rules
  // out a header found under another.
  for (const char candidate : delimiters) {
    split_record(line, candidate, cells);
    if (holds_frequency(cells)) return {};
  }
  bool unknown = false;
  for (const char candidate : delimiters) {
    split_record(line, candidate, cells);
    const std::optional<std::size_t> key =
        board ? column_of(cells, divider_names) : column_of(cells, frequency_columns);
    if (!key) {
      // This is reported only where no delimiter gives a key column.
      unknown = unknown || looks_like_header(cells);
      continue;
    }
    const std::optional<std::size_t> name = column_of(cells, name_columns);
    const std::optional<std::size_t> variant = column_of(cells, variant_names);
    std::vector<std::size_t> others;
    for (std::size_t at = 0; at < cells.size(); ++at) {
      // Each cell is matched alone, so a column named as a forward or reverse field is left out of
      // others.
      const std::vector<std::string> one{cells[at]};
      const bool read = at == *key || at == name || at == variant;
      if (!read && !column_of(one, forward_fields) && !column_of(one, reverse_fields)) {
        others.push_back(at);
      }
    }
    return {ListColumns{candidate, std::move(cells), *key, name, variant, std::move(others)},
            false};
  }
  return {std::nullopt, unknown};
}

char separator_line(std::string_view line) {
  // Not trim_blanks: the delimiter may be a TAB.
  line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
  // A line of spaces alone ends up empty, since npos plus one is 0.
  line = line.substr(0, line.find_last_not_of(' ') + 1);
  constexpr std::string_view start = "sep=";
  if (line.size() != start.size() + 1 || !same_ignoring_case(line.substr(0, start.size()), start)) {
    return 0;
  }
  const char delimiter = line.back();
  // Only a five-byte line such as "SEP=;" gives a delimiter. A TAB can be that delimiter; a quote
  // cannot.
  return delimiter == '"' ? 0 : delimiter;
}

}  // namespace delartal::plan
