// The page's whole view of the core: text in, JSON out. Each entry point
// asks the plan for its values, as delartal-plan does, and writes them as
// the page takes them, so that the page reads, computes and formats nothing
// of its own.
//
// A plan's result is one JSON object:
//   {"status":S,"rader":[ROW...],"antal":R,"meddelanden":[MESSAGE...],
//    "fler_meddelanden":M,"avvisade":N,...}
// S is what delartal-plan's exit status would be, 0 or 1; each ROW an object
// of `delartal-plan -f json`, with the CSV's fields; R how many rows the plan
// has, made or not; each MESSAGE a refusal or notice as the page shows it,
// without the program's name and pointing to the page's views where the
// program points to its options, as "rad 2: ”abc”: ingen frekvens; ...", the
// first 200 of them, and M how many more there are; N the texts, lines and
// records that gave no row. Past 20,000 rows, 2,000 cards or 200 messages the
// rest is counted, not made, a range's rows without stepping through it:
// every call's work and memory grow with its input's length alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace delartal::web {

// A typed frequency, read as delartal-plan reads an argument, with variant 1
// or 2. Adds "rapport": delartal's report lines for it, from " Frekvensen"
// down to the label row, each ended by a line end, byte for byte as delartal
// prints them; "obs": the channel notice where the frequency shown is not its
// divider's channel; and "linjer": the lines that get a diode. All are empty
// when the frequency is refused.
std::string forward(std::string_view typed, std::int32_t variant);

// The matrix of divider n (0..9999) drawn as on the cards, in SVG:
// {"matris":"<svg ...","smal":"<svg ..."}, "smal" the same for a narrow
// screen; "" for any other n. Apart from forward(), so that a
// page draws only when the divider changes.
std::string drawing(std::int32_t divider);

// A board as delartal-plan -r reads one: a divider, the lines with a diode
// ("J F D M") or a pattern row. Variant 1 or 2, or 0 for both. Adds
// "linjer": the lines the board names, in the label row's order, also where
// they make no divider (["J","E","C","B"]), for the page's toggles.
std::string reverse(std::string_view board, std::int32_t variant);

// A channel plan: its lines as delartal-plan reads standard input (ranges,
// names, comments), and a board among them answered as one. Variant 1 or 2,
// or 0 for both. "rader" holds the first
// `most` rows, up to 20,000 where `most` is negative; "antal" counts them all.
// Adds "obs": for each row in "rader", its channel notice, or "" where it is
// on its channel; and "stopp", past 20,000 rows, saying how many there are and
// that delartal-plan makes any number.
std::string plan(std::string_view lines, std::int32_t variant, std::int32_t most = -1);

// The same plan as a sheet: `format` "csv" (`delimiter` ',', or ';' with
// decimal commas, for a spreadsheet in a Swedish locale) or "html", the
// printable cards, a board among the lines given its card. Adds "text", the
// sheet whole, or "" past the page's limit, and "stopp". With `picks`, the
// rows' places in the plan ("0,3,7"), those rows alone.
std::string sheet(std::string_view lines, std::string_view format, char delimiter,
                  std::int32_t variant, std::string_view picks = {});

// The rows of a board, with variant 1 or 2, and after them those of the
// boards one diode away, nearest channel first, each saying in "skillnad"
// which diode it differs by ("+K", "-J"): where a cold joint is looked for.
std::string near(std::string_view board, std::int32_t variant);

// The card of one frequency, or with `reverse` of one board, as `delartal-plan
// -f html` prints it, with its name field empty to write on: "text". Variant
// 1 or 2, or 0 for both.
std::string card(std::string_view text, bool reverse, std::int32_t variant);

// A channel list's file as the page reads it, in whatever it was saved in:
// {"text":"...","meddelanden":[...]}, the text in UTF-8 to put in the plan's
// lines, read as delartal-plan reads standard input (Windows-1252 from the
// first byte that is not UTF-8 on), and the notice when it was so.
std::string list_text(std::string_view bytes);

// The radio's facts as the page shows them: the matrix's sixteen places in
// the label row's order, each a line's name or "" where the thousands digit
// has none ("platser"); the digit groups' names ("grupper"); the sentences on
// whether a divider fits ("ryms", "ryms_inte") and the words a table gives it
// ("i_matrisen", for false and true); the largest divider the matrix holds
// ("storsta_i_matrisen"); the variants with the menu's words ("varianter":
// [{"nummer":1,"ord":"Offset 70,2 / ..."}, ...]); and the columns of the
// page's tables, each field with its heading ("kolumner": {"bakat":
// [["delartal","Delartal"], ...], "plan": [...], "radio": [...], "nara":
// [...]}).
std::string layout();

}  // namespace delartal::web
