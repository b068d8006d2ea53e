// A plan's output in the chosen format: its start, one piece per row, its end.
#pragma once

#include <string>

#include "core/io/output.hpp"
#include "plan/answers/results.hpp"
#include "plan/answers/rows.hpp"
#include "plan/sheets/sheet_style.hpp"

namespace delartal::plan {

std::string sheet_start(const SheetStyle& style);
std::string sheet_row(const SheetStyle& style, const ForwardRow& row);
std::string sheet_row(const SheetStyle& style, const ReverseRow& row);
std::string sheet_end(const SheetStyle& style);

// A plan's rows written in the style's format as they come, and its messages
// handed on; a list's rows are sent on line by line.
class SheetRows final : public PlanResults {
 public:
  SheetRows(const SheetStyle& style, TextSink& out, MessageSink& messages)
      : style_(style), out_(out), messages_(messages) {}
  void row(const ForwardRow& row) override { out_.write(sheet_row(style_, row)); }
  void row(const ReverseRow& row) override { out_.write(sheet_row(style_, row)); }
  void message(const PlanMessage& message) override { messages_.message(message); }
  void line_answered() override { out_.flush(); }

 private:
  const SheetStyle& style_;
  TextSink& out_;
  MessageSink& messages_;
};
}  // namespace delartal::plan
