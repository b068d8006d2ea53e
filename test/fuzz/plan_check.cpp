#include "fuzz/plan_check.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/support.hpp"
#include "fuzz/list_entries.hpp"
#include "fuzz/read_back.hpp"
#include "plan/lists/list_line.hpp"
#include "plan/run/plan.hpp"
#include "plan/terms/decimal_range.hpp"
#include "reference/reference_divider.hpp"
#include "reference/reference_read.hpp"
#include "reference/reference_text.hpp"

namespace delartal::test {
namespace {

constexpr std::string_view forward_header =
    "frekvens,variant,visad,delartal,i_matrisen,dioder,tusental,hundratal,tiotal,ental,kanal,namn,"
    "iaru";
constexpr std::string_view reverse_header =
    "delartal,variant,kanal,fran,till,i_matrisen,dioder,tusental,hundratal,tiotal,ental,namn,iaru";

// What ends a CSV record before its LF, on every platform.
constexpr std::string_view record_cr = "\r";

// The options one run is given, from the input's first byte.
struct Mode {
  bool reverse;
  bool decimal_comma;
  char delimiter;
};

// A decimal field as written: with a comma for a Swedish spreadsheet, and then
// never a point. Empty when it is written the other way.
std::optional<std::string> decimal_field(std::string text, const Mode& mode) {
  const char written = mode.decimal_comma ? ',' : '.';
  const char other = mode.decimal_comma ? '.' : ',';
  if (text.find(other) != std::string::npos) return std::nullopt;
  for (char& c : text) c = c == written ? '.' : c;
  return text;
}

// The four patterns of fields [first, first + 4), thousands first.
bool patterns_match(const std::vector<std::string>& fields, std::size_t first,
                    std::int64_t divider) {
  return fields[first] == reference::pattern(divider / 1000) &&
         fields[first + 1] == reference::pattern(divider / 100 % 10) &&
         fields[first + 2] == reference::pattern(divider / 10 % 10) &&
         fields[first + 3] == reference::pattern(divider % 10);
}

// The 2 m channel names, written out: V00..V63 and RV00..RV63 from 145.000
// MHz in 12.5 kHz steps, R0..R7 at RV48, RV50, ..., R0x..R7x one above, and
// S8..S23 at V16, V18, ..., V46.
std::optional<std::string> channel_name_frequency(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (int v = 0; v < 64; ++v) {
    const std::string digits = (v < 10 ? "0" : "") + std::to_string(v);
    const bool old_r =
        v >= 48 && v < 64 && name == "R" + std::to_string((v - 48) / 2) + (v % 2 == 1 ? "X" : "");
    const bool old_s = v % 2 == 0 && v >= 16 && v <= 46 && name == "S" + std::to_string(v / 2);
    if (name == "V" + digits || name == "RV" + digits || old_r || old_s) {
      return reference::four_decimals(1'450'000 + 125 * static_cast<std::uint64_t>(v));
    }
  }
  return std::nullopt;
}

// A whole text as the reference reads it; a NaN when it is not all number.
float reference_value(const std::string& text) {
  if (const std::optional<std::string> channel = channel_name_frequency(text)) {
    return reference_value(*channel);
  }
  const reference::FloatRead read = reference::read_float(text);
  return read.length == text.size() && read.length > 0 ? read.value : std::nanf("");
}

// The IARU name of a channel given in ten-thousandths of a MHz.
std::string iaru_of(std::uint64_t channel) {
  if (channel < 1'450'000 || channel > 1'457'875) return {};
  const std::uint64_t v = (channel - 1'450'000) / 125;
  return (v >= 48 ? "RV" : "V") + std::string(v < 10 ? "0" : "") + std::to_string(v);
}

std::string check_forward(const std::vector<std::string>& fields, const Mode& mode) {
  if (fields.size() != 13) return "a forward row of " + std::to_string(fields.size()) + " fields";
  const auto typed = decimal_field(fields[0], mode);
  const auto shown = decimal_field(fields[2], mode);
  const auto kanal = decimal_field(fields[10], mode);
  if (!typed || !shown || !kanal) return "a decimal written the other way: " + fields[0];
  const float f = reference_value(*typed);
  const int variant = fields[1] == "1" ? 1 : fields[1] == "2" ? 2 : 0;
  if (!std::isfinite(f) || variant == 0) return "frequency " + fields[0];
  const std::int64_t divider = reference::divider_steps(f, variant).divider;
  const std::string expected_shown = reference::four_decimals(reference::ten_thousandths(f));
  const std::string expected_channel =
      reference::four_decimals(reference::channel(divider, variant));
  if (fields[3] != std::to_string(divider) || *shown != expected_shown ||
      *kanal != expected_channel || !patterns_match(fields, 6, divider) ||
      fields[12] != iaru_of(reference::channel(divider, variant))) {
    return fields[0] + " gives " + fields[2] + " " + fields[3] + " " + fields[10] +
           ", the reference " + expected_shown + " " + std::to_string(divider) + " " +
           expected_channel;
  }
  return {};
}

std::string check_reverse(const std::vector<std::string>& fields, const Mode& mode) {
  if (fields.size() != 13) return "a reverse row of " + std::to_string(fields.size()) + " fields";
  const std::int64_t divider = std::stoll(fields[0]);
  const int variant = std::stoi(fields[1]);
  const auto kanal = decimal_field(fields[2], mode);
  if (!kanal || *kanal != reference::four_decimals(reference::channel(divider, variant)) ||
      !patterns_match(fields, 7, divider) ||
      fields[12] != iaru_of(reference::channel(divider, variant))) {
    return "divider " + fields[0] + ": channel " + fields[2];
  }
  for (const std::string& end : {fields[3], fields[4]}) {
    const auto text = decimal_field(end, mode);
    const float f = text ? reference_value(*text) : std::nanf("");
    if (!std::isfinite(f) || reference::divider_steps(f, variant).divider != divider) {
      return "divider " + fields[0] + ": " + end + " gives another";
    }
  }
  return {};
}

// Ranges so long that checking them would outlast the fuzzer's patience,
// given alone or with a name after them.
bool has_long_range(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    std::string fault;
    const auto range = plan::read_range(plan::split_list_line(text, false).key, fault);
    if (range && plan::range_size(*range) > 2000) return true;
  }
  return false;
}

}  // namespace

std::string plan_mismatch(std::string_view input) {
  if (input.empty()) return {};
  const auto bits = static_cast<unsigned char>(input[0]);
  const std::string_view rest = input.substr(1);
  std::vector<std::string> texts = split(rest, '\n');
  std::vector<std::string> lines;
  for (OwnLine& line : own_lines(rest)) lines.push_back(std::move(line.text));
  if (has_long_range(texts) || has_long_range(lines)) return {};

  const bool csv = (bits & 2U) != 0;
  const bool json = !csv && (bits & 128U) != 0;
  Mode mode{(bits & 1U) != 0, csv && (bits & 32U) != 0, csv && (bits & 64U) != 0 ? ';' : ','};
  std::vector<std::string> arguments;
  if (mode.reverse) arguments.emplace_back("-r");
  if (csv) arguments.emplace_back("-fcsv");
  if (json) arguments.emplace_back("--format=json");
  if (((bits >> 2) & 3U) == 1) arguments.emplace_back("-v1");
  if (((bits >> 2) & 3U) == 2) arguments.emplace_back("--variant=2");
  if (mode.decimal_comma) arguments.emplace_back("--decimal-comma");
  if (mode.delimiter == ';') arguments.emplace_back("-d;");
  const bool as_arguments = (bits & 16U) != 0;
  if (as_arguments) arguments.insert(arguments.end(), texts.begin(), texts.end());
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());

  StringSource source(as_arguments ? std::string_view() : rest);
  RecordingSink out;
  RecordingSink err;
  const int status = plan::run_plan(views, source, out, err);
  if (status < 0 || status > 2) return "exit status " + std::to_string(status);
  if (status == 2 && !out.text().empty()) return "a usage error with data written";
  for (const std::string& line : split(err.text(), '\n')) {
    if (line.empty() || line.rfind("delartal-plan: ", 0) == 0 || line.rfind("Skriv ", 0) == 0) {
      continue;
    }
    return "a message without the program's name: " + line;
  }

  const std::vector<std::string> records = split(out.text(), '\n');
  // Arguments may ask for the version or the help instead of rows.
  if (records[0].rfind("delartal-plan ", 0) == 0) return {};
  std::array<std::uint64_t, 2> rows{};
  const auto check_row = [&](const std::vector<std::string>& fields, bool reverse) {
    if (fields.size() > 1 && (fields[1] == "1" || fields[1] == "2"))
      ++rows[fields[1] == "1" ? 0 : 1];
    return reverse ? check_reverse(fields, mode) : check_forward(fields, mode);
  };
  if (records[0].rfind("{\"", 0) == 0) {
    // JSON Lines, with the CSV's fields; the first name tells the direction.
    const bool reverse = records[0].rfind("{\"delartal\"", 0) == 0;
    mode.decimal_comma = false;
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
      const auto fields = json_fields(records[i], reverse ? reverse_header : forward_header);
      if (!fields) return "no JSON row: " + records[i];
      const std::string fault = check_row(*fields, reverse);
      if (!fault.empty()) return fault;
    }
  } else {
    // Arguments may give options of their own: the header tells the
    // direction and the delimiter.
    const std::vector<std::string> csv_rows = csv_records(out.text());
    // The first name may stand in quotes, where it holds the delimiter.
    const std::string& first = csv_rows[0];
    const std::size_t quote = first.rfind('"', 0) == 0 ? 1 : 0;
    const bool reverse = first.compare(quote, 8, "delartal") == 0;
    if (!reverse && first.compare(quote, 8, "frekvens") != 0) return {};  // text or HTML
    mode.delimiter = first.size() > 8 + 2 * quote ? first[8 + 2 * quote] : ',';
    for (const std::string& text : texts) {
      // After "--" every argument is an item, whatever it looks like.
      if (text == "--") break;
      const std::string_view option = "--decimal-comma";
      if (as_arguments && text.size() >= 5 && option.substr(0, text.size()) == text) {
        mode.decimal_comma = true;
      }
    }
    const bool ended =
        first.size() > record_cr.size() &&
        first.compare(first.size() - record_cr.size(), std::string::npos, record_cr) == 0;
    const auto names =
        ended ? csv_fields(first.substr(0, first.size() - record_cr.size()), mode.delimiter)
              : std::nullopt;
    if (!names || *names != split(reverse ? reverse_header : forward_header, ',')) {
      return "the header " + first;
    }
    for (std::size_t i = 1; i + 1 < csv_rows.size(); ++i) {
      std::string record = csv_rows[i];
      if (record.size() < record_cr.size() ||
          record.compare(record.size() - record_cr.size(), record_cr.size(), record_cr) != 0) {
        return "a record without CR LF";
      }
      record.resize(record.size() - record_cr.size());
      const auto fields = csv_fields(record, mode.delimiter);
      if (!fields) return "broken quoting: " + record;
      const std::string fault = check_row(*fields, reverse);
      if (!fault.empty()) return fault;
    }
    // The plan's own CSV, read back under the same options, gives the same
    // rows.
    if (!as_arguments) {
      StringSource written(out.text());
      RecordingSink again;
      RecordingSink again_err;
      plan::run_plan(views, written, again, again_err);
      if (again.text() != out.text()) return "read back, the CSV gives " + again.text();
    }
  }
  if (as_arguments || status == 2) return {};
  const unsigned variant = (bits >> 2) & 3U;
  return unaccounted(rest, split(err.text(), '\n'), rows,
                     variant == 3 ? 0 : static_cast<int>(variant));
}

}  // namespace delartal::test
