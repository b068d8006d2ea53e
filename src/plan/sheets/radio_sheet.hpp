// A radio's positions written in the style's format: the text table, CSV,
// JSON Lines, or the sheet for the folder beside the rig, an overview a
// radio and a card for each position that changes.
#pragma once

#include <string>
#include <vector>

#include "core/io/output.hpp"
#include "plan/answers/radio_answers.hpp"
#include "plan/sheets/sheet_style.hpp"

namespace delartal::plan {

// Writes each position as it comes, but the HTML sheet, which gathers each
// radio's positions for its overview and cards and writes them at the end.
class RadioSheet final : public RadioResults {
 public:
  RadioSheet(const SheetStyle& style, TextSink& out, MessageSink& messages)
      : style_(style), out_(out), messages_(messages) {}
  void columns(const std::vector<std::string>& kept) override;
  void position(const PositionRow& row) override;
  void message(const PlanMessage& message) override { messages_.message(message); }
  // Writes what is left: the HTML sheet whole, and every format's end.
  void finish();

 private:
  const SheetStyle& style_;
  TextSink& out_;
  MessageSink& messages_;
  std::vector<std::string> kept_;
  std::string last_radio_;  // the heading the text table last wrote
  struct Radio {
    std::string name;
    std::int32_t variant;
    std::string rows;   // the overview's
    std::string cards;  // of the positions that change
  };
  std::vector<Radio> radios_;
};

// The text table's and the HTML sheet's parts for one position.
std::string text_position(const PositionRow& row);
std::string radio_heading(std::string_view radio, std::int32_t variant);
std::string html_overview_row(const PositionRow& row);
std::string html_change_card(const PositionRow& row);
std::string html_radio(std::string_view name, std::int32_t variant, const std::string& rows,
                       const std::string& cards);
std::string html_radio_start();

}  // namespace delartal::plan
