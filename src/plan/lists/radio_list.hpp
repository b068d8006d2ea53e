// A radio as a file: a CSV with a header, a row a channel position, as the
// operator keeps it in the folder beside the rig. Its columns are radio (the
// rig's name, so that one file holds several), variant, plats (the
// position), kort (its board as found: lines, a pattern row or a divider),
// frekvens (the channel wanted, or empty) and namn, with any others the
// operator keeps; the delimiter and the encodings as any list's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/input.hpp"

namespace delartal::plan {

// A position's cells as its row writes them, "" where it has none.
struct PositionCells {
  std::uint64_t line;
  std::string_view radio, variant, plats, kort, frekvens, namn;
  std::vector<std::string_view> kept;  // the operator's other columns, in the header's order
};

class RadioReader {
 public:
  virtual ~RadioReader() = default;
  // The names of the operator's other columns, once the header is read.
  virtual void columns(const std::vector<std::string>& kept) = 0;
  virtual void position(const PositionCells& cells) = 0;
  // A row, or the file, that gives no position, and why.
  virtual void refuse(const std::string& where, std::string_view why) = 0;
  // A word about the file as a whole.
  virtual void notice(std::string_view text) = 0;
};

// Reads the radio's file to its end. Its first line with anything on it
// (after a line "sep=;") is the header, which must name the columns plats
// and kort; the plan's own columns for a position are passed over, since
// they are worked out anew.
void read_radio(ByteSource& source, RadioReader& reader);

}  // namespace delartal::plan
