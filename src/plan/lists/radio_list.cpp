/*
 * Reads a radio's positions list. Blank lines and one "sep=" line are passed over, the next line
 * must be a header with the columns plats and kort, and the records under it go through Positions
 * to the RadioReader. The reader always gets columns once, empty where no header is read, before
 * any position or refusal. A notice of lines read as Windows-1252 comes last.
 */
#include "plan/lists/radio_list.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "core/report/columns.hpp"
#include "plan/lists/csv_list.hpp"
#include "plan/lists/csv_records.hpp"
#include "plan/lists/input_lines.hpp"
#include "plan/lists/list_header.hpp"
#include "plan/text/blanks.hpp"
#include "plan/text/printable.hpp"

namespace delartal::plan {
namespace {

// Where each of the radio's columns stands in the header.
struct RadioColumns {
  std::vector<std::string> header;
  // Each is set only where the header names it; plats and kort are always set once read_header
  // returns.
  std::optional<std::size_t> radio, variant, plats, kort, frekvens, namn;
  std::vector<std::size_t> kept;
};

template <std::size_t count>
std::optional<std::size_t> named(const std::vector<std::string>& cells, std::string_view name,
                                 const std::array<std::string_view, count>& also) {
  // The radio's own name is sought across the whole header before any alternative, so it wins even
  // where an alternative stands further left.
  if (const std::optional<std::size_t> at = column_of(cells, std::array{name})) return at;
  return column_of(cells, also);
}

// The header split at whichever delimiter gives it the columns plats and kort.
std::optional<RadioColumns> read_header(std::string_view line, char delimiter, char& found) {
  std::vector<std::string> cells;
  for (const char candidate : {',', ';', '\t'}) {
    if (delimiter != 0 && candidate != delimiter) continue;
    split_record(line, candidate, cells);
    RadioColumns columns;
    // Copied now, because cells is split anew for the next delimiter.
    columns.header = cells;
    columns.plats = column_of(cells, std::array{radio_columns[2]});
    columns.kort = column_of(cells, std::array{radio_columns[3]});
    if (!columns.plats || !columns.kort) continue;
    columns.radio = column_of(cells, std::array{radio_columns[0]});
    columns.variant = column_of(cells, std::array{radio_columns[1]});
    columns.frekvens = named(cells, radio_columns[4], frequency_columns);
    columns.namn = named(cells, radio_columns[5], name_columns);
    for (std::size_t at = 0; at < cells.size(); ++at) {
      // An unset column compares unequal to every index.
      const bool read = at == columns.radio || at == columns.variant || at == columns.plats ||
                        at == columns.kort || at == columns.frekvens || at == columns.namn;
      if (!read && !column_of(std::vector{cells[at]}, position_fields)) columns.kept.push_back(at);
    }
    // Passed out because the delimiter given may be 0, while the records must be split at one.
    found = candidate;
    return columns;
  }
  return std::nullopt;
}

class Positions final : public RecordReader {
 public:
  Positions(const RadioColumns& columns, RadioReader& reader)
      : columns_(columns), reader_(reader) {}

  void record(std::uint64_t line, const std::vector<std::string>& cells) override {
    const bool blank = std::all_of(cells.begin(), cells.end(),
                                   [](const std::string& cell) { return cell.empty(); });
    // A repeat of the header, as two joined lists give, is not a position.
    if (blank || cells == columns_.header) return;
    const auto cell = [&cells](std::optional<std::size_t> at) {
      // A column the record is too short for reads as an empty cell.
      return at && *at < cells.size() ? std::string_view(cells[*at]) : std::string_view();
    };
    PositionCells position{line,
                           cell(columns_.radio),
                           cell(columns_.variant),
                           cell(columns_.plats),
                           cell(columns_.kort),
                           cell(columns_.frekvens),
                           cell(columns_.namn),
                           {}};
    for (const std::size_t at : columns_.kept) position.kept.push_back(cell(at));
    reader_.position(position);
  }
  void refuse(const std::string& where, std::string_view why) override {
    reader_.refuse(where, why);
  }

 private:
  // The RadioColumns must outlive this object; read_radio keeps them for the whole record loop.
  const RadioColumns& columns_;
  RadioReader& reader_;
};

}  // namespace

void read_radio(ByteSource& source, RadioReader& reader) {
  ListInput list(source);
  std::string line;
  char delimiter = 0;  // as a first line "sep=;" sets it
  for (std::uint64_t number = 1;; ++number) {
    const LineRead read = read_line(list.in, line);
    if (read == LineRead::ended) {
      reader.columns({});
      break;
    }
    list.as_utf8(line, number, read == LineRead::too_long);
    if (trim_blanks(line).empty()) continue;
    // Only a "sep=" line seen before any delimiter is set counts; a later one is tried as the
    // header.
    if (delimiter == 0 && (delimiter = separator_line(line)) != 0) continue;
    char found = 0;
    const std::optional<RadioColumns> columns =
        read == LineRead::too_long ? std::nullopt : read_header(line, delimiter, found);
    if (!columns) {
      reader.columns({});
      reader.refuse(line_name(number) + ": ”" + shortened(trim_blanks(line)) + "”",
                    "ingen rubrikrad med kolumnerna plats och kort");
      // Reading stops at the first non-blank line that is not a header.
      return;
    }
    std::vector<std::string> kept;
    for (const std::size_t at : columns->kept) kept.push_back(columns->header[at]);
    reader.columns(kept);
    Positions positions(*columns, reader);
    // Records start on the line after the header, which read_line took whole.
    read_csv_records(list, found, columns->header, number + 1, positions);
    break;
  }
  const std::string notice = list.text.notice();
  if (!notice.empty()) reader.notice(notice);
}

}  // namespace delartal::plan
