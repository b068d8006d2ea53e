// The header of a channel list saved as CSV, and the columns it names: the
// programming tools' exports (Location,Name,Frequency,...), codeplugs
// (Channel Number,Channel Name,...,Rx Frequency,...), Swedish sheets
// (RX-frekvens;TX-frekvens;Namn) and delartal-plan's own CSV
// (frekvens,variant,...,namn).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace delartal::plan {

struct ListColumns {
  char delimiter;
  std::vector<std::string> header;  // the columns' names, as the header writes them
  std::size_t key;                  // the frequency's column, or for boards the divider's
  std::optional<std::size_t> name;
  std::optional<std::size_t> variant;
  // The other columns, in the header's order, but those named as the plan's
  // own fields, which it works out anew.
  std::vector<std::size_t> others;
};

// What the first line of a list with anything on it turned out to be.
struct HeaderReading {
  std::optional<ListColumns> columns;  // a header, with the columns it names
  bool unknown = false;                // a header, but without a column read for the key
};

// Reads `line` as a header, split at `delimiter` or, where it is 0, at
// whichever of a comma, a semicolon or a TAB makes a header of it. A header
// holds no cell that reads as a frequency, however the line splits: a
// channel may be named Frequency.
// Its key column is the first named as the core's frequency_columns or, for
// boards, its divider_column, and its name column one of name_columns; names
// match whatever their case and the quotes and blanks around them, with
// blank, "-" and "_" alike and a unit "(MHz)" after them or not.
// Two or more cells without such a key, none of them a board, are a header
// it does not know.
HeaderReading read_list_header(std::string_view line, bool board, char delimiter = 0);

// A column's name as names are matched: lower case, "-" and "_" as blanks,
// one blank between words, and no unit "(MHz)" after it.
std::string plain_name(std::string_view cell);

// The first cell that has one of the names, however each is written.
template <typename Names>
std::optional<std::size_t> column_of(const std::vector<std::string>& cells, const Names& names) {
  for (std::size_t at = 0; at < cells.size(); ++at) {
    const std::string name = plain_name(cells[at]);
    for (const std::string_view known : names) {
      if (name == plain_name(known)) return at;
    }
  }
  return std::nullopt;
}

// The delimiter a first line "sep=;" sets, as spreadsheets write one; 0 for
// any other line.
char separator_line(std::string_view line);

}  // namespace delartal::plan
