/*
 * Collects a plan's rows and messages for the page. Each row callback turns a JSON Lines row into
 * an array element by dropping its newline and joining with commas, and each message is reworded
 * by page_message. object then assembles the result, deriving the count of unlisted messages from
 * the summary.
 */
#include "web/page_results.hpp"

#include "core/radio/channel.hpp"
#include "plan/sheets/json_lines.hpp"

namespace delartal::web {
namespace {

// Where the page takes a text meant for the other direction.
std::string_view page_hint(plan::MessageKind kind) {
  // A board or frequency given for the wrong direction gets a pointer to the page's other view;
  // refusals and notices get none.
  switch (kind) {
    case plan::MessageKind::board_given:
      return "; skriv kortet under Dioder → frekvens";
    case plan::MessageKind::frequency_given:
      return "; skriv den under Frekvens → dioder";
    case plan::MessageKind::refusal:
    case plan::MessageKind::notice:
      return {};
  }
  // Reached only for a value outside the listed kinds.
  return {};
}

// A JSON Lines row as an element of an array.
void append_row(std::string& rows, std::string line) {
  if (!rows.empty()) rows += ',';
  line.pop_back();  // its line end
  rows += line;
}

}  // namespace

std::string page_message(const plan::PlanMessage& message) {
  // A message without a place is its detail alone, with no hint.
  if (message.where.empty()) return message.detail;
  return message.where + ": " + message.detail + std::string(page_hint(message.kind));
}

void PageResults::row(const plan::ForwardRow& row) {
  append_row(rows_, plan::json_row(row));
  if (notices_) {
    notices_of_rows_.emplace_back(channel_notice(row.value, row.divider, row.variant).view());
  }
}

void PageResults::row(const plan::ReverseRow& row) {
  append_row(rows_, plan::json_row(row, {}, near_));
  // An empty notice keeps obs aligned with rader, one entry per row.
  if (notices_) notices_of_rows_.emplace_back();
}

void PageResults::message(const plan::PlanMessage& message) {
  messages_.push_back(page_message(message));
}

std::string PageResults::object(const plan::PlanSummary& summary, bool counted) const {
  std::string result;
  result.reserve(rows_.size() + 256);
  result += "{\"status\":";
  result += summary.refused ? "1" : "0";
  result += ",\"rader\":[";
  result += rows_;
  result += "],\"antal\":";
  result += std::to_string(counted ? summary.rows : 0);
  result += ",\"meddelanden\":";
  result += json_strings(messages_);
  result += ",\"fler_meddelanden\":";
  // The summary's total less those kept: 250 messages with 200 kept gives 50.
  result += std::to_string(summary.messages - messages_.size());
  result += ",\"avvisade\":";
  result += std::to_string(summary.refused_inputs);
  if (notices_) {
    result += ",\"obs\":";
    result += json_strings(notices_of_rows_);
  }
  return result;
}

}  // namespace delartal::web
