// How a plan is to be written: its format and direction, and for CSV its
// delimiter, its decimal mark and whether it is shown on a terminal.
#pragma once

#include "plan/answers/request.hpp"

namespace delartal::plan {

enum class Format { text, csv, json, html };

struct SheetStyle {
  Format format = Format::text;
  Direction direction = Direction::forward;
  char delimiter = ',';         // for CSV
  bool decimal_comma = false;   // CSV's decimal numbers with a comma, for Swedish spreadsheets
  bool controls_shown = false;  // CSV's texts with their controls visible, for a terminal
  bool near = false;            // a board's rows carry how they differ from the board given
};

}  // namespace delartal::plan
