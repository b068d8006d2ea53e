/*
 * Writes radio positions in text, CSV, JSON Lines or HTML. columns must come first: it stores the
 * kept column names and writes the CSV header. position is then called once per row, and finish
 * once at the end. Text, CSV and JSON are written as each row arrives. HTML rows and change cards
 * are gathered per radio name and variant in radios_, and only finish writes the page.
 */
#include "plan/sheets/radio_sheet.hpp"

#include <algorithm>

#include "core/radio/channel.hpp"
#include "core/radio/iaru_channel.hpp"
#include "core/radio/matrix_lines.hpp"
#include "core/radio/variant.hpp"
#include "plan/sheets/csv_sheet.hpp"
#include "plan/sheets/html_cards.hpp"
#include "plan/sheets/json_lines.hpp"
#include "plan/sheets/radio_fields.hpp"
#include "plan/text/printable.hpp"

namespace delartal::plan {
namespace {

// A channel and its IARU name, as the text table writes it.
std::string channel_words(std::int32_t n, std::int32_t variant) {
  // Unlike the HTML version, this one includes " MHz" before the IARU name.
  const TextBuffer<8> iaru = iaru_name(n, variant);
  return std::string(channel_frequency(n, variant).view()) + " MHz" +
         (iaru.view().empty() ? "" : " " + std::string(iaru.view()));
}

// A dash stands for an empty list, so "Ta bort" and "sätt i" are always followed by something.
std::string lines_or_none(std::uint16_t marks) {
  const TextBuffer<32> lines = marked_lines(marks);
  return lines.view().empty() ? "–" : std::string(lines.view());
}

}  // namespace

// The heading ends with a blank line. Its whole text is what RadioSheet compares to decide whether
// a new radio has started.
std::string radio_heading(std::string_view radio, std::int32_t variant) {
  return "Radio " + (radio.empty() ? std::string("utan namn") : "”" + visible(radio) + "”") +
         ", variant " + std::to_string(variant) + ": " +
         std::string(variant_numbered(variant)->words) + "\n\n";
}

// Stops early when no channel is wanted or the board already has it. Only a real change reaches
// the misfit check and the list of diodes to take out and put in.
std::string text_position(const PositionRow& row) {
  std::string text =
      "Plats " + visible(row.plats) + (row.name.empty() ? "" : "  ") + visible(row.name) + "\n";
  text += "  Nu      " + channel_words(row.now, row.variant) + ", delartal " +
          std::to_string(row.now) + ": " + std::string(diode_lines(row.now).view()) + "\n";
  if (!row.wanted) return text + "  Ingen önskad kanal\n\n";
  text += "  Önskad  " + channel_words(*row.wanted, row.variant) + ", delartal " +
          std::to_string(*row.wanted) + ": " + std::string(diode_lines(*row.wanted).view()) + "\n";
  if (*row.wanted == row.now) return text + "  Inget att löda\n\n";
  if (!fits_matrix(*row.wanted)) text += "  " + std::string(misfit_sentence) + "\n";
  return text + "  Ta bort " + lines_or_none(row.take_out) + "; sätt i " +
         lines_or_none(row.put_in) + "\n\n";
}

// Must be called before position. The JSON names and the CSV header both use kept_, and the CSV
// header is written only here.
void RadioSheet::columns(const std::vector<std::string>& kept) {
  kept_ = kept;
  if (style_.format == Format::csv) {
    out_.write_line_ends_as_given();
    out_.write(csv_header(position_names(kept_), style_));
  }
}

void RadioSheet::position(const PositionRow& row) {
  switch (style_.format) {
    case Format::text: {
      // The heading is written only when it differs from the previous row's. A radio that appears
      // again after another radio therefore gets its heading again.
      const std::string heading = radio_heading(row.radio, row.variant);
      if (heading != last_radio_) out_.write(heading);
      last_radio_ = heading;
      out_.write(text_position(row));
      return;
    }
    case Format::csv:
      out_.write(csv_record(fields_of(row), style_));
      return;
    case Format::json:
      out_.write(json_object(position_names(kept_), fields_of(row)));
      return;
    case Format::html: {
      // Groups rows by name and variant in order of first appearance. A later row of the same
      // radio and variant joins that group even when other radios came between them.
      auto radio = std::find_if(radios_.begin(), radios_.end(), [&row](const Radio& r) {
        return r.name == row.radio && r.variant == row.variant;
      });
      if (radio == radios_.end()) {
        radios_.push_back({std::string(row.radio), row.variant, {}, {}});
        radio = radios_.end() - 1;
      }
      radio->rows += html_overview_row(row);
      // Only positions that change get a card. A row with no wanted channel, or one equal to the
      // board now, appears only in the overview.
      if (row.wanted && *row.wanted != row.now) radio->cards += html_change_card(row);
      return;
    }
  }
}

// Does nothing for the formats that were written row by row. For HTML it writes the whole page:
// the head, then each radio's overview and cards, then the end.
void RadioSheet::finish() {
  if (style_.format != Format::html) return;
  out_.write(html_radio_start());
  for (const Radio& radio : radios_) {
    out_.write(html_radio(radio.name, radio.variant, radio.rows, radio.cards));
  }
  out_.write(html_end());
}

}  // namespace delartal::plan
