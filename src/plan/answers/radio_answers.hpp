// A radio's positions answered, each as a value: what its board gives now,
// what its wanted channel needs, and the change between them.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/input.hpp"
#include "plan/answers/results.hpp"
#include "plan/lists/radio_list.hpp"

namespace delartal::plan {

struct PositionRow {
  // As the file writes them.
  std::string_view radio, plats, board, wanted_text, name;
  std::int32_t variant = 1;
  std::int32_t now = 0;  // the divider the board holds
  // The wanted channel read as delartal reads a frequency, and its divider;
  // none where no channel is wanted.
  std::optional<float> wanted_value;
  std::optional<std::int32_t> wanted;
  // The marks, as marks_of gives them, whose diode comes out and which get
  // one: none where no channel is wanted.
  std::uint16_t take_out = 0;
  std::uint16_t put_in = 0;
  const std::vector<std::string_view>* kept = nullptr;  // the operator's other cells
};

class RadioResults : public MessageSink {
 public:
  // The names of the operator's other columns, before any position.
  virtual void columns(const std::vector<std::string>& kept) = 0;
  virtual void position(const PositionRow& row) = 0;
};

struct RadioRequest {
  ByteSource* file = nullptr;
  // The variant of a row whose variant column is empty or missing.
  std::optional<std::int32_t> variant;
  std::uint64_t most_messages = std::numeric_limits<std::uint64_t>::max();
};

// Answers each position of the radio's file in its order. A position whose
// board does not read, whose wanted frequency lies outside its variant's
// band, whose variant is none of the two, or that stands twice in its radio,
// is refused with its line, and the rest answered as they are.
PlanSummary answer_radio(const RadioRequest& request, RadioResults& results);

// The same for positions already read, as the page keeps them, with the
// names of the operator's other columns; each position's line is its place
// among them.
PlanSummary answer_positions(const std::vector<PositionCells>& cells,
                             const std::vector<std::string>& kept, const RadioRequest& request,
                             RadioResults& results);

// The change between two boards: the marks whose diode comes out of `now`
// and those that get one, for `wanted`.
struct Change {
  std::uint16_t take_out;
  std::uint16_t put_in;
};
Change change_between(std::int32_t now, std::int32_t wanted);

}  // namespace delartal::plan
