// Sentences put together from parts: names listed as a sentence lists them,
// and a paragraph broken into lines of a given width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace delartal::plan {

// "A, B eller C": the names in order, "eller" before the last.
template <typename Names>
std::string listed(const Names& names) {
  std::string text;
  for (std::size_t at = 0; at < names.size(); ++at) {
    if (at > 0) text += at + 1 == names.size() ? " eller " : ", ";
    text += names[at];
  }
  return text;
}

// The paragraph's words in lines of at most `width` characters, a word too
// long for one on a line of its own; UTF-8, a character a column.
std::vector<std::string_view> wrapped(std::string_view paragraph, std::size_t width);

}  // namespace delartal::plan
