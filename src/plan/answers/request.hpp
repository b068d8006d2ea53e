// What a plan is asked for, by whichever front end: the direction, the
// variants, the texts to answer or a list to read, and how much to make.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/io/input.hpp"

namespace delartal::plan {

// From frequencies to dividers, or from boards back to frequencies.
enum class Direction { forward, reverse };

struct PlanRequest {
  Direction direction = Direction::forward;
  // The radio's variant, or none for both, variant 1 first.
  std::optional<std::int32_t> variant;
  // Frequencies, ranges or boards, each answered as given; where there are
  // none, the list is read, a line or a CSV record a text.
  std::vector<std::string_view> items;
  ByteSource* list = nullptr;
  // The rows and messages made; past them they are only counted, a range's
  // rows by arithmetic, so that the work is bounded by the input's length.
  std::uint64_t most_rows = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t most_messages = std::numeric_limits<std::uint64_t>::max();
  // A CSV list's other columns go with its rows, after the plan's own.
  bool keep_columns = false;
  // Each board's rows are followed by those of the boards one diode away,
  // nearest channel first: where a cold joint or a wrong diode is looked for.
  bool near = false;
  // Frequencies asked for, a text that reads as a board is answered as one
  // rather than refused: a plan of channels and boards as found.
  bool boards_too = false;
};

}  // namespace delartal::plan
