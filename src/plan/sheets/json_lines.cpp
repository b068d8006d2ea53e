/*
 * Writes JSON Lines, one object per row. append_json_string turns any bytes into a valid JSON
 * string. object pairs names with fields by index, writing numbers and flags bare or as null and
 * quoting text and decimals. json_row and row_object put the fixed fields first, then the optional
 * near text, then the list's other cells with their names.
 */
#include "plan/sheets/json_lines.hpp"

#include "plan/sheets/row_fields.hpp"
#include "plan/text/utf8.hpp"

namespace delartal::plan {
namespace {

// Bytes that stand in a JSON string as they are: printable ASCII but for the
// quote and the backslash, most of any text, taken a run at a time.
bool plain(unsigned char c) {
  // For example, 'A' (0x41) and '~' (0x7E) are plain. 0x7F, 0x1B and any byte of 0x80 or more are
  // not.
  return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
}

// A control character as JSON escapes it: "\u001b".
void append_escaped(std::string& out, unsigned code) {
  static constexpr char hex[] = "0123456789abcdef";
  out += "\\u00";
  out += hex[code >> 4];
  out += hex[code & 0xFU];
}

}  // namespace

// Copies each run of plain bytes in one append, then handles one other character. Each such
// character is escaped, copied whole as `length` bytes, or replaced by U+FFFD. When utf8_length
// gives 0, exactly one byte is consumed, so the loop always advances.
void append_json_string(std::string& out, std::string_view text) {
  out += '"';
  while (!text.empty()) {
    std::size_t run = 0;
    while (run < text.size() && plain(static_cast<unsigned char>(text[run]))) ++run;
    out.append(text.substr(0, run));
    text.remove_prefix(run);
    if (text.empty()) break;
    const auto c = static_cast<unsigned char>(text[0]);
    const std::size_t length = utf8_length(text);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n' || c == '\r' || c == '\t') {
      out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      append_escaped(out, c);
    } else if (c == 0xC2 && length == 2 && static_cast<unsigned char>(text[1]) < 0xA0) {
      append_escaped(out, static_cast<unsigned char>(text[1]));  // C1, U+0080 to U+009F
    } else if (length == 0) {
      // The UTF-8 bytes of U+FFFD, written in place of the single byte that starts no valid
      // character.
      out += "\xEF\xBF\xBD";
    } else {
      out += text.substr(0, length);
    }
    text.remove_prefix(length == 0 ? 1 : length);
  }
  out += '"';
}

// Reserves room for the two quotes. Escapes can still make the result longer.
std::string json_string(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  append_json_string(out, text);
  return out;
}

namespace {

// Reads names[i] for each field, so `names` needs at least as many entries as `fields`. A number's
// value is written verbatim and must already be JSON number text. A flag is true only when its
// value equals fits_yes, and an empty one is null.
template <typename Names, typename Fields>
std::string object(const Names& names, const Fields& fields) {
  std::string line = "{";
  line.reserve(320);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    append_json_string(line, names[i]);
    line += ':';
    switch (fields[i].kind) {
      case FieldKind::number:
        line += fields[i].value.empty() ? "null" : fields[i].value;
        break;
      case FieldKind::flag:
        line += fields[i].value.empty() ? "null" : fields[i].value == fits_yes ? "true" : "false";
        break;
      case FieldKind::text:
      case FieldKind::decimal:
        append_json_string(line, fields[i].value);
        break;
    }
  }
  line += "}\n";
  return line;
}

}  // namespace

std::string json_object(const std::vector<std::string_view>& names,
                        const std::vector<Field>& fields) {
  return object(names, fields);
}

namespace {

template <typename Row, typename Fields>
std::string row_object(const Row& row, const Fields& fields,
                       const std::vector<std::string>& other_names) {
  // With no other cells, the fixed field names serve as the names directly. Otherwise both the
  // names and the fields are extended by the other columns in the same order.
  if (!row.others) return object(fields, fields_of(row));
  std::vector<std::string_view> names(fields.begin(), fields.end());
  names.insert(names.end(), other_names.begin(), other_names.end());
  return object(names, with_other_cells(fields_of(row), *row.others));
}

}  // namespace

std::string json_row(const ForwardRow& row, const std::vector<std::string>& other_names) {
  return row_object(row, forward_fields, other_names);
}

std::string json_row(const ReverseRow& row, const std::vector<std::string>& other_names,
                     bool near) {
  // With `near`, near_field and near_text(row) go straight after the reverse fields. The other
  // cells follow, all as text, so their names still line up with their values.
  if (!near) return row_object(row, reverse_fields, other_names);
  std::vector<std::string_view> names(reverse_fields.begin(), reverse_fields.end());
  names.push_back(near_field);
  std::vector<Field> fields = with_other_cells(fields_of(row), {});
  fields.push_back({FieldKind::text, near_text(row)});
  if (row.others) {
    names.insert(names.end(), other_names.begin(), other_names.end());
    for (const std::string_view cell : *row.others)
      fields.push_back({FieldKind::text, std::string(cell)});
  }
  return object(names, fields);
}

}  // namespace delartal::plan
