// The records of a CSV list under its header, each in UTF-8 with the line it
// starts on, whatever the list is read for: channels or a radio's positions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plan/lists/list_input.hpp"

namespace delartal::plan {

class RecordReader {
 public:
  virtual ~RecordReader() = default;
  virtual void record(std::uint64_t line, const std::vector<std::string>& cells) = 0;
  // A record that cannot be read, and why.
  virtual void refuse(const std::string& where, std::string_view why) = 0;
};

// A column by its header's name, or its number where the header has none.
std::string column_name(const std::vector<std::string>& header, std::size_t column);

// Where a bad cell stands, for its message: ”146abc” under Frequency.
std::string cell_under(const std::vector<std::string>& header, std::string_view cell,
                       std::size_t column);

// Reads the records from line `line` on, to the list's end or to a quote
// that never closes; one too long is refused and passed over.
void read_csv_records(ListInput& list, char delimiter, const std::vector<std::string>& header,
                      std::uint64_t line, RecordReader& reader);

}  // namespace delartal::plan
