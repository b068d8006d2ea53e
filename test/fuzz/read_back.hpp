// The plan's output read back apart from the program: its lines, its CSV
// records and fields, and its JSON Lines objects as the CSV's fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace delartal::test {

// The pieces of `text` between the separators, the last one too.
std::vector<std::string> split(std::string_view text, char separator);

// The CSV's records, each with the CR of its end: a quoted field's line
// breaks, which a name read from a CSV list may hold, stay inside it.
std::vector<std::string> csv_records(std::string_view text);

// The fields of one CSV record, RFC 4180: a quoted field may hold the
// delimiter and doubled quotes. Empty when the quoting is broken.
std::optional<std::vector<std::string>> csv_fields(std::string_view record, char delimiter);

// The members of one JSON Lines object as the CSV writes them: numbers as
// their digits, true and false as "ja" and "nej", strings unescaped. Empty
// when the line is no flat object, or its names are not `names`.
std::optional<std::vector<std::string>> json_fields(std::string_view line, std::string_view names);

}  // namespace delartal::test
