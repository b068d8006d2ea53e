/*
 * Runs the record loop shared by every CSV list. Each record from read_record is made UTF-8,
 * numbered by the line it starts on, and then either handed to the RecordReader or refused. The
 * line count moves on by every line end a record took, quoted ones too, so later records keep
 * their true lines.
 */
#include "plan/lists/csv_list.hpp"

#include "plan/lists/csv_records.hpp"
#include "plan/text/printable.hpp"

namespace delartal::plan {

std::string column_name(const std::vector<std::string>& header, std::size_t column) {
  // Columns past the header's end are numbered from 1, so index 4 under a three-name header gives
  // "5".
  return column < header.size() ? shortened(header[column]) : std::to_string(column + 1);
}

std::string cell_under(const std::vector<std::string>& header, std::string_view cell,
                       std::size_t column) {
  return "”" + shortened(cell) + "” under " + column_name(header, column);
}

void read_csv_records(ListInput& list, char delimiter, const std::vector<std::string>& header,
                      std::uint64_t line, RecordReader& reader) {
  std::string record;
  std::vector<std::string> cells;
  for (;;) {
    const RecordReading read = read_record(list.in, delimiter, record);
    if (read.read == RecordRead::ended) return;
    list.as_utf8(record, line, read.read == RecordRead::too_long);
    const std::uint64_t first_line = line;
    line += read.line_ends;
    if (read.read == RecordRead::too_long) {
      reader.refuse(too_long_where(first_line, record), too_long_why(max_record));
      continue;
    }
    split_record(record, delimiter, cells);
    if (read.read == RecordRead::unclosed) {
      reader.refuse(
          line_name(first_line) + ": " + cell_under(header, cells.back(), cells.size() - 1),
          "citattecknet stängs aldrig");
      // The open quote ran to the end of the input, so no record can follow.
      return;
    }
    reader.record(first_line, cells);
  }
}

}  // namespace delartal::plan
