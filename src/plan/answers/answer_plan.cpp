#include "plan/answers/answer_plan.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/radio/channel.hpp"
#include "core/radio/matrix_lines.hpp"
#include "core/report/matrix_report.hpp"
#include "plan/answers/wording.hpp"
#include "plan/lists/channel_list.hpp"
#include "plan/terms/board.hpp"
#include "plan/terms/decimal_range.hpp"
#include "plan/terms/range_band.hpp"
#include "plan/terms/typed_frequency.hpp"
#include "plan/text/printable.hpp"

namespace delartal::plan {
namespace {

struct Run {
  const PlanRequest& request;
  PlanResults& results;
  PlanSummary summary{};
  std::uint64_t other_variant = 0;  // list rows kept to the variant not asked for
  bool columns_given = false;
  // The other cells of the list row being answered, where they are kept.
  const std::vector<std::string_view>* others = nullptr;
};

// The results are told the columns once, before any row.
void give_columns(Run& run, const std::vector<std::string>& others) {
  if (run.columns_given) return;
  run.results.columns(others);
  run.columns_given = true;
}

// Whether the next row is to be made, rather than counted.
bool making_rows(const Run& run) {
  return run.summary.rows < run.request.most_rows;
}

template <typename Row>
void give(Run& run, Row row) {
  give_columns(run, {});
  row.others = run.others;
  if (making_rows(run)) run.results.row(row);
  ++run.summary.rows;
}

// Where a message stands: the text as given, or its line in a list. Made only
// for a message that is made.
struct Place {
  std::optional<std::uint64_t> line;
  std::string_view text;

  std::string name() const { return line ? line_name(*line) + ": " + quoted(text) : quoted(text); }
};

template <typename Where>
void say(Run& run, MessageKind kind, const Where& where, std::string_view detail) {
  if (run.summary.messages < run.request.most_messages) {
    run.results.message({kind, where(), std::string(detail)});
  }
  ++run.summary.messages;
}

void refuse(Run& run, MessageKind kind, const Place& place, std::string_view why) {
  say(
      run, kind, [&place] { return place.name(); }, why);
  run.summary.refused = true;
}

// The variants a row is answered for: the one its list gives it, where it
// gives one, among those asked for. A row kept to the other is counted, for
// the operator to be told.
std::vector<std::int32_t> variants(Run& run, std::optional<std::int32_t> row) {
  const std::optional<std::int32_t> asked = run.request.variant;
  if (row) {
    if (asked && *asked != *row) {
      ++run.other_variant;
      return {};
    }
    return {*row};
  }
  if (asked) return {*asked};
  return {1, 2};
}

// A frequency's row for each variant it is answered for, and `outside(ver)`
// for each whose band it lies outside.
template <typename Outside>
void forward_rows(Run& run, const TypedFrequency& typed, std::string_view name,
                  std::optional<std::int32_t> row_variant, Outside outside) {
  for (const std::int32_t ver : variants(run, row_variant)) {
    const std::optional<std::int32_t> n = divider_for(typed.value, ver);
    if (!n) {
      outside(ver);
    } else {
      give(run, ForwardRow{typed.text, ver, typed.value, *n, name});
    }
  }
}

void reverse_board(Run& run, const Place& place, std::string_view name,
                   std::optional<std::int32_t> row_variant);

void forward_frequency(Run& run, const Place& place, std::string_view name,
                       std::optional<std::int32_t> row_variant) {
  const std::optional<TypedFrequency> typed = read_typed_frequency(place.text);
  if (!typed) {
    if (run.request.boards_too && reads_as_board(place.text)) {
      reverse_board(run, place, name, row_variant);
    } else if (reads_as_board(place.text)) {
      refuse(run, MessageKind::board_given, place, looks_like_a_board);
    } else {
      refuse(run, MessageKind::refusal, place, no_frequency);
    }
    return;
  }
  forward_rows(run, *typed, name, row_variant,
               [&](std::int32_t ver) { refuse(run, MessageKind::refusal, place, band_text(ver)); });
}

// A range's rows: only its frequencies within a variant's band are read, and
// once no more rows are to be made, the rest are counted.
void forward_range(Run& run, const Place& place, const DecimalRange& range, std::string_view name,
                   std::optional<std::int32_t> row_variant) {
  const std::vector<std::int32_t> vers = variants(run, row_variant);
  std::vector<IndexSpan> spans;
  std::uint64_t first = range_size(range);
  std::uint64_t end = 0;
  for (const std::int32_t ver : vers) {
    spans.push_back(band_span(range, ver));
    first = std::min(first, spans.back().first);
    end = std::max(end, spans.back().end);
  }
  const std::uint64_t rows = run.summary.rows;
  std::uint64_t index = first;
  for (; index < end && making_rows(run); ++index) {
    const TypedFrequency typed = read_typed_frequency(range_value(range, index).view()).value();
    for (std::size_t i = 0; i < vers.size(); ++i) {
      if (spans[i].holds(index)) forward_rows(run, typed, name, vers[i], [](std::int32_t) {});
    }
  }
  for (const IndexSpan& span : spans) {
    run.summary.rows += IndexSpan{std::max(span.first, index), span.end}.size();
  }
  const std::uint64_t given = run.summary.rows - rows;
  const std::uint64_t left_out = range_size(range) * vers.size() - given;
  if (left_out == 0) return;
  const std::string why = left_out_text(left_out, left_out + given);
  if (given == 0) {
    refuse(run, MessageKind::refusal, place, why);
  } else {
    say(
        run, MessageKind::refusal, [&place] { return place.name(); }, why);
  }
}

// The boards one diode away from `marks`, nearest channel first, then the
// lower: where one diode more or one fewer still makes every digit.
std::vector<std::pair<std::int32_t, OneDiode>> near_boards(std::uint16_t marks,
                                                           std::int32_t divider) {
  std::vector<std::pair<std::int32_t, OneDiode>> near;
  for (std::size_t mark = 0; mark < line_of_mark.size(); ++mark) {
    if (!has_line(mark)) continue;
    const auto flipped = static_cast<std::uint16_t>(marks ^ (1U << (15 - mark)));
    if (const std::optional<std::int32_t> n = divider_of_marks(flipped)) {
      near.push_back({*n, {line_of_mark[mark], !is_marked(marks, mark)}});
    }
  }
  std::sort(near.begin(), near.end(), [divider](const auto& a, const auto& b) {
    const auto distance = [divider](std::int32_t n) {
      return n > divider ? n - divider : divider - n;
    };
    return std::pair(distance(a.first), a.first) < std::pair(distance(b.first), b.first);
  });
  return near;
}

void reverse_board(Run& run, const Place& place, std::string_view name,
                   std::optional<std::int32_t> row_variant) {
  const BoardReading board = read_board(place.text);
  if (!board.fault.empty()) {
    refuse(run, board.frequency_given ? MessageKind::frequency_given : MessageKind::refusal, place,
           board.fault);
    return;
  }
  const std::vector<std::int32_t> vers = variants(run, row_variant);
  for (const std::int32_t ver : vers) {
    const std::optional<Band> band = band_of(board.divider, ver);
    if (!band) {
      refuse(run, MessageKind::refusal, place, no_frequency_text(ver));
      continue;
    }
    ReverseRow row{board.divider, ver, *band, name};
    row.other_variant = vers.size() > 1 && ver == vers.back();
    give(run, row);
    if (!run.request.near) continue;
    for (const auto& [n, diode] : near_boards(board.marks, board.divider)) {
      if (const std::optional<Band> near_band = band_of(n, ver)) {
        ReverseRow near{n, ver, *near_band, name};
        near.other_variant = row.other_variant;
        near.near = diode;
        give(run, near);
      }
    }
  }
}

// One text's rows, with the name it gives them and the variant its list
// keeps it to; counted as refused where it was refused and gave no row.
void answer(Run& run, const Place& place, std::string_view name = {},
            std::optional<std::int32_t> row_variant = std::nullopt) {
  const std::uint64_t rows = run.summary.rows;
  const bool refused = run.summary.refused;
  run.summary.refused = false;
  if (run.request.direction == Direction::reverse) {
    reverse_board(run, place, name, row_variant);
  } else if (looks_like_range(place.text)) {
    std::string fault;
    const std::optional<DecimalRange> range = read_range(place.text, fault);
    if (range) {
      forward_range(run, place, *range, name, row_variant);
    } else {
      refuse(run, MessageKind::refusal, place, fault);
    }
  } else {
    forward_frequency(run, place, name, row_variant);
  }
  if (run.summary.rows == rows && run.summary.refused) ++run.summary.refused_inputs;
  run.summary.refused = run.summary.refused || refused;
}

// A channel list's channels answered as they are read.
class ListAnswers final : public ListReader {
 public:
  explicit ListAnswers(Run& run) : run_(run) {}
  void channel(std::uint64_t line, std::string_view key, std::string_view name,
               std::optional<std::int32_t> variant) override {
    answer(run_, Place{line, key}, name, variant);
    run_.others = nullptr;
    run_.results.line_answered();
  }
  void refuse(const std::string& where, std::string_view why) override {
    say(
        run_, MessageKind::refusal, [&where] { return where; }, why);
    run_.summary.refused = true;
    ++run_.summary.refused_inputs;
  }
  void notice(std::string_view text) override {
    say(
        run_, MessageKind::notice, [] { return std::string(); }, text);
  }
  void other_columns(const std::vector<std::string>& names) override {
    if (run_.request.keep_columns) give_columns(run_, names);
  }
  void other_cells(const std::vector<std::string_view>& cells) override {
    if (run_.request.keep_columns) run_.others = &cells;
  }

 private:
  Run& run_;
};

}  // namespace

PlanSummary answer_plan(const PlanRequest& request, PlanResults& results) {
  Run run{request, results};
  // Only a list whose rows keep its other columns waits for its header.
  if (!request.keep_columns || !request.items.empty() || !request.list) give_columns(run, {});
  if (!request.items.empty()) {
    for (const std::string_view item : request.items) answer(run, Place{std::nullopt, item});
    return run.summary;
  }
  if (request.list) {
    ListAnswers answers(run);
    read_channel_list(*request.list, request.direction == Direction::reverse, answers);
    if (run.other_variant > 0 && request.variant) {
      answers.notice(other_variant_text(run.other_variant, *request.variant == 1 ? 2 : 1));
    }
  }
  give_columns(run, {});
  return run.summary;
}

}  // namespace delartal::plan
