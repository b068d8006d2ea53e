// A channel list on standard input, read to the channels it gives: a line at
// a time, or, where its first line with anything on it is a CSV header, the
// CSV records under it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/input.hpp"
#include "plan/lists/list_input.hpp"

namespace delartal::plan {

// What the list gives, in the order it is read.
class ListReader {
 public:
  virtual ~ListReader() = default;
  // A frequency, range or board to answer, from the list's line `line`
  // (line_name gives "rad 2" for a message); the name goes with its rows, and
  // a list that says which variant a row is for keeps it to that one.
  virtual void channel(std::uint64_t line, std::string_view key, std::string_view name,
                       std::optional<std::int32_t> variant) = 0;
  // A CSV list's other columns: their names, once its header is read, and
  // each channel's cells under them, before the channel itself.
  virtual void other_columns(const std::vector<std::string>& names) = 0;
  virtual void other_cells(const std::vector<std::string_view>& cells) = 0;
  // A line or record that gives no channel, and why: "rad 3", "ingen frekvens".
  virtual void refuse(const std::string& where, std::string_view why) = 0;
  // A word about the list as a whole, one sentence however long: "rad 3:
  // läst som Windows-1252".
  virtual void notice(std::string_view text) = 0;
};

// Reads the list to its end; `board` reads boards, the way back, where
// frequencies are read otherwise.
void read_channel_list(ByteSource& source, bool board, ListReader& reader);

}  // namespace delartal::plan
