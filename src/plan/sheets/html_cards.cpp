/*
 * Builds the printable card sheet as plain strings, with no state kept between calls. html_start
 * opens the page with the inline CSS and any extra rules. Each html_card turns a forward or
 * reverse row into a CardText and passes it to the shared card builder, which lays out the
 * heading, divider, variant words, matrix drawing, diode pattern and the fields to fill in by
 * hand. html_end closes the page, so a caller writes start, then the cards, then end.
 */
#include "plan/sheets/html_cards.hpp"

#include <cstddef>

#include "core/exact/format_fixed.hpp"
#include "core/radio/channel.hpp"
#include "core/radio/matrix_lines.hpp"
#include "core/radio/variant.hpp"
#include "core/report/matrix_report.hpp"
#include "plan/sheets/matrix_drawing.hpp"
#include "plan/terms/band.hpp"
#include "plan/text/printable.hpp"

namespace delartal::plan {

// Replaces only these four characters and copies every other byte unchanged, multi-byte UTF-8
// included. That makes the result usable in element content and in double-quoted attributes. For
// example, `a<b & "c"` becomes `a&lt;b &amp; &quot;c&quot;`.
std::string html_escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

namespace {

// What a card says beside its frequency, and what it holds.
struct CardText {
  std::string_view frequency;  // as shown
  std::int32_t variant;
  std::int32_t divider;
  std::string detail;               // HTML: where the frequency comes from
  std::string_view name;            // the channel's name, or empty
  std::string_view channel_notice;  // when the frequency is not the divider's channel
};

// Only `frequency` and `name` are escaped here. `detail` and `channel_notice` are pasted in as
// they are, so they must already be HTML. A non-empty notice adds both the red channel box in the
// header and a warning paragraph below the detail.
std::string card(const CardText& text) {
  const std::int32_t divider = text.divider;
  const std::int32_t variant = text.variant;
  // Both variants' cards of one channel lie side by side: the heading tells
  // them apart.
  std::string html = "<section class=\"card\">\n<header>\n<h2>" + html_escaped(text.frequency) +
                     " MHz <span class=\"variant-name\">· variant " + std::to_string(variant) +
                     "</span></h2>\n";
  // The box gives the centre of the divider's channel for this variant, so the card shows it
  // beside the frequency that was asked for.
  if (!text.channel_notice.empty()) {
    html += "<p class=\"channel\">Kanal " +
            std::string(channel_frequency(divider, variant).view()) + " MHz</p>\n";
  }
  html += "<p class=\"divider\">Delartal <strong>" + std::to_string(divider) +
          "</strong></p>\n</header>\n";
  html += "<p class=\"variant\">Variant " + std::to_string(variant) + ": " +
          std::string(variant_numbered(variant)->words) + "</p>\n";
  html += "<p class=\"detail\">" + text.detail + "</p>\n";
  if (!text.channel_notice.empty()) {
    html += "<p class=\"warning\">" + std::string(text.channel_notice) + "</p>\n";
  }
  // A divider the matrix cannot hold still gets its drawing, but the misfit sentence comes first.
  if (!fits_matrix(divider)) {
    html += "<p class=\"warning\">" + std::string(misfit_sentence) + "</p>\n";
  }
  // The SVG drawing and the text pattern both come from the divider alone. pattern_rows gets an
  // empty second argument.
  html += matrix_drawing(divider) + "<pre class=\"pattern\">" +
          std::string(pattern_rows(divider, "").view()) + "</pre>\n";
  // The name passes through visible and is then escaped. Anropssignal and Datum stay empty boxes
  // for writing by hand.
  html += "<div class=\"fields\"><span>Kanalnamn</span><span class=\"blank written\">" +
          html_escaped(visible(text.name)) +
          "</span>"
          "<span>Anropssignal</span><span class=\"blank\"></span>"
          "<span>Datum</span><span class=\"blank\"></span></div>\n</section>\n";
  return html;
}

}  // namespace

// `more_style` is appended after the built-in rules inside the same style element, so its rules
// win over earlier ones of equal specificity. The returned text leaves body open until html_end.
std::string html_start(std::string_view more_style) {
  return R"(<!DOCTYPE html>
<html lang="sv">
<head>
<meta charset="utf-8">
<title>Diodkort</title>
<style>
@page { size: A4; margin: 10mm; }
* { box-sizing: border-box; }
body { margin: 0; font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10pt; color: #000; }
@media screen { body { margin: 8mm; } }
.card { height: 86mm; margin: 0 1mm 4mm 0; padding: 3mm 5mm; border: 0.4mm solid #000;
        break-inside: avoid; page-break-inside: avoid; }
.card header { display: flex; flex-wrap: wrap; justify-content: space-between;
               align-items: baseline; column-gap: 4mm; }
.card h2 { margin: 0; font-size: 16pt; }
.variant-name { font-size: 12pt; }
.channel { font-size: 14pt; font-weight: bold; color: #b00; border: 0.5mm solid #b00;
           padding: 0 2mm; }
.card p { margin: 0.8mm 0; }
.divider { font-size: 14pt; }
.detail { color: #333; }
.warning { color: #b00; font-weight: bold; }
.matrix { display: block; width: 100%; height: 40mm; margin: 1mm 0; }
.matrix text { font-size: 11px; text-anchor: middle; }
.matrix .group { fill: #555; }
.matrix .name { font-size: 13px; font-weight: bold; }
.matrix .none { stroke: #999; stroke-dasharray: 3 3; }
.matrix .missing { fill: #555; }
.matrix .note { fill: #777; font-size: 10px; }
.matrix .stray { fill: #b00; font-weight: bold; font-size: 15px; }
.rail, .line, .bar { stroke: #000; stroke-width: 1.5; }
.diode { fill: #000; }
.tick { fill: #fff; stroke: #000; stroke-width: 1.2; }
.pattern { margin: 1mm 0; font-family: "DejaVu Sans Mono", monospace; font-size: 11pt; }
.fields { display: grid; grid-template-columns: auto 2fr auto 1fr auto 1fr; gap: 2mm;
          align-items: end; margin-top: 2mm; }
.blank { border-bottom: 0.3mm solid #000; height: 6mm; min-width: 0; }
/* A name of any length stays in its box, on up to three lines, then "…". */
.written { height: auto; min-height: 6mm; font-size: 8.5pt; line-height: 1.15;
           overflow-wrap: anywhere; overflow: hidden; display: -webkit-box;
           -webkit-box-orient: vertical; -webkit-line-clamp: 3; }
)" + std::string(more_style) +
         R"(</style>
</head>
<body>
)";
}

// The heading shows the value rounded to four decimals, and the detail repeats the frequency as it
// was typed. `notice` must outlive the call to card, because CardText holds only a view of its
// buffer.
std::string html_card(const ForwardRow& row) {
  const TextBuffer<96> notice = channel_notice(row.value, row.divider, row.variant);
  return card({four_decimals(row.value).view(), row.variant, row.divider,
               "Angiven frekvens: " + html_escaped(row.frequency) + " MHz", row.name,
               notice.view()});
}

// A reverse row's heading is the channel centre. The detail gives the band of frequencies that
// lead to this divider, from lowest to highest. The notice stays empty, so no channel box or
// channel warning appears. The temporary buffers behind the views last until card has returned.
std::string html_card(const ReverseRow& row) {
  return card({channel_frequency(row.divider, row.variant).view(),
               row.variant,
               row.divider,
               "Kanalens mitt. Frekvenser som ger delartalet: " +
                   std::string(shortest_text(row.band.lowest).view()) + " till " +
                   std::string(shortest_text(row.band.highest).view()) + " MHz",
               row.name,
               {}});
}

// Closes the body and html that html_start opened.
std::string html_end() {
  return "</body>\n</html>\n";
}

}  // namespace delartal::plan
