// What a plan gives, as values: each row, and each refusal and notice with
// where it stands, what kind it is and the detail. A front end writes them
// as its own: the program on its streams, the page as JSON.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plan/answers/rows.hpp"

namespace delartal::plan {

enum class MessageKind {
  refusal,          // a text that gave no row, or not all of them
  board_given,      // a board where a frequency is asked for
  frequency_given,  // a frequency where a board is asked for
  notice,           // a word about the list as a whole
};

struct PlanMessage {
  MessageKind kind;
  // The text as given (”146abc”), or its line in a list (rad 3: ”146abc”);
  // empty for a notice.
  std::string where;
  // Why, in words, with no word of any front end's: "ingen frekvens; skriv
  // t.ex. 146.0125", "ser ut som ett kort".
  std::string detail;
};

// Takes a plan's messages in the order they come.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void message(const PlanMessage& message) = 0;
};

// Takes the plan's values in the order they come, rows as soon as each text
// is answered.
class PlanResults : public MessageSink {
 public:
  // The names of the list's other columns that its rows carry, once, before
  // any row: none unless the request keeps them.
  virtual void columns(const std::vector<std::string>& others) = 0;
  virtual void row(const ForwardRow& row) = 0;
  virtual void row(const ReverseRow& row) = 0;
  // A list's line or record has had all its answers: one typing the list
  // would see them now.
  virtual void line_answered() {}
};

struct PlanSummary {
  std::uint64_t rows = 0;            // made and counted
  std::uint64_t messages = 0;        // made and counted
  std::uint64_t refused_inputs = 0;  // texts, lines and records that gave no row
  // Whether any text was refused, or a range left out whole: the program's
  // exit status 1.
  bool refused = false;
};

}  // namespace delartal::plan
