#include "plan/lists/channel_list.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/report/columns.hpp"
#include "plan/lists/csv_list.hpp"
#include "plan/lists/csv_records.hpp"
#include "plan/lists/input_lines.hpp"
#include "plan/lists/list_header.hpp"
#include "plan/lists/list_input.hpp"
#include "plan/lists/list_line.hpp"
#include "plan/terms/board.hpp"
#include "plan/terms/decimal_range.hpp"
#include "plan/text/blanks.hpp"
#include "plan/text/printable.hpp"
#include "plan/text/prose.hpp"

namespace delartal::plan {
namespace {

struct Reading {
  ListInput list;
  bool board;
  ListReader& reader;
};

// A header whose key column is none that is read: the list is refused whole,
// and a notice names the columns read.
void refuse_unknown_header(Reading& reading, const std::string& where, std::string_view line) {
  reading.reader.refuse(where + ": ”" + shortened(trim_blanks(line)) + "”",
                        reading.board ? "ingen kolumn delartal" : "ingen kolumn med frekvensen");
  reading.reader.notice(reading.board ? "kortet läses under " + std::string(divider_column)
                                      : "frekvensen läses under " + listed(frequency_columns) +
                                            ", med (MHz) efter eller utan");
}

// Whether a key cell reads as what the list gives: a frequency or a range, or
// where boards are read, a board.
bool key_reads(const Reading& reading, std::string_view key) {
  return reading.board ? read_board(key).fault.empty() : gives_frequencies(key);
}

// Rows without a cell, as a spreadsheet ends a sheet with, a header again,
// as two exports joined have, and comments: a row that starts with "#" and
// whose key reads as nothing. One whose key reads is a channel, "#" and all.
bool passed_over(const Reading& reading, const ListColumns& columns,
                 const std::vector<std::string>& cells) {
  const bool blank =
      std::all_of(cells.begin(), cells.end(), [](const std::string& cell) { return cell.empty(); });
  if (blank || cells == columns.header) return true;
  const bool comment = !cells[0].empty() && cells[0][0] == '#';
  return comment && !(columns.key < cells.size() && key_reads(reading, cells[columns.key]));
}

// Whether a line of a plain list gives a frequency, a range or a board.
bool gives_channel(const Reading& reading, std::string_view line) {
  return key_reads(reading, split_list_line(line, reading.board).key) ||
         (!reading.board && reads_as_board(split_list_line(line, true).key));
}

// A CSV row under its header: its frequency or board, its name and its
// variant from their columns.
void read_record_cells(Reading& reading, const ListColumns& columns,
                       const std::vector<std::string>& cells, std::uint64_t line) {
  ListReader& reader = reading.reader;
  if (passed_over(reading, columns, cells)) return;
  if (columns.key >= cells.size()) {
    reader.refuse(line_name(line), "ingen cell under " + column_name(columns.header, columns.key));
    return;
  }
  const std::string& key = cells[columns.key];
  if (key.empty() || (!reading.board && !gives_frequencies(key))) {
    reader.refuse(line_name(line) + ": " + cell_under(columns.header, key, columns.key),
                  reading.board ? "inget kort" : "ingen frekvens");
    return;
  }
  std::optional<std::int32_t> variant;
  if (columns.variant && *columns.variant < cells.size() && !cells[*columns.variant].empty()) {
    const std::string& cell = cells[*columns.variant];
    if (cell != "1" && cell != "2") {
      reader.refuse(line_name(line) + ": " + cell_under(columns.header, cell, *columns.variant),
                    "variant är 1 eller 2");
      return;
    }
    variant = cell == "1" ? 1 : 2;
  }
  const std::string_view name =
      columns.name && *columns.name < cells.size() ? cells[*columns.name] : std::string_view();
  std::vector<std::string_view> others;
  for (const std::size_t at : columns.others) {
    others.push_back(at < cells.size() ? std::string_view(cells[at]) : std::string_view());
  }
  reader.other_cells(others);
  reader.channel(line, key, name, variant);
}

// The records that follow a CSV list's header.
class ChannelRecords final : public RecordReader {
 public:
  ChannelRecords(Reading& reading, const ListColumns& columns)
      : reading_(reading), columns_(columns) {}
  void record(std::uint64_t line, const std::vector<std::string>& cells) override {
    read_record_cells(reading_, columns_, cells, line);
  }
  void refuse(const std::string& where, std::string_view why) override {
    reading_.reader.refuse(where, why);
  }

 private:
  Reading& reading_;
  const ListColumns& columns_;
};

// The lines of a list, from its first on, up to a CSV header, whose records
// are read under it. Returns at the end of the list.
void read_lines(Reading& reading) {
  const bool board = reading.board;
  ListReader& reader = reading.reader;
  std::string line;
  bool header_possible = true;
  char delimiter = 0;  // as a first line "sep=;" sets it
  for (std::uint64_t number = 1;; ++number) {
    const LineRead read = read_line(reading.list.in, line);
    if (read == LineRead::ended) return;
    reading.list.as_utf8(line, number, read == LineRead::too_long);
    if (read == LineRead::too_long) {
      reader.refuse(too_long_where(number, line), too_long_why(max_line));
      header_possible = false;
      continue;
    }
    const std::string_view content = trim_blanks(line);
    if (header_possible && !content.empty() && content[0] != '#') {
      if (delimiter == 0 && (delimiter = separator_line(line)) != 0) continue;
      header_possible = false;
      const HeaderReading header = read_list_header(line, board, delimiter);
      if (header.columns) {
        std::vector<std::string> names;
        for (const std::size_t at : header.columns->others) {
          names.push_back(header.columns->header[at]);
        }
        reader.other_columns(names);
        ChannelRecords records(reading, *header.columns);
        read_csv_records(reading.list, header.columns->delimiter, header.columns->header,
                         number + 1, records);
        return;
      }
      if (header.unknown && !gives_channel(reading, line)) {
        refuse_unknown_header(reading, line_name(number), line);
        return;
      }
    }
    ListLine parts = split_list_line(line, board);
    if (parts.key.empty() && parts.name.empty()) continue;
    // Where frequencies are read, a board's words would be read as a frequency and a name.
    if (!board && !gives_frequencies(parts.key)) {
      ListLine as_board = split_list_line(line, true);
      if (reads_as_board(as_board.key)) parts = std::move(as_board);
    }
    reader.channel(number, parts.key, parts.name, std::nullopt);
  }
}

}  // namespace

void read_channel_list(ByteSource& source, bool board, ListReader& reader) {
  Reading reading{ListInput(source), board, reader};
  read_lines(reading);
  const std::string notice = reading.list.text.notice();
  if (!notice.empty()) reader.notice(notice);
}

}  // namespace delartal::plan
