#include <string>
#include <string_view>

#include "core/radio/matrix_lines.hpp"
#include "core/radio/variant.hpp"
#include "core/report/columns.hpp"
#include "plan/sheets/json_lines.hpp"
#include "plan/sheets/matrix_drawing.hpp"
#include "plan/sheets/row_fields.hpp"
#include "web/entry_points.hpp"
#include "web/page_results.hpp"

namespace delartal::web {
namespace {

// The page's own column beside a plan's fields: each row's remarks in words.
constexpr std::string_view remarks_field = "obs";
constexpr std::string_view remarks_label = "Anmärkning";

// The columns of the page's tables, in the order a phone shows them first:
// for the plan, the name, the channel and what to solder before the rest.
constexpr std::string_view reverse_table[] = {
    "delartal", "variant",  "kanal",     "iaru",   "fran",  "till", "i_matrisen",
    "dioder",   "tusental", "hundratal", "tiotal", "ental", "namn"};
constexpr std::string_view plan_table[] = {
    "namn",    "kanal", "iaru",       "delartal", "dioder",    remarks_field, "frekvens",
    "variant", "visad", "i_matrisen", "tusental", "hundratal", "tiotal",      "ental"};
// For a radio, what each position gives now and what it is to give, then the
// change to solder, the channels' names last; for a board's neighbours, the
// diode they differ by first.
constexpr std::string_view radio_table[] = {
    "plats",      "namn",      "kanal_nu",       "kanal_onskad", "ta_bort",
    "satt_i",     "dioder_nu", "dioder_onskade", "delartal_nu",  "delartal_onskat",
    "i_matrisen", "iaru_nu",   "iaru_onskad"};
constexpr std::string_view near_table[] = {near_field, "kanal", "iaru", "delartal", "dioder"};

template <typename Items, typename Item>
std::string json_list(const Items& items, Item item) {
  std::string list = "[";
  for (const auto& each : items) list += (list.size() > 1 ? "," : "") + item(each);
  return list + "]";
}

std::string column(std::string_view field) {
  const std::string_view label = field == remarks_field ? remarks_label : label_of(field);
  return "[" + plan::json_string(field) + "," + plan::json_string(label) + "]";
}

}  // namespace

std::string layout() {
  std::string places = "[";
  for (std::size_t mark = 0; mark < line_of_mark.size(); ++mark) {
    places += (mark == 0 ? "" : ",") +
              plan::json_string(has_line(mark) ? line_of_mark.substr(mark, 1) : "");
  }
  places += "]";
  const std::string groups = json_strings(plan::digit_groups);
  const std::string variant_words = json_list(variants, [](const Variant& variant) {
    return "{\"nummer\":" + std::to_string(variant.number) +
           ",\"ord\":" + plan::json_string(variant.words) + "}";
  });
  return "{\"platser\":" + places + ",\"grupper\":" + groups +
         ",\"ryms\":" + plan::json_string(fits_sentence) +
         ",\"ryms_inte\":" + plan::json_string(misfit_sentence) +
         ",\"varianter\":" + variant_words +
         ",\"storsta_i_matrisen\":" + std::to_string(largest_fitting_divider) +
         ",\"i_matrisen\":[" + plan::json_string(plan::fits_no) + "," +
         plan::json_string(plan::fits_yes) +
         "],\"kolumner\":{\"bakat\":" + json_list(reverse_table, column) +
         ",\"plan\":" + json_list(plan_table, column) +
         ",\"radio\":" + json_list(radio_table, column) +
         ",\"nara\":" + json_list(near_table, column) + "}}";
}

}  // namespace delartal::web
