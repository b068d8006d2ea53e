// The HTML format: a printable sheet of cards, one a row, for checking off
// each diode while soldering. One self-contained page: inline CSS and SVG, no
// scripts, nothing fetched, A4 in print, and no card split across pages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plan/answers/rows.hpp"

namespace delartal::plan {

// The sheet's start, its style with `more_style` after the cards' own.
std::string html_start(std::string_view more_style = {});
std::string html_card(const ForwardRow& row);
std::string html_card(const ReverseRow& row);
std::string html_end();

// Text as it stands in HTML: &, <, > and " escaped.
std::string html_escaped(std::string_view text);

}  // namespace delartal::plan
