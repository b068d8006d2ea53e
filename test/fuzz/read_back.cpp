/*
 * Reads the plan's output back without the program's own code, so that a check can compare what
 * was written against what was meant. The text is split on a separator, cut into CSV records at
 * newlines outside quotes, and each record is split into RFC 4180 fields. A JSON Lines object is
 * turned into the same strings the CSV cells would hold. Any departure from the expected shape
 * gives an empty optional rather than a partial result.
 */
#include "fuzz/read_back.hpp"

#include <string>

namespace delartal::test {

// A trailing separator leaves an empty last piece, and empty text gives one empty piece: "a,b,"
// gives "a", "b", "".
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end = text.find(separator); end != std::string_view::npos;
       end = text.find(separator, start)) {
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

std::vector<std::string> csv_records(std::string_view text) {
  // Starts with one empty record, so text without a newline is one record, and a final newline
  // leaves an empty record at the end.
  std::vector<std::string> records(1);
  bool quoted = false;
  for (const char c : text) {
    // A doubled quote toggles twice, so an escaped quote leaves the quoted state as it was.
    if (c == '"') quoted = !quoted;
    if (c == '\n' && !quoted) {
      records.emplace_back();
    } else {
      records.back() += c;
    }
  }
  return records;
}

std::optional<std::vector<std::string>> csv_fields(std::string_view record, char delimiter) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t at = 0; at < record.size(); ++at) {
    const char c = record[at];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (at + 1 < record.size() && record[at + 1] == '"') {
        fields.back() += '"';
        ++at;
      } else {
        quoted = false;
      }
    } else if (c == '"' && fields.back().empty()) {
      quoted = true;
    } else if (c == delimiter) {
      fields.emplace_back();
    } else if (c == '"') {
      return std::nullopt;
    } else {
      fields.back() += c;
    }
  }
  // A quote still open at the end of the record is refused.
  if (quoted) return std::nullopt;
  return fields;
}

std::optional<std::vector<std::string>> json_fields(std::string_view line, std::string_view names) {
  std::size_t at = 0;
  const auto take = [&](char c) {
    if (at >= line.size() || line[at] != c) return false;
    ++at;
    return true;
  };
  const auto string = [&]() -> std::optional<std::string> {
    if (!take('"')) return std::nullopt;
    std::string text;
    while (at < line.size() && line[at] != '"') {
      if (line[at] != '\\') {
        text += line[at++];
        continue;
      }
      if (++at >= line.size()) return std::nullopt;
      const char escaped = line[at++];
      if (escaped == 'u') {
        if (at + 4 > line.size()) return std::nullopt;
        const unsigned code =
            static_cast<unsigned>(std::stoul(std::string(line.substr(at, 4)), nullptr, 16));
        at += 4;
        if (code < 0x80) {
          text += static_cast<char>(code);
        } else if (code < 0xA0) {  // a C1 control, in UTF-8
          text += static_cast<char>(0xC2);
          text += static_cast<char>(code);
        } else if (code == 0xFFFD) {
          text += "\xEF\xBF\xBD";
        } else {
          return std::nullopt;  // the program escapes nothing else
        }
      } else if (escaped == '"' || escaped == '\\') {
        text += escaped;
      } else if (escaped == 'n' || escaped == 'r' || escaped == 't') {
        text += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : '\t';
      } else {
        return std::nullopt;
      }
    }
    if (!take('"')) return std::nullopt;
    return text;
  };
  std::vector<std::string> fields;
  std::string seen;
  if (!take('{')) return std::nullopt;
  do {
    const std::optional<std::string> name = string();
    if (!name || !take(':')) return std::nullopt;
    // Names are joined with commas, e.g. "a","b" gives "a,b", so the order and the set must match
    // names exactly.
    seen += (seen.empty() ? "" : ",") + *name;
    if (line.compare(at, 4, "true") == 0 || line.compare(at, 5, "false") == 0) {
      fields.emplace_back(line[at] == 't' ? "ja" : "nej");
      at += line[at] == 't' ? 4 : 5;
    } else if (at < line.size() && line[at] == '"') {
      const std::optional<std::string> value = string();
      if (!value) return std::nullopt;
      fields.push_back(*value);
    } else {
      // Only a bare run of digits is taken, with no sign or fraction. A number that ends the line
      // leaves no room for the closing brace.
      const std::size_t end = line.find_first_not_of("0123456789", at);
      if (end == at || end == std::string_view::npos) return std::nullopt;
      fields.emplace_back(line.substr(at, end - at));
      at = end;
    }
  } while (take(','));
  // Text after the closing brace is refused.
  if (!take('}') || at != line.size() || seen != names) return std::nullopt;
  return fields;
}

}  // namespace delartal::test
