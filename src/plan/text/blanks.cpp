#include "plan/text/blanks.hpp"

namespace delartal::plan {

// A loop over the ends alone: every line of a list passes here, some of them
// several times.
std::string_view trim_blanks(std::string_view text) {
  std::size_t first = 0;
  std::size_t end = text.size();
  while (first < end && is_blank(text[first])) ++first;
  while (end > first && is_blank(text[end - 1])) --end;
  return text.substr(first, end - first);
}

}  // namespace delartal::plan
