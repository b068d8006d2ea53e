#include "web/entry_points.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/io/input.hpp"
#include "core/io/output.hpp"
#include "core/radio/channel.hpp"
#include "core/radio/matrix_lines.hpp"
#include "core/report/matrix_report.hpp"
#include "plan/answers/answer_plan.hpp"
#include "plan/lists/list_text.hpp"
#include "plan/sheets/json_lines.hpp"
#include "plan/sheets/matrix_drawing.hpp"
#include "plan/sheets/sheet.hpp"
#include "plan/terms/board.hpp"
#include "plan/terms/typed_frequency.hpp"
#include "web/page_results.hpp"

namespace delartal::web {
namespace {

// A request for one text, a frequency or a board, with variant 1 or 2, or 0
// for both.
plan::PlanRequest one_text(std::string_view text, plan::Direction direction, std::int32_t variant) {
  plan::PlanRequest request;
  request.direction = direction;
  if (variant == 1 || variant == 2) request.variant = variant;
  request.items = {text};
  request.most_rows = page_rows;
  request.most_messages = page_messages;
  return request;
}

// A request for a list's lines, read as delartal-plan reads standard input,
// a board among them answered as one.
plan::PlanRequest list_of(TextSource& lines, std::int32_t variant, std::uint64_t most_rows) {
  plan::PlanRequest request;
  if (variant == 1 || variant == 2) request.variant = variant;
  request.list = &lines;
  request.most_rows = most_rows;
  request.most_messages = page_messages;
  request.boards_too = true;
  return request;
}

// The rows picked by their places in the plan, "0,3,7", handed on; the
// others passed over. An empty pick is every row.
class Picked final : public plan::PlanResults {
 public:
  Picked(std::string_view picks, plan::PlanResults& to) : to_(to) {
    for (std::size_t at = 0; at < picks.size();) {
      const std::size_t end = std::min(picks.find(',', at), picks.size());
      std::uint64_t index = 0;
      for (const char c : picks.substr(at, end - at)) {
        if (c >= '0' && c <= '9' && index < page_rows)
          index = index * 10 + static_cast<unsigned>(c - '0');
      }
      picked_.push_back(index);
      at = end + 1;
    }
    std::sort(picked_.begin(), picked_.end());
  }
  void columns(const std::vector<std::string>& others) override { to_.columns(others); }
  void row(const plan::ForwardRow& row) override {
    if (wanted()) to_.row(row);
  }
  void row(const plan::ReverseRow& row) override {
    if (wanted()) to_.row(row);
  }
  void message(const plan::PlanMessage& message) override { to_.message(message); }

 private:
  bool wanted() {
    const std::uint64_t index = next_++;
    return picked_.empty() || std::binary_search(picked_.begin(), picked_.end(), index);
  }
  plan::PlanResults& to_;
  std::vector<std::uint64_t> picked_;
  std::uint64_t next_ = 0;
};

// What the page says of a list past what it makes.
std::string too_many_text(std::uint64_t rows, bool cards) {
  if (cards) {
    return "Listan ger " + std::to_string(rows) + " kort, fler än sidan skriver ut (" +
           std::to_string(page_cards) + "); delartal-plan -f html gör hur många som helst.";
  }
  return "Listan ger " + std::to_string(rows) + " rader, fler än sidan gör (" +
         std::to_string(page_rows) + "); delartal-plan gör hur många som helst.";
}

// The plan as a sheet in `style`: the result object with its "text", empty
// past `limit` rows, and, for a list, "stopp" saying so; only the picked
// rows, where some are.
std::string sheet_of(const plan::PlanRequest& request, const plan::SheetStyle& style,
                     std::uint64_t limit, bool list, std::string_view picks = {}) {
  StringSink text;
  PageResults results;
  plan::SheetRows rows(style, text, results);
  Picked picked(picks, rows);
  const plan::PlanSummary summary = plan::answer_plan(request, picked);
  rows.finish();
  const bool too_many = summary.rows > limit;
  std::string result = results.object(summary, false) + ",\"text\":";
  plan::append_json_string(result, too_many ? std::string() : text.text());
  if (list) {
    result +=
        ",\"stopp\":" +
        plan::json_string(too_many ? too_many_text(summary.rows, style.format == plan::Format::html)
                                   : std::string());
  }
  return result + "}";
}

// What delartal prints for the frequency from " Frekvensen" to the label
// row, and the channel notice it gives on standard error; empty for a
// frequency it refuses.
struct Report {
  std::string lines;
  std::string notice;
  std::optional<std::int32_t> divider;
};

Report report_of(std::string_view typed, std::int32_t variant) {
  const std::optional<plan::TypedFrequency> frequency = plan::read_typed_frequency(typed);
  if (!frequency) return {};
  const std::optional<std::int32_t> n = divider_for(frequency->value, variant);
  if (!n) return {};
  return {std::string(report_body(frequency->value, *n).view()),
          std::string(channel_notice(frequency->value, *n, variant).view()), n};
}

// The lines that the marks put a diode on, in the label row's order: a
// list of JSON strings, none for a mark where the matrix has no line.
std::string lines_of(std::uint16_t marks) {
  std::string lines;
  for (std::size_t mark = 0; mark < line_of_mark.size(); ++mark) {
    if (!has_line(mark) || !is_marked(marks, mark)) continue;
    lines += (lines.empty() ? "" : ",") + plan::json_string(line_of_mark.substr(mark, 1));
  }
  return "[" + lines + "]";
}

}  // namespace

std::string forward(std::string_view typed, std::int32_t variant) {
  if (variant != 1 && variant != 2) variant = 1;
  PageResults results;
  const plan::PlanSummary summary =
      plan::answer_plan(one_text(typed, plan::Direction::forward, variant), results);
  const Report report = report_of(typed, variant);
  return results.object(summary) + ",\"rapport\":" + plan::json_string(report.lines) +
         ",\"obs\":" + plan::json_string(report.notice) +
         ",\"linjer\":" + lines_of(report.divider ? marks_of(*report.divider) : 0) + "}";
}

std::string reverse(std::string_view board, std::int32_t variant) {
  PageResults results;
  const plan::PlanSummary summary =
      plan::answer_plan(one_text(board, plan::Direction::reverse, variant), results);
  return results.object(summary) + ",\"linjer\":" + lines_of(plan::read_board(board).marks) + "}";
}

std::string plan(std::string_view lines, std::int32_t variant, std::int32_t most) {
  const std::uint64_t rows =
      most >= 0 ? std::min<std::uint64_t>(static_cast<std::uint64_t>(most), page_rows) : page_rows;
  TextSource source(lines);
  PageResults results(true);
  const plan::PlanSummary summary = plan::answer_plan(list_of(source, variant, rows), results);
  const bool too_many = summary.rows > page_rows;
  return results.object(summary) + ",\"stopp\":" +
         plan::json_string(too_many ? too_many_text(summary.rows, false) : std::string()) + "}";
}

std::string sheet(std::string_view lines, std::string_view format, char delimiter,
                  std::int32_t variant, std::string_view picks) {
  plan::SheetStyle style;
  style.format = format == "csv" ? plan::Format::csv : plan::Format::html;
  // ";" is for spreadsheets in a Swedish locale, which read decimal commas.
  style.delimiter = delimiter == ';' ? ';' : ',';
  style.decimal_comma = style.format == plan::Format::csv && delimiter == ';';
  const std::uint64_t limit = style.format == plan::Format::html ? page_cards : page_rows;
  TextSource source(lines);
  plan::PlanRequest request = list_of(source, variant, limit);
  // A CSV's rows have one direction's columns: a board there is refused.
  request.boards_too = style.format == plan::Format::html;
  return sheet_of(request, style, limit, true, picks);
}

std::string near(std::string_view board, std::int32_t variant) {
  plan::PlanRequest request = one_text(board, plan::Direction::reverse, variant);
  request.near = true;
  PageResults results(false, true);
  const plan::PlanSummary summary = plan::answer_plan(request, results);
  return results.object(summary) + "}";
}

std::string card(std::string_view text, bool reverse, std::int32_t variant) {
  plan::SheetStyle style;
  style.format = plan::Format::html;
  style.direction = reverse ? plan::Direction::reverse : plan::Direction::forward;
  return sheet_of(one_text(text, style.direction, variant), style, page_rows, false);
}

std::string list_text(std::string_view bytes) {
  std::string text(bytes);
  plan::ListText list;
  list.make_utf8(text, 1, false);
  const std::string notice = list.notice();
  return "{\"text\":" + plan::json_string(text) + ",\"meddelanden\":[" +
         (notice.empty() ? "" : plan::json_string(notice)) + "]}";
}

std::string drawing(std::int32_t divider) {
  const bool drawn = divider >= 0 && divider <= largest_divider;
  return "{\"matris\":" + plan::json_string(drawn ? plan::matrix_drawing(divider) : "") +
         ",\"smal\":" + plan::json_string(drawn ? plan::matrix_drawing_narrow(divider) : "") + "}";
}

}  // namespace delartal::web
