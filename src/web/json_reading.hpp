// The page's JSON, read: the radio it keeps on the device reaches the core
// as the JSON the page has it in. Strings, whole numbers, arrays and
// objects, to a depth of eight; anything else, or anything after the value,
// reads as nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace delartal::web {

struct Json {
  enum class Kind { null, boolean, number, text, array, object };
  Kind kind = Kind::null;
  std::int64_t number = 0;  // a whole number, or true as 1
  std::string text;
  std::vector<Json> items;
  std::vector<std::pair<std::string, Json>> members;

  // The member by its name, or null.
  const Json& operator[](std::string_view name) const;
};

std::optional<Json> read_json(std::string_view text);

}  // namespace delartal::web
