// The JSON Lines format, for scripts and jq: one object a row, with the CSV's
// field names and values. Decimal numbers stay strings, so that nothing is
// rounded again on the way; the divider and the variant are numbers, and
// i_matrisen is true or false.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plan/answers/rows.hpp"
#include "plan/sheets/row_fields.hpp"

namespace delartal::plan {

// A JSON string. Every control character, C1 and DEL too, is escaped, so
// that no line holds one raw; a byte that is no part of a UTF-8 character,
// as in a name typed in another encoding, becomes U+FFFD, so that every line
// stays JSON.
std::string json_string(std::string_view text);

// The same, appended to `out`, for a text too large to copy twice.
void append_json_string(std::string& out, std::string_view text);

// One object of these names and fields, and its line end; a number or a
// flag that is empty is null.
std::string json_object(const std::vector<std::string_view>& names,
                        const std::vector<Field>& fields);

// A row, with the list's other cells after its fields, named as
// `other_names` names them, where it carries them.
std::string json_row(const ForwardRow& row, const std::vector<std::string>& other_names = {});
// With `near`, how a row differs from the board given (near_field) before
// the other cells.
std::string json_row(const ReverseRow& row, const std::vector<std::string>& other_names = {},
                     bool near = false);

}  // namespace delartal::plan
