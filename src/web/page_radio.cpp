/*
 * Converts the page's radios to core requests and back. radio_file makes an imported file UTF-8,
 * lets answer_radio read it, and Radios groups each answered position into per-radio JSON in the
 * page's shape. radio and radio_sheet parse that JSON with read_page_radio into a PageRadio. They
 * then hand its cells to answer_positions, with either PositionRows writing each row as a JSON
 * object or a RadioSheet writing CSV or HTML into a string. All three calls cap the kept messages
 * through page_request, and counts splices the summary's counts after each result's own members.
 */
#include "web/page_radio.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/io/input.hpp"
#include "core/io/output.hpp"
#include "plan/answers/radio_answers.hpp"
#include "plan/lists/list_text.hpp"
#include "plan/sheets/json_lines.hpp"
#include "plan/sheets/radio_fields.hpp"
#include "plan/sheets/radio_sheet.hpp"
#include "web/json_reading.hpp"
#include "web/page_results.hpp"

namespace delartal::web {
namespace {

// The page's radio as the positions the core answers: their cells, and the
// texts those cells stand in, which must outlive them and stay where they
// are: a PageRadio is filled where it stands and never moved.
struct PageRadio {
  // Names of the extra columns, from "kolumner". Each position gets exactly one extra cell per
  // name.
  std::vector<std::string> kept;
  std::vector<plan::PositionCells> cells;
  std::string radio;
  std::string variant;
  // One vector per position: place, board, frequency, name, then the extra cells.
  std::vector<std::vector<std::string>> texts;
};

std::string text_of(const Json& value) {
  return value.kind == Json::Kind::text ? value.text : std::string();
}

bool read_page_radio(std::string_view json, PageRadio& radio) {
  const std::optional<Json> read = read_json(json);
  if (!read || read->kind != Json::Kind::object) return false;
  radio.radio = text_of((*read)["radio"]);
  const Json& variant = (*read)["variant"];
  // A variant that is not a JSON number, such as "1" in quotes, becomes an empty text; the number
  // 2 becomes "2".
  radio.variant = variant.kind == Json::Kind::number ? std::to_string(variant.number) : "";
  for (const Json& name : (*read)["kolumner"].items) radio.kept.push_back(text_of(name));
  const std::vector<Json>& positions = (*read)["platser"].items;
  radio.texts.reserve(positions.size());
  for (const Json& position : positions) {
    // Missing or non-text fields read as empty texts, so a position lacking "kort" still yields a
    // position with an empty board.
    std::vector<std::string> texts = {text_of(position["plats"]), text_of(position["kort"]),
                                      text_of(position["frekvens"]), text_of(position["namn"])};
    for (const Json& cell : position["ovriga"].items) texts.push_back(text_of(cell));
    // Pads with empty texts or drops extras. With two names in kolumner and one entry in ovriga, a
    // position gets six texts, the last one empty.
    texts.resize(4 + radio.kept.size());
    radio.texts.push_back(std::move(texts));
  }
  std::uint64_t line = 0;
  for (const std::vector<std::string>& texts : radio.texts) {
    // Made in a second pass, after radio.texts has stopped growing, since the cells stand in for
    // its strings.
    plan::PositionCells cells{++line,   radio.radio, radio.variant, texts[0],
                              texts[1], texts[2],    texts[3],      {}};
    cells.kept.assign(texts.begin() + 4, texts.end());
    radio.cells.push_back(std::move(cells));
  }
  return true;
}

// Each position as -f json writes it.
class PositionRows final : public plan::RadioResults {
 public:
  void columns(const std::vector<std::string>& kept) override { kept_ = kept; }
  void position(const plan::PositionRow& row) override {
    std::string line = plan::json_object(plan::position_names(kept_), plan::fields_of(row));
    // Dropping the newline lets rows join the objects with commas into an array body.
    line.pop_back();  // its line end
    rows += (rows.empty() ? "" : ",") + line;
  }
  void message(const plan::PlanMessage& message) override { messages.message(message); }

  std::string rows;
  PageResults messages;

 private:
  std::vector<std::string> kept_;
};

// The radios of a file, as the page keeps them.
class Radios final : public plan::RadioResults {
 public:
  void columns(const std::vector<std::string>& kept) override { kept_ = kept; }
  void position(const plan::PositionRow& row) override {
    // Groups rows by radio name and variant together, in first-seen order. The same name with
    // another variant starts a separate radio.
    auto radio = std::find_if(radios_.begin(), radios_.end(), [&row](const Radio& r) {
      return r.name == row.radio && r.variant == row.variant;
    });
    if (radio == radios_.end()) {
      radios_.push_back({std::string(row.radio), row.variant, {}});
      radio = radios_.end() - 1;
    }
    // Appends one position in the shape read_page_radio reads back: plats, kort, frekvens, namn
    // and ovriga.
    radio->positions +=
        std::string(radio->positions.empty() ? "" : ",") +
        "{\"plats\":" + plan::json_string(row.plats) + ",\"kort\":" + plan::json_string(row.board) +
        ",\"frekvens\":" + plan::json_string(row.wanted_text) +
        ",\"namn\":" + plan::json_string(row.name) + ",\"ovriga\":" + json_strings(*row.kept) + "}";
  }
  void message(const plan::PlanMessage& message) override { messages.message(message); }

  std::string json() const {
    std::string list;
    for (const Radio& radio : radios_) {
      list += std::string(list.empty() ? "" : ",") + "{\"radio\":" + plan::json_string(radio.name) +
              ",\"variant\":" + std::to_string(radio.variant) +
              ",\"kolumner\":" + json_strings(kept_) + ",\"platser\":[" + radio.positions + "]}";
    }
    return "[" + list + "]";
  }

  PageResults messages;

 private:
  struct Radio {
    std::string name;
    std::int32_t variant;
    std::string positions;
  };
  std::vector<std::string> kept_;
  std::vector<Radio> radios_;
};

plan::RadioRequest page_request() {
  plan::RadioRequest request;
  // Only the message cap is set; the other request fields keep their defaults.
  request.most_messages = page_messages;
  return request;
}

// The summary's counts after the result's own members.
std::string counts(const PageResults& messages, const plan::PlanSummary& summary) {
  const std::string object = messages.object(summary);
  // object begins with status, rader and antal. Cutting at meddelanden keeps the messages,
  // fler_meddelanden, avvisade and any obs, so the caller's own members come first and are not
  // doubled.
  return object.substr(object.find(",\"meddelanden\":"));
}

// Returned when the page JSON does not parse or is not an object. It counts one refused input and
// has both rader and text, so callers of radio and radio_sheet find their fields.
const std::string unreadable =
    "{\"rader\":[],\"meddelanden\":[\"Radion kunde inte läsas.\"],\"fler_meddelanden\":0,"
    "\"avvisade\":1,\"text\":\"\"}";

}  // namespace

std::string radio_file(std::string_view bytes) {
  std::string text(bytes);
  plan::ListText encoding;
  encoding.make_utf8(text, 1, false);
  TextSource source(text);
  plan::RadioRequest request = page_request();
  request.file = &source;
  Radios radios;
  const plan::PlanSummary summary = plan::answer_radio(request, radios);
  return "{\"radios\":" + radios.json() + counts(radios.messages, summary) + "}";
}

std::string radio(std::string_view json) {
  PageRadio read_radio;
  if (!read_page_radio(json, read_radio)) return unreadable;
  const PageRadio* read = &read_radio;
  PositionRows rows;
  const plan::PlanSummary summary =
      plan::answer_positions(read->cells, read->kept, page_request(), rows);
  return "{\"rader\":[" + rows.rows + "]" + counts(rows.messages, summary) + "}";
}

std::string radio_sheet(std::string_view json, std::string_view format, char delimiter) {
  PageRadio read_radio;
  if (!read_page_radio(json, read_radio)) return unreadable;
  const PageRadio* read = &read_radio;
  plan::SheetStyle style;
  // Any format other than "csv" gives HTML, and any delimiter other than ';' gives ','. Decimal
  // commas go only with CSV and ';'.
  style.format = format == "csv" ? plan::Format::csv : plan::Format::html;
  style.delimiter = delimiter == ';' ? ';' : ',';
  style.decimal_comma = style.format == plan::Format::csv && delimiter == ';';
  StringSink text;
  PageResults messages;
  plan::RadioSheet sheet(style, text, messages);
  const plan::PlanSummary summary =
      plan::answer_positions(read->cells, read->kept, page_request(), sheet);
  // Called after answering and before text is read, so whatever the sheet writes at its end is
  // included.
  sheet.finish();
  // rader stays empty because the sheet's text carries the rows.
  return "{\"rader\":[]" + counts(messages, summary) +
         ",\"text\":" + plan::json_string(text.text()) + "}";
}

}  // namespace delartal::web
