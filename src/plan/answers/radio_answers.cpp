/*
 * Answers each position of a radio's file. It reads the position's variant and board, refuses one
 * whose cells do not read or whose radio and place already stood on an earlier line, and otherwise
 * hands over a row holding the board's divider and, where a channel is wanted, that channel's
 * divider and the diodes to change. Positions is the RadioReader that read_radio drives and that
 * answer_positions feeds with cells already read. Its summary and seen_ map last for one call, so
 * a repeated place is caught only within one file or one set of cells.
 */
#include "plan/answers/radio_answers.hpp"

#include <map>
#include <utility>

#include "core/radio/matrix_lines.hpp"
#include "core/report/matrix_report.hpp"
#include "plan/answers/wording.hpp"
#include "plan/lists/list_input.hpp"
#include "plan/lists/radio_list.hpp"
#include "plan/terms/board.hpp"
#include "plan/terms/typed_frequency.hpp"
#include "plan/text/printable.hpp"

namespace delartal::plan {
namespace {

class Positions final : public RadioReader {
 public:
  Positions(const RadioRequest& request, RadioResults& results)
      : request_(request), results_(results) {}

  void columns(const std::vector<std::string>& kept) override { results_.columns(kept); }

  void position(const PositionCells& cells) override {
    const std::string where = line_name(cells.line) + ": plats " + quoted(cells.plats);
    // An empty place is refused under its line alone, before the variant or board is looked at.
    if (cells.plats.empty()) return refuse(line_name(cells.line), "ingen plats");
    // The row's own variant cell wins over the request's; the request's applies only where the
    // cell is empty.
    std::optional<std::int32_t> variant = request_.variant;
    if (!cells.variant.empty()) {
      if (cells.variant != "1" && cells.variant != "2") {
        return refuse(where, "variant är 1 eller 2, inte " + quoted(cells.variant));
      }
      variant = cells.variant == "1" ? 1 : 2;
    }
    if (!variant) return refuse(where, "ingen variant; skriv den i kolumnen variant");
    const BoardReading board = read_board(cells.kort);
    if (!board.fault.empty())
      return refuse(where, "kortet " + quoted(cells.kort) + ": " + board.fault);
    // The place is recorded only once its variant and board have read, so a refused earlier
    // position does not make a later one with the same radio and place a repeat.
    const auto [seen, first] =
        seen_.try_emplace({std::string(cells.radio), std::string(cells.plats)}, cells.line);
    if (!first) {
      return refuse(where, "platsen står redan på " + line_name(seen->second));
    }
    PositionRow row;
    row.radio = cells.radio;
    row.plats = cells.plats;
    row.board = cells.kort;
    row.wanted_text = cells.frekvens;
    row.name = cells.namn;
    row.variant = *variant;
    row.now = board.divider;
    row.kept = &cells.kept;
    if (!cells.frekvens.empty()) {
      const std::optional<TypedFrequency> typed = read_typed_frequency(cells.frekvens);
      if (!typed) return refuse(where, quoted(cells.frekvens) + ": " + std::string(no_frequency));
      const std::optional<std::int32_t> wanted = divider_for(typed->value, *variant);
      if (!wanted) return refuse(where, quoted(cells.frekvens) + ": " + band_text(*variant));
      row.wanted_value = typed->value;
      row.wanted = wanted;
      // Marks in both boards stay; e.g. before 0b1010 and after 0b0110 give take_out 0b1000 and
      // put_in 0b0100.
      const Change change = change_between(board.divider, *wanted);
      row.take_out = change.take_out;
      row.put_in = change.put_in;
    }
    results_.position(row);
    // Only positions handed over are counted as rows; refused ones count in refused_inputs.
    ++summary.rows;
  }

  void refuse(const std::string& where, std::string_view why) override {
    say(MessageKind::refusal, where, why);
    summary.refused = true;
    ++summary.refused_inputs;
  }

  void notice(std::string_view text) override { say(MessageKind::notice, {}, text); }

  PlanSummary summary{};

 private:
  void say(MessageKind kind, const std::string& where, std::string_view detail) {
    if (summary.messages < request_.most_messages) {
      results_.message({kind, where, std::string(detail)});
    }
    ++summary.messages;
  }

  const RadioRequest& request_;
  RadioResults& results_;
  // Each radio's positions so far, with the line each stood on.
  std::map<std::pair<std::string, std::string>, std::uint64_t> seen_;
};

}  // namespace

// Without a file the results are still told the columns, none, so a front end can write its
// header.
PlanSummary answer_radio(const RadioRequest& request, RadioResults& results) {
  Positions positions(request, results);
  if (request.file) {
    read_radio(*request.file, positions);
  } else {
    results.columns({});
  }
  return positions.summary;
}

PlanSummary answer_positions(const std::vector<PositionCells>& cells,
                             const std::vector<std::string>& kept, const RadioRequest& request,
                             RadioResults& results) {
  Positions positions(request, results);
  positions.columns(kept);
  for (const PositionCells& position : cells) positions.position(position);
  return positions.summary;
}

// Bits set in `now` but not in `wanted` come out, and those set in `wanted` but not in `now` go
// in.
Change change_between(std::int32_t now, std::int32_t wanted) {
  const std::uint16_t before = marks_of(now);
  const std::uint16_t after = marks_of(wanted);
  return {static_cast<std::uint16_t>(before & ~after), static_cast<std::uint16_t>(after & ~before)};
}

}  // namespace delartal::plan
