/*
 * Turns each line or record read into UTF-8, and words the Swedish messages that name a line, such
 * as "rad 2", and that say why it is too long.
 */
#include "plan/lists/list_input.hpp"

#include "plan/text/blanks.hpp"
#include "plan/text/printable.hpp"

namespace delartal::plan {

void ListInput::as_utf8(std::string& piece, std::uint64_t line, bool cut) {
  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  // Only a mark at the piece's start is dropped. Because pieces are lines or records, one left
  // inside two joined files goes too.
  if (piece.compare(0, byte_order_mark.size(), byte_order_mark) == 0) {
    piece.erase(0, byte_order_mark.size());
  }
  text.make_utf8(piece, line, cut);
}

std::string line_name(std::uint64_t line) {
  return "rad " + std::to_string(line);
}

std::string too_long_where(std::uint64_t line, std::string_view text) {
  return line_name(line) + ": " + quoted(std::string(line_start(trim_blanks(text))) + "…");
}

std::string too_long_why(std::size_t limit) {
  return "längre än " + std::to_string(limit) + " byte";
}

}  // namespace delartal::plan
