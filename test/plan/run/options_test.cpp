/*
 * Tests command-line parsing: long, short, bundled and prefix-shortened options, operand order,
 * and the exact fault text for each refused input. parse wraps parse_options so each case can pass
 * a brace list.
 */
#include "plan/run/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace delartal::plan {
namespace {

ParsedOptions parse(std::vector<std::string_view> arguments) {
  return parse_options(arguments);
}

// Each set of arguments spells the same four settings differently, and all of them must give
// identical options with no fault.
TEST(Options, TakesLongShortBundledAndShortenedForms) {
  for (const auto& arguments : std::vector<std::vector<std::string_view>>{
           {"-r", "-v", "2", "-f", "csv", "-d", ";"},
           {"-rv2", "-fcsv", "-d;"},
           {"--reverse", "--variant=2", "--format", "csv", "--delimiter=;"},
           {"--rev", "--var", "2", "--form=csv", "--del", ";"},
       }) {
    const ParsedOptions parsed = parse(arguments);
    EXPECT_EQ(parsed.fault, "");
    EXPECT_EQ(parsed.options.style.direction, Direction::reverse);
    EXPECT_EQ(parsed.options.variant, 2);
    EXPECT_EQ(parsed.options.style.format, Format::csv);
    EXPECT_EQ(parsed.options.style.delimiter, ';');
  }
  // "--dec" is a unique prefix of the decimal-comma option, and it takes effect only together with
  // CSV.
  EXPECT_TRUE(parse({"--dec", "-fcsv"}).options.style.decimal_comma);
  // A tab is accepted as the delimiter, unlike the other control characters refused below.
  EXPECT_EQ(parse({"-fcsv", "-d", "\t"}).options.style.delimiter, '\t');
}

TEST(Options, KeepsOperandsInOrderAndAllAfterDoubleDash) {
  // "-v1" bundles the value into the flag. After "--" every argument, including "-r" and "-", is
  // an operand, so the direction stays forward.
  const ParsedOptions parsed = parse({"146", "-v1", "145:146", "--", "-146", "-r", "-"});
  EXPECT_EQ(parsed.fault, "");
  EXPECT_EQ(parsed.options.operands,
            (std::vector<std::string_view>{"146", "145:146", "-146", "-r", "-"}));
  EXPECT_EQ(parsed.options.style.direction, Direction::forward);
}

TEST(Options, RefusesWhatItCannotUse) {
  // The same fault text is expected for every refused delimiter: more than one character, a quote,
  // CR, LF, a two-byte UTF-8 letter, ESC and DEL.
  const char* const refused_delimiter =
      "avgränsaren är ett skrivbart ASCII-tecken eller TAB, inte \"";
  const struct {
    std::vector<std::string_view> arguments;
    const char* fault;
  } cases[] = {
      {{"-x"}, "okänd flagga ”-x”"},
      {{"--colour"}, "okänd flagga ”--colour”"},
      {{"--v"}, "flaggan ”--v” kan betyda flera"},
      {{"-v", "3"}, "varianten är 1 eller 2, inte ”3”"},
      {{"-v"}, "flaggan ”-v” behöver ett värde"},
      {{"--format"}, "flaggan ”--format” behöver ett värde"},
      {{"--format=xml"}, "formatet är text, csv, json eller html, inte ”xml”"},
      {{"--reverse=yes"}, "flaggan ”--reverse” tar inget värde"},
      {{"-fcsv", "-d", ";;"}, refused_delimiter},
      {{"-fcsv", "-d", "\""}, refused_delimiter},
      {{"-fcsv", "-d", "\r"}, refused_delimiter},
      {{"-fcsv", "--delimiter=\n"}, refused_delimiter},
      {{"-fcsv", "-d", "\xC3\xA4"}, refused_delimiter},
      {{"-fcsv", "-d", "\x1B"}, refused_delimiter},
      {{"-fcsv", "-d", "\x7F"}, refused_delimiter},
      // What only CSV takes, in whichever order the options come.
      {{"-d", ";"}, "-d gäller bara -f csv"},
      {{"-d;", "-fhtml"}, "-d gäller bara -f csv"},
      {{"--decimal-comma", "146"}, "--decimal-comma gäller bara -f csv"},
      {{"--de"}, "flaggan ”--de” kan betyda flera"},
      {{"-,"}, "okänd flagga ”-,”"},
  };
  // Only the fault text is compared. Faults about options that need CSV must appear even when -f
  // comes later or never comes.
  for (const auto& c : cases) EXPECT_EQ(parse(c.arguments).fault, c.fault);
}

}  // namespace
}  // namespace delartal::plan
