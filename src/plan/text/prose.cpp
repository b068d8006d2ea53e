/*
 * Builds sentences from parts; wrapped grows each line word by word and measures it in UTF-8
 * columns.
 */
#include "plan/text/prose.hpp"

#include <algorithm>

#include "plan/text/utf8.hpp"

namespace delartal::plan {

std::vector<std::string_view> wrapped(std::string_view paragraph, std::size_t width) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  std::size_t end = 0;  // of the line so far, at a word's end
  while (end < paragraph.size()) {
    const std::size_t word_end = std::min(paragraph.find(' ', end + 1), paragraph.size());
    // A line's first word goes on whatever its width, so an overlong word stands alone; "ab cd ef"
    // at width 5 gives "ab cd" and "ef".
    const bool first_word = end == start;
    if (!first_word && columns_of(paragraph.substr(start, word_end - start)) > width) {
      lines.push_back(paragraph.substr(start, end - start));
      start = end + 1;
      end = start;
      continue;
    }
    end = word_end;
  }
  if (start < paragraph.size()) lines.push_back(paragraph.substr(start));
  return lines;
}

}  // namespace delartal::plan
