// A plan's output in the chosen format: its start, one piece per row, its end.
#pragma once

#include <string>
#include <vector>

#include "core/io/output.hpp"
#include "plan/answers/results.hpp"
#include "plan/answers/rows.hpp"
#include "plan/sheets/sheet_style.hpp"

namespace delartal::plan {

// `others`: the names of the list's other columns that rows carry after
// their own, in CSV and JSON.
std::string sheet_start(const SheetStyle& style, const std::vector<std::string>& others = {});
std::string sheet_row(const SheetStyle& style, const ForwardRow& row,
                      const std::vector<std::string>& others = {});
std::string sheet_row(const SheetStyle& style, const ReverseRow& row,
                      const std::vector<std::string>& others = {});
std::string sheet_end(const SheetStyle& style);

// A plan's rows written in the style's format as they come, after its start
// once the columns are known, and its messages handed on; a list's rows are
// sent on line by line. finish() writes the end.
class SheetRows final : public PlanResults {
 public:
  SheetRows(const SheetStyle& style, TextSink& out, MessageSink& messages)
      : style_(style), out_(out), messages_(messages) {}
  void columns(const std::vector<std::string>& others) override {
    others_ = others;
    out_.write(sheet_start(style_, others_));
  }
  void row(const ForwardRow& row) override { out_.write(sheet_row(style_, row, others_)); }
  void row(const ReverseRow& row) override { out_.write(sheet_row(style_, row, others_)); }
  void message(const PlanMessage& message) override { messages_.message(message); }
  void line_answered() override { out_.flush(); }
  void finish() { out_.write(sheet_end(style_)); }

 private:
  const SheetStyle& style_;
  TextSink& out_;
  MessageSink& messages_;
  std::vector<std::string> others_;
};
}  // namespace delartal::plan
