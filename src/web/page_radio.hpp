// The page's radios: read from a file as the page imports it, answered
// position by position, and written as their file or sheet, all as
// delartal-plan --radio reads and writes them. A radio reaches the core as
// the JSON the page keeps it in:
//   {"radio":"Storno","variant":1,"kolumner":["ton"],
//    "platser":[{"plats":"1","kort":"J D B A","frekvens":"145.6","namn":"SK0RK",
//                "ovriga":["77"]}, ...]}
#pragma once

#include <string>
#include <string_view>

namespace delartal::web {

// A radio file's bytes, in whatever encoding it was saved in, as the page
// imports it: every radio in it in the page's shape, and the messages of
// the rows that gave no position, the first 200 and a count of the rest:
// {"radios":[...],"meddelanden":[...],"fler_meddelanden":M,"avvisade":N}.
std::string radio_file(std::string_view bytes);

// Each position of the page's radio answered as `delartal-plan --radio -f
// json` writes it, in "rader", with the messages of those refused, each
// naming its place in the list as its line.
std::string radio(std::string_view page_radio);

// The page's radio as its file, `format` "csv" (`delimiter` ',', or ';'
// with decimal commas), or as its sheet, "html": {"text":...}.
std::string radio_sheet(std::string_view page_radio, std::string_view format, char delimiter);

}  // namespace delartal::web
