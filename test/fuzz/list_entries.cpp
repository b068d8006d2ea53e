#include "fuzz/list_entries.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

namespace delartal::test {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string_view without_mark(std::string_view text) {
  if (text.substr(0, byte_order_mark.size()) == byte_order_mark) text.remove_prefix(3);
  return text;
}

// The text without a byte order mark at its start and the blanks around it.
std::string_view content(std::string_view text) {
  text = without_mark(text);
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

// Only blanks, delimiters and quotes, or a comment, after a byte order mark.
bool gives_nothing(std::string_view text) {
  text = without_mark(text);
  const std::size_t first = text.find_first_not_of(" \t\r\n,;\"");
  return first == std::string_view::npos || text[first] == '#';
}

// "sep=" and one delimiter but a quote, in any case, between spaces: a line
// that sets the delimiter rather than naming columns.
bool is_separator_line(std::string_view text) {
  text = without_mark(text);
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
  return text.size() == 5 && lower(std::string(text.substr(0, 4))) == "sep=" && text[4] != '"';
}

// A text as a header and its repeats are compared here, more coarsely than
// the program compares them: its printable ASCII but quotes, in lower case.
std::string coarse(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c > ' ' && c < 0x7F && c != '"') kept += c;
  }
  return lower(kept);
}

// One line or record of a list: the line it starts on, its text, and its
// cells where it is read as CSV.
struct Entry {
  std::uint64_t number;
  std::string text;
  std::vector<std::string> cells;
};

enum class State { field_start, unquoted, quoted, quote_in_quoted };

// The CSV records of `text`, whose first line is line `line`: a quote opens a
// quoted field only at its start, after blanks, and a closing quote's field
// goes on unquoted; line ends inside quotes are lines too, a CR LF one.
std::vector<Entry> own_records(std::string_view text, std::uint64_t line, char delimiter) {
  std::vector<Entry> records;
  Entry record{line, {}, {{}}};
  State state = State::field_start;
  const auto finish = [&](std::uint64_t next) {
    for (std::string& cell : record.cells) cell = std::string(content(cell));
    if (!record.cells.empty()) record.cells[0] = std::string(without_mark(record.cells[0]));
    records.push_back(std::move(record));
    record = {next, {}, {{}}};
    state = State::field_start;
  };
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const bool line_end = c == '\r' || c == '\n';
    const bool cr_lf = c == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
    if (line_end && state != State::quoted) {
      if (cr_lf) ++at;
      finish(++line);
      continue;
    }
    if (line_end && !(c == '\n' && at > 0 && text[at - 1] == '\r')) ++line;
    record.text += c;
    std::string& cell = record.cells.back();
    const bool blank = (c == ' ' || c == '\t') && c != delimiter;
    if (state == State::quoted) {
      if (c == '"') {
        state = State::quote_in_quoted;
      } else {
        cell += c;
      }
    } else if (c == delimiter) {
      record.cells.emplace_back();
      state = State::field_start;
    } else if (state == State::field_start && c == '"') {
      state = State::quoted;
    } else if (state == State::field_start && blank) {
      continue;
    } else {
      state = state == State::quote_in_quoted && c == '"' ? State::quoted : State::unquoted;
      cell += c;
    }
  }
  if (!record.text.empty()) finish(line);
  return records;
}

// The variants a record is answered for, at the most: those the options
// keep to, and of them the one that every variant column it fills names. A
// column is taken for one where its name may be read as "variant".
std::set<int> variants_of(const Entry& entry, const std::vector<std::size_t>& variant_columns,
                          int variant) {
  std::set<int> variants = variant == 0 ? std::set<int>{1, 2} : std::set<int>{variant};
  std::set<std::string> said;
  for (const std::size_t column : variant_columns) {
    if (column < entry.cells.size() && !entry.cells[column].empty()) {
      said.insert(entry.cells[column]);
    }
  }
  if (said.empty()) return variants;
  if (said.size() > 1 || (*said.begin() != "1" && *said.begin() != "2")) return {};
  const int row = *said.begin() == "1" ? 1 : 2;
  return variants.count(row) != 0 ? std::set<int>{row} : std::set<int>{};
}

// The rows each variant must get from one way of reading the list.
std::array<std::uint64_t, 2> wanted(const std::vector<Entry>& entries,
                                    const std::set<std::uint64_t>& named,
                                    const std::optional<Entry>& header, int variant) {
  std::vector<std::size_t> variant_columns;
  if (header) {
    for (std::size_t column = 0; column < header->cells.size(); ++column) {
      std::string name = coarse(header->cells[column]);
      name.erase(
          std::remove_if(name.begin(), name.end(), [](char c) { return c == '-' || c == '_'; }),
          name.end());
      if (name == "variant" || name == "variant(mhz)") variant_columns.push_back(column);
    }
  }
  std::array<std::uint64_t, 2> rows{};
  for (const Entry& entry : entries) {
    if (gives_nothing(entry.text) || named.count(entry.number) != 0 ||
        (header && coarse(entry.text) == coarse(header->text))) {
      continue;
    }
    for (const int v : variants_of(entry, variant_columns, variant)) {
      ++rows[static_cast<std::size_t>(v - 1)];
    }
  }
  return rows;
}

}  // namespace

std::vector<OwnLine> own_lines(std::string_view text) {
  std::vector<OwnLine> lines;
  OwnLine line{1, {}, 0};
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c != '\r' && c != '\n') {
      line.text += c;
      continue;
    }
    if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    const std::uint64_t number = line.number + 1;
    line.next = at + 1;
    lines.push_back(std::move(line));
    line = {number, {}, 0};
  }
  line.next = text.size();
  if (!line.text.empty()) lines.push_back(std::move(line));
  return lines;
}

std::string unaccounted(std::string_view input, const std::vector<std::string>& messages,
                        const std::array<std::uint64_t, 2>& rows, int variant) {
  std::set<std::uint64_t> named;
  for (const std::string& message : messages) {
    // By its ending, as a line's own text, quoted in a message, may hold
    // anything: a list refused whole, its header being none it knows, or
    // the notice of lines read as Windows-1252, which accounts for none.
    if (ends_with(message, ": ingen kolumn med frekvensen") ||
        ends_with(message, ": ingen kolumn delartal")) {
      return {};
    }
    if (ends_with(message, "läst som Windows-1252") ||
        message.rfind("delartal-plan: läst som Windows-1252: ", 0) == 0) {
      continue;
    }
    const std::string_view start = "delartal-plan: rad ";
    if (message.rfind(start, 0) == 0) named.insert(std::stoull(message.substr(start.size())));
  }
  const std::vector<OwnLine> lines = own_lines(input);
  // The first line with anything on it may be a header (after a line
  // "sep=;"), where it starts with no number or names a key column.
  std::optional<std::size_t> header_at;
  bool after_separator = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = content(lines[i].text);
    if (line.empty() || line[0] == '#') continue;
    const std::string folded = lower(std::string(line));
    if (!after_separator && is_separator_line(lines[i].text)) {
      after_separator = true;
      header_at = i;  // passed over at the least, if nothing follows
      continue;
    }
    const bool named_first = std::string_view("0123456789-+.").find(line[0]) == std::string::npos;
    const bool names_key = folded.find("freq") != std::string::npos ||
                           folded.find("frekv") != std::string::npos ||
                           folded.find("delartal") != std::string::npos;
    if (named_first || names_key || after_separator) header_at = i;
    break;
  }
  // Read as a plain list, a line at a time.
  std::vector<Entry> plain;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (header_at && i <= *header_at) continue;
    plain.push_back({lines[i].number, lines[i].text, {}});
  }
  std::optional<Entry> header;
  if (header_at) header = Entry{lines[*header_at].number, lines[*header_at].text, {}};
  std::array<std::uint64_t, 2> least = wanted(plain, named, header, variant);
  // Read as CSV under the header, with each delimiter it may have.
  if (header_at) {
    const std::string_view under = input.substr(lines[*header_at].next);
    for (const char delimiter : {',', ';', '\t'}) {
      const std::vector<Entry> header_cells = own_records(header->text, 0, delimiter);
      const Entry as_csv{header->number, header->text, header_cells.at(0).cells};
      const std::vector<Entry> records =
          own_records(under, lines[*header_at].number + 1, delimiter);
      const std::array<std::uint64_t, 2> got = wanted(records, named, as_csv, variant);
      for (std::size_t v = 0; v < 2; ++v) least[v] = std::min(least[v], got[v]);
    }
  }
  for (std::size_t v = 0; v < 2; ++v) {
    if (rows[v] < least[v]) {
      return std::to_string(least[v]) + " lines to answer with variant " + std::to_string(v + 1) +
             ", and " + std::to_string(rows[v]) + " rows";
    }
  }
  return {};
}

}  // namespace delartal::test
