// A list on standard input read apart from the program, to the fewest rows
// each variant must get from it: the plan fuzzer's rule that nothing in a
// list is lost in silence.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace delartal::test {

// A line of a list, and the number it has: LF, CR LF and a lone CR each end
// one.
struct OwnLine {
  std::uint64_t number;
  std::string text;
  std::size_t next;  // where the line after it starts in the list
};

std::vector<OwnLine> own_lines(std::string_view text);

// Every line of a plain list, and every record under a CSV header, gives its
// rows for each variant it is answered for, or a message that names its
// line ("rad N:"), or gives nothing by its looks. `rows` are the rows the
// run wrote for variants 1 and 2, `variant` the one the options keep to, or
// 0. Returns what went missing, or nothing.
//
// Where the reading is in doubt (which line is a header, which delimiter
// splits the records, which column holds a row's variant), each way it may
// go is counted and the least of them taken, so that the rule asks for no
// row the program need not give.
std::string unaccounted(std::string_view input, const std::vector<std::string>& messages,
                        const std::array<std::uint64_t, 2>& rows, int variant);

}  // namespace delartal::test
