/*
 * Builds the --help text as one string: fixed Swedish prose in raw string literals, joined with
 * pieces computed from the core's tables (the variants, largest_divider, largest_fitting_divider,
 * max_range_size and the column names), so the help states the same numbers and names the code
 * works with. The two long paragraphs, on CSV lists and on the radio's file, go through
 * `paragraph`, which wraps them to 75 columns. Names inside them are first marked by `unbroken` so
 * that a wrap never splits one. The rest is laid out by hand with its own line breaks, and nothing
 * is kept between calls.
 */
#include "plan/run/help_text.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/radio/channel.hpp"
#include "core/radio/matrix_lines.hpp"
#include "core/radio/variant.hpp"
#include "core/report/columns.hpp"
#include "core/report/matrix_report.hpp"
#include "plan/terms/decimal_range.hpp"
#include "plan/text/prose.hpp"

namespace delartal::plan {
namespace {

// Plain decimal text, with a leading minus for a negative value, so the help's limits read as the
// core's constants do.
std::string number(std::int64_t value) {
  return std::to_string(value);
}

// The short frequency text of channel n in variant ver, copied out of its view so the help owns
// its bytes.
std::string channel(std::int32_t n, std::int32_t ver) {
  return std::string(channel_frequency_short(n, ver).view());
}

// The variants as the menu lists them, under the option that chooses one.
std::string variant_lines() {
  // Each line gets the 28-blank indent of the option list's continuation lines, so the numbers sit
  // under the -v description. A variant numbered 1 with words W gives that indent followed by "1:
  // W" and a line end.
  std::string lines;
  for (const Variant& variant : variants) {
    lines += "                            " + number(variant.number) + ": " +
             std::string(variant.words) + "\n";
  }
  return lines;
}

// The band each variant takes, stated by its channels 0 and 9999.
std::string bands() {
  // Only the first two entries of `variants` are read, so the table must hold at least two.
  // max_range_size is widened to int64 so that number() can take it.
  const Variant& first = variants[0];
  const Variant& second = variants[1];
  return "i ett intervall som inte ger något delartal 0-" + number(largest_divider) +
         " utelämnas, och en rad på\nstandard fel säger hur många. Variant " +
         number(first.number) + " tar " + channel(0, first.number) + " till " +
         channel(largest_divider, first.number) + " MHz,\nvariant " + number(second.number) + " " +
         channel(0, second.number) + " till " + channel(largest_divider, second.number) +
         " MHz. Ett intervall har högst " + number(static_cast<std::int64_t>(max_range_size)) +
         " frekvenser.\n";
}

// The help's prose keeps within 75 columns, its lists of options within 79.
constexpr std::size_t prose_width = 75;

// The names as a sentence lists them, each name's own blanks held as a
// character no text has, so that wrapping never breaks a name.
constexpr char held_blank = '\x1F';

// Copies the names into owned strings, puts held_blank in place of each space, and only then
// passes them to `listed`. The marker must never occur in real text, or paragraph would turn it
// into a blank as well.
template <typename Names>
std::string unbroken(const Names& names) {
  std::vector<std::string> held(names.begin(), names.end());
  for (std::string& name : held) std::replace(name.begin(), name.end(), ' ', held_blank);
  return listed(held);
}

// The prose in lines of the help's width, each held blank a blank again.
std::string paragraph(std::string_view prose) {
  // The views from `wrapped` point into `prose`, so each is copied into `text` while prose is
  // still alive. Held blanks are turned back into spaces only after wrapping, since doing it first
  // would let the wrap break inside a name.
  std::string text;
  for (const std::string_view line : wrapped(prose, prose_width)) text += std::string(line) + "\n";
  std::replace(text.begin(), text.end(), held_blank, ' ');
  return text;
}

// What a list's CSV header is read under, in one paragraph.
std::string csv_lists() {
  // The column names come from frequency_columns, divider_column, name_columns and variant_column,
  // so renaming a column in the core renames it here too.
  const std::string text =
      "CSV med rubrikrad: är första raden en rubrikrad med kolumnen " +
      unbroken(frequency_columns) + ", med (MHz) efter eller utan (med -r " +
      std::string(divider_column) +
      "), läses listan som CSV med den avgränsare (, ; eller tabb) som delar rubrikraden, eller "
      "som en första rad sep=; anger. Namnet tas ur " +
      unbroken(name_columns) + ", och kolumnen " + std::string(variant_column) +
      " håller raden till sin variant, så att planens egen CSV läses tillbaka till samma rader. "
      "Övriga kolumner lämnas därhän, utom med --keep-columns. En rad som börjar med # är en "
      "kommentar bara om dess "
      "frekvens inte går att läsa, och en rad som upprepar rubrikraden hoppas över.";
  return paragraph(text);
}

// What a radio's file holds, in one paragraph.
std::string radio_file() {
  // The prose takes entries 2 and 3 as the required columns, 4 as the wanted channel and 0 as the
  // radio's name. It therefore depends on the order of radio_columns and needs at least six
  // entries.
  const auto column = [](std::size_t at) { return std::string(radio_columns[at]); };
  return paragraph("Radion: en csv-fil med rubrikrad och kolumnerna " + column(2) + " och " +
                   column(3) +
                   " (kortet som det sitter: ett delartal, linjerna eller en mönsterrad), och där "
                   "de finns " +
                   column(0) + " (radions namn), " + column(1) + ", " + column(4) +
                   " (den önskade kanalen) och " + column(5) +
                   ". För varje plats ges vad kortet ger nu, vad den önskade kanalen kräver och "
                   "vilka dioder som ska bort och i. Övriga kolumner följer med oförändrade i csv "
                   "och json, som läses tillbaka till samma radio; html ger en översikt per radio "
                   "och ett kort per plats som ändras.");
}

std::string matrix() {
  // Ends with a blank line of its own, because the empty raw string after it in help_text adds
  // nothing before the radio paragraph.
  return "Matrisen rymmer delartalen 0-" + number(largest_fitting_divider) +
         "; högre delartal upp till " + number(largest_divider) + " visas ändå,\n" +
         "märkta som att de inte ryms, och ett - bland dioderna står för en diod där\n" +
         "matrisen saknar linje.\n\n";
}

// A plan of the channels the matrix holds, with variant 1.
std::string example_plan() {
  // With no STEP the range steps by one divider, so it gives one row for each divider from 0 to
  // largest_fitting_divider, the channels the matrix holds.
  return "  delartal-plan -f csv -d ';' --decimal-comma " + channel(0, 1) + ":" +
         channel(largest_fitting_divider, 1) + " > plan.csv\n";
}

}  // namespace

std::string help_text() {
  // The joins are placed so the sections stay apart: each raw string ends with a line end before a
  // computed piece, and bands() ends with one while the next literal starts with one, which leaves
  // a blank line before KORT. The "\n" after csv_lists() and the literal's opening line end after
  // radio_file() likewise give blank lines.
  return R"(Användning: delartal-plan [FLAGGA]... [FREKVENS | START:STOPP[:STEG]]...
   eller: delartal-plan --reverse [FLAGGA]... [KORT]...
Ger delartalet och diodernas mönster i kanalmatrisen för frekvenser, med
samma räkning som delartal, eller åt andra hållet frekvensen för en matris.
Utan FREKVENS eller KORT läses en per rad från standard in (se Kanallistor).

  -v, --variant=1|2       bara den offsetvarianten, radions; annars båda, 1
                            först, och med -r märks den andra raden
)" + variant_lines() +
         R"(  -r, --reverse           från matris till frekvens
  -f, --format=FORMAT     text (som standard), csv, json (en rad per objekt,
                            med csv:s fält) eller html
  -d, --delimiter=TECKEN  fältavgränsare i csv, som standard ,
      --decimal-comma     decimalkomma i csv, för svenska kalkylblad, och ett
                            byteordningsmärke först
      --keep-columns      en csv-listas övriga kolumner följer raderna i csv
                            och json, efter planens egna
      --near              med -r: också korten en diod ifrån, närmast kanal
                            först, för att hitta en kall lödning
      --radio=FIL         en radio, en csv-fil med en rad per plats (- för
                            standard in); se Radion
  -h, --help              visa den här hjälpen och avsluta
  -V, --version           visa versionen och avsluta

FREKVENS är i MHz och läses som delartal läser den, men hela argumentet ska
vara talet, decimalkomma går lika bra som punkt, och MHz får följa: 146.0375,
146,0375 eller 146.0375 MHz. Kanalnamnen på 2 m går också: V00-V63 är 145.000
MHz och uppåt i steg om 12,5 kHz, RV00-RV63 samma som repeaterutgångar, R0-R7
är RV48, RV50 ..., R0x-R7x en kanal högre och S8-S23 är V16, V18 ... Kolumnen
iaru namnger kanalen: V00-V47 för 145.000-145.5875, RV48-RV63 för 145.600-
145.7875 MHz.
Kanal är mitten av delartalets steg på 12,5 kHz; en frekvens som visas som
något annat, ett halvt steg eller en felskriven kanal, får en rad med Obs.
START:STOPP[:STEG] står för START, START + STEG, ... till och med STOPP, räknat
exakt i decimaler; STEG är 0.0125 (ett delartal) om det utelämnas. Frekvenser
)" + bands() +
         R"(
KORT är ett delartal (451), linjerna som har en diod (J F D M, jfdm eller
J,F,D,M), eller en mönsterrad av 16 tecken V och x som rapporten skriver den
(x x x x  x V x x  x V x V  x x x V).

Kanallistor: tomma rader och rader som börjar med # hoppas över, och # efter
ett blanktecken inleder en kommentar. Efter frekvensen eller kortet kan
kanalens namn stå, efter tabb, semikolon, mellanslag eller ett komma efter
en hel frekvens, och inom citattecken om det behövs:
  145.600 SK0RK repeater    145.600,SK0RK    145.6;"Rö, Ö-gruppen"
  J F D M Hemma
Ett kort med mellanslag slutar vid första ordet med något annat än linjerna
A-M (versaler), V, x och komma; ett namn av bara sådana tecken skrivs efter
tabb eller semikolon. En rad slutar med LF, CR LF eller bara CR. En rad
som inte är UTF-8 läses som Windows-1252. Styrtecken visas som sin kod inom
vinkelparenteser, ESC som <1B>.

)" + csv_lists() +
         "\n" + matrix() + R"()" + radio_file() +
         R"(
Korten i html skrivs ut från webbläsarens utskriftsdialog: A4, utan
sidhuvud och sidfot; tre kort får plats på en sida.

Slutstatus: 0 när varje argument eller rad gav sina rader, 1 när något inte
gjorde det (de andra skrivs ändå), 2 vid felaktig användning.

Exempel:
  delartal-plan 146.0375 145,5
  delartal-plan -v 1 145:145.05
)" + example_plan() +
         R"(  delartal-plan -r -v 1 451 'J F D M' 'x x x x  x V x x  x V x V  x x x V'
  delartal-plan -f html -v 2 < kanaler.txt > kort.html
  delartal-plan -v 1 -f csv < export.csv
  delartal-plan --radio radio.csv -f html > radio.html
)";
}

}  // namespace delartal::plan
