// A list as it is read: its bytes, and its lines' encoding as found so far.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/io/input.hpp"
#include "plan/lists/list_text.hpp"

namespace delartal::plan {

struct ListInput {
  explicit ListInput(ByteSource& source) : in(source) {}

  // A line or record as it is read on: in UTF-8, without a byte order mark,
  // which some editors start a file with and two files joined have inside.
  void as_utf8(std::string& piece, std::uint64_t line, bool cut);

  Input in;
  ListText text{};
};

// A line as a message names it: "rad 2".
std::string line_name(std::uint64_t line);

// Where a line or record over its limit stands, quoted by its start, and why
// it is refused.
std::string too_long_where(std::uint64_t line, std::string_view text);
std::string too_long_why(std::size_t limit);

}  // namespace delartal::plan
