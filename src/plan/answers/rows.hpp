// One row of a plan, in either direction, as a value: what every format
// and every front end writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "plan/terms/band.hpp"

namespace delartal::plan {

// From a frequency to its divider.
struct ForwardRow {
  std::string_view frequency;  // as given, a decimal comma written as a point
  std::int32_t variant;
  float value;  // the frequency as delartal reads it
  std::int32_t divider;
  std::string_view name;  // the channel's name from its input line, or empty
  // A CSV list's other cells, where the request keeps them.
  const std::vector<std::string_view>* others = nullptr;
};

// A board one diode away from another: the line where it has one more, or
// one fewer.
struct OneDiode {
  char line;
  bool more;
};

// From a divider to its frequencies.
struct ReverseRow {
  std::int32_t divider;
  std::int32_t variant;
  Band band;
  std::string_view name;  // the board's name from its input line, or empty
  // The second of the two variants a board is answered for when none was
  // chosen: a radio has one, and this row is for the other.
  bool other_variant = false;
  const std::vector<std::string_view>* others = nullptr;
  // Where the request asks for them, the boards one diode away follow a
  // board's own row, each saying which diode it differs by.
  std::optional<OneDiode> near = std::nullopt;
};

}  // namespace delartal::plan
