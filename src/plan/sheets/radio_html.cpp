// The sheet for the folder beside the rig: a radio's overview on one A4, a
// row a position with its board now, its wanted channel, the change and a
// small drawing of it, then a card for each position that changes, its
// diodes to fit marked and those to take out struck through.
#include "core/radio/channel.hpp"
#include "core/radio/iaru_channel.hpp"
#include "core/radio/matrix_lines.hpp"
#include "core/radio/variant.hpp"
#include "plan/sheets/html_cards.hpp"
#include "plan/sheets/matrix_drawing.hpp"
#include "plan/sheets/radio_sheet.hpp"
#include "plan/text/printable.hpp"

namespace delartal::plan {
namespace {

// The overview's table and the change's marks, after the cards' own style.
constexpr std::string_view radio_style =
    R"(.overview { break-after: page; page-break-after: always; }
.overview h1 { margin: 0 0 1mm; font-size: 16pt; }
.overview table { width: 100%; border-collapse: collapse; margin: 2mm 0; }
.overview th, .overview td { border-bottom: 0.3mm solid #000; padding: 1mm; text-align: left;
                             vertical-align: middle; font-size: 9pt; }
.overview .matrix { width: 45mm; height: auto; margin: 0; }
.overview .matrix .name { font-size: 15px; }
.fit { fill: #fff; stroke: #000; stroke-width: 2.5; }
.remove { fill: #888; }
.strike { stroke: #000; stroke-width: 3; }
.legend { font-size: 9pt; }
)";

// For operator text such as names and places: made visible, then escaped for HTML.
std::string text(std::string_view raw) {
  return html_escaped(visible(raw));
}

// Leaves out the unit, so callers add " MHz" where the sentence needs it. The IARU name follows
// only when one exists.
std::string channel_html(std::int32_t n, std::int32_t variant) {
  const TextBuffer<8> iaru = iaru_name(n, variant);
  return std::string(channel_frequency(n, variant).view()) +
         (iaru.view().empty() ? "" : " " + std::string(iaru.view()));
}

// The change in words: what comes out and what goes in.
std::string change_words(const PositionRow& row) {
  // No wanted channel and an unchanged board each get their own sentence. The take-out and put-in
  // lists are only read after these checks.
  if (!row.wanted) return "Ingen önskad kanal";
  if (*row.wanted == row.now) return "Inget att löda";
  // An empty list is shown as a dash, so both halves of the sentence are always present.
  const TextBuffer<32> out = marked_lines(row.take_out);
  const TextBuffer<32> in = marked_lines(row.put_in);
  return "Ta bort " + (out.view().empty() ? std::string("–") : std::string(out.view())) +
         "; sätt i " + (in.view().empty() ? std::string("–") : std::string(in.view()));
}

}  // namespace

// The card sheet's head with radio_style appended, so the overview table and change marks can use
// their own classes.
std::string html_radio_start() {
  return html_start(radio_style);
}

// `target` falls back to the board now when no channel is wanted. The diode column, the misfit
// check and the drawing then show the board as it is, and the drawing marks nothing to fit or take
// out.
std::string html_overview_row(const PositionRow& row) {
  const std::int32_t target = row.wanted.value_or(row.now);
  return "<tr><td>" + text(row.plats) + "</td><td>" + text(row.name) + "</td><td>" +
         channel_html(row.now, row.variant) + "<br>" + std::to_string(row.now) + "</td><td>" +
         (row.wanted ? channel_html(*row.wanted, row.variant) + "<br>" + std::to_string(*row.wanted)
                     : std::string("–")) +
         "</td><td>" + std::string(diode_lines(target).view()) + "</td><td>" + change_words(row) +
         (fits_matrix(target) ? "" : "<br>" + std::string(misfit_sentence)) + "</td><td>" +
         change_drawing(row.now, target) + "</td></tr>\n";
}

// Requires row.wanted to hold, since it is dereferenced without a check. RadioSheet calls this
// only for a wanted channel that differs from the board now.
std::string html_change_card(const PositionRow& row) {
  const std::int32_t wanted = *row.wanted;
  return "<section class=\"card\">\n<header>\n<h2>Plats " + text(row.plats) +
         (row.name.empty() ? "" : " · " + text(row.name)) +
         " <span class=\"variant-name\">· variant " + std::to_string(row.variant) +
         "</span></h2>\n<p class=\"divider\">Delartal " + std::to_string(row.now) + " → <strong>" +
         std::to_string(wanted) + "</strong></p>\n</header>\n" + "<p class=\"detail\">Kanal " +
         channel_html(row.now, row.variant) + " MHz nu, " + channel_html(wanted, row.variant) +
         " MHz önskad</p>\n<p class=\"warning\">" + change_words(row) + "</p>\n" +
         (fits_matrix(wanted) ? ""
                              : "<p class=\"warning\">" + std::string(misfit_sentence) + "</p>\n") +
         change_drawing(row.now, wanted) +
         "<p class=\"legend\">Fylld diod sitter kvar, ofylld sätts i, överstruken tas bort.</p>\n"
         "<div class=\"fields\"><span>Lött av</span><span class=\"blank\"></span>"
         "<span>Datum</span><span class=\"blank\"></span>"
         "<span>Provad</span><span class=\"blank\"></span></div>\n</section>\n";
}

// `rows` and `cards` are finished HTML and go in unescaped. The overview section's page break puts
// the cards after it on a new page.
std::string html_radio(std::string_view name, std::int32_t variant, const std::string& rows,
                       const std::string& cards) {
  return "<section class=\"overview\">\n<h1>Radio " +
         (name.empty() ? std::string("utan namn") : text(name)) + " · variant " +
         std::to_string(variant) + "</h1>\n<p class=\"variant\">Variant " +
         std::to_string(variant) + ": " + std::string(variant_numbered(variant)->words) +
         "</p>\n<table>\n<thead><tr><th>Plats</th><th>Namn</th><th>Kanal nu</th>"
         "<th>Önskad kanal</th><th>Dioder</th><th>Ändring</th><th>Matris</th></tr></thead>\n"
         "<tbody>\n" +
         rows +
         "</tbody>\n</table>\n<div class=\"fields\"><span>Datum</span><span class=\"blank\">"
         "</span><span>Signatur</span><span class=\"blank\"></span><span>Radions nummer</span>"
         "<span class=\"blank\"></span></div>\n</section>\n" +
         cards;
}

}  // namespace delartal::plan
