/*
 * Turns the argument list into Options in one pass: each argument is an operand, the "--" that
 * ends options, a long option, or a bundle of short ones. Options are looked up in `known` and
 * handed to `apply` by their short name, which sets a field or returns a fault. The first fault
 * stops the pass. Once every argument is read without one, check_format rejects combinations that
 * no single run takes.
 */
#include "plan/run/options.hpp"

#include <array>

#include "plan/text/printable.hpp"

namespace delartal::plan {
namespace {

// takes_value means the value comes after "=" or as the next argument. long_only keeps find_short
// from matching short_name, which for those options is only a key for apply.
struct OptionName {
  char short_name;  // for the long-only ones, only a name of their own here
  std::string_view long_name;
  bool takes_value;
  bool long_only = false;
};

// These private keys must differ from every real short name, since apply switches on the key and a
// clash would make duplicate case labels.
constexpr char decimal_comma = ',';
constexpr char keep_columns = 'k';
constexpr char near = 'n';
constexpr char radio = 'R';

constexpr std::array<OptionName, 10> known = {{
    {'v', "variant", true},
    {'r', "reverse", false},
    {'f', "format", true},
    {'d', "delimiter", true},
    {decimal_comma, "decimal-comma", false, true},
    {keep_columns, "keep-columns", false, true},
    {near, "near", false, true},
    {radio, "radio", true, true},
    {'h', "help", false},
    {'V', "version", false},
}};

// Applies one option with its value; a fault when the value will not do.
std::string apply(char name, std::string_view value, Options& options) {
  // `value` is empty for options that take none.
  switch (name) {
    case 'v':
      if (value == "1" || value == "2") {
        options.variant = value == "1" ? 1 : 2;
        return {};
      }
      return "varianten är 1 eller 2, inte " + quoted(value);
    case 'r':
      options.style.direction = Direction::reverse;
      return {};
    case 'f':
      if (value == "text") {
        options.style.format = Format::text;
      } else if (value == "csv") {
        options.style.format = Format::csv;
      } else if (value == "json") {
        options.style.format = Format::json;
      } else if (value == "html") {
        options.style.format = Format::html;
      } else {
        return "formatet är text, csv, json eller html, inte " + quoted(value);
      }
      return {};
    case 'd': {
      // No control character but TAB: a CSV on a terminal shows its own as
      // such, and a delimiter must stand as it is.
      const bool fits =
          value.size() == 1 && ((value[0] >= ' ' && value[0] < 0x7F) || value[0] == '\t');
      if (!fits || value[0] == '"')
        return "avgränsaren är ett skrivbart ASCII-tecken eller TAB, inte \"";
      options.style.delimiter = value[0];
      // Recorded so that check_format can refuse -d outside CSV even when the value given equals
      // the default delimiter.
      options.delimiter_given = true;
      return {};
    }
    case decimal_comma:
      options.style.decimal_comma = true;
      return {};
    case keep_columns:
      options.keep_columns = true;
      return {};
    case near:
      options.near = true;
      // Both are set: options.near reaches the request, and style.near makes the CSV reverse
      // header and rows add the near column.
      options.style.near = true;
      return {};
    case radio:
      // Catches "--radio=", whose value is empty; a file must be named, or "-" given for standard
      // input.
      if (value.empty()) return "--radio behöver en fil, eller - för standard in";
      options.radio = value;
      return {};
    case 'h':
      options.help = true;
      return {};
    case 'V':
      options.version = true;
      return {};
  }
  return {};  // every name in `known` has its case above
}

// The option a long name stands for, whole or shortened; empty with a fault
// for an unknown or ambiguous one.
const OptionName* find_long(std::string_view name, std::string& fault) {
  // An exact name wins at once, even when it is also the start of another name. Otherwise a second
  // prefix match makes the name ambiguous. "--rev" finds only reverse, while "--v" matches both
  // variant and version and is refused.
  const OptionName* found = nullptr;
  for (const OptionName& option : known) {
    if (option.long_name == name) return &option;
    if (option.long_name.substr(0, name.size()) != name) continue;
    if (found != nullptr) {
      fault = "flaggan " + quoted("--" + std::string(name)) + " kan betyda flera";
      return nullptr;
    }
    found = &option;
  }
  if (found == nullptr) fault = "okänd flagga " + quoted("--" + std::string(name));
  return found;
}

// Long-only entries are skipped, so "-k" or "-n" is an unknown option rather than --keep-columns
// or --near.
const OptionName* find_short(char name) {
  for (const OptionName& option : known) {
    if (option.short_name == name && !option.long_only) return &option;
  }
  return nullptr;
}

// Options that only one format or one kind of run takes.
std::string check_format(const Options& options) {
  // The first fault found is returned. The CSV-only checks run only when the format is not CSV.
  if (options.near && options.style.direction != Direction::reverse) {
    return "--near gäller bara -r";
  }
  if (options.radio && (options.style.direction == Direction::reverse || options.near)) {
    return "--radio går inte med -r";
  }
  if (options.radio && !options.operands.empty()) {
    return "--radio läser bara sin fil, inte " + quoted(options.operands.front());
  }
  if (options.style.format == Format::csv) return {};
  if (options.delimiter_given) return "-d gäller bara -f csv";
  if (options.style.decimal_comma) return "--decimal-comma gäller bara -f csv";
  return {};
}

}  // namespace

ParsedOptions parse_options(const std::vector<std::string_view>& arguments) {
  ParsedOptions parsed;
  Options& options = parsed.options;
  std::string& fault = parsed.fault;
  bool only_operands = false;
  // The loop stops at the first fault, so later arguments are never applied.
  for (std::size_t i = 0; i < arguments.size() && fault.empty(); ++i) {
    const std::string_view argument = arguments[i];
    // An argument shorter than two bytes, such as "-" or "", is an operand, so a lone "-" reaches
    // the operand list.
    if (only_operands || argument.size() < 2 || argument[0] != '-') {
      options.operands.push_back(argument);
    } else if (argument == "--") {
      only_operands = true;
    } else if (argument[1] == '-') {
      // For "--format=csv", equals is 8, the name is "format" and the value is "csv". Without "=",
      // equals is npos and npos - 2 is so large that substr takes the rest of the argument.
      const std::size_t equals = argument.find('=');
      const std::string_view name = argument.substr(2, equals - 2);
      const OptionName* option = find_long(name, fault);
      if (option == nullptr) break;
      std::string_view value;
      if (equals != std::string_view::npos) {
        if (!option->takes_value) {
          fault = "flaggan ”--" + std::string(option->long_name) + "” tar inget värde";
          break;
        }
        value = argument.substr(equals + 1);
      } else if (option->takes_value) {
        if (i + 1 == arguments.size()) {
          fault = "flaggan ”--" + std::string(option->long_name) + "” behöver ett värde";
          break;
        }
        value = arguments[++i];
      }
      fault = apply(option->short_name, value, options);
    } else {
      // In "-rv1" the r is applied, then v takes the rest, "1", and the bundle ends. In "-v"
      // alone, the value is the next argument.
      for (std::size_t at = 1; at < argument.size() && fault.empty(); ++at) {
        const OptionName* option = find_short(argument[at]);
        if (option == nullptr) {
          // A non-ASCII byte may be one part of a multibyte character, so the whole argument is
          // quoted instead of the lone byte.
          const bool ascii = static_cast<unsigned char>(argument[at]) < 0x80;
          fault = ascii ? "okänd flagga " + quoted("-" + std::string(1, argument[at]))
                        : "okänd flagga i " + quoted(argument);
          break;
        }
        if (!option->takes_value) {
          fault = apply(option->short_name, {}, options);
          continue;
        }
        std::string_view value = argument.substr(at + 1);
        if (value.empty()) {
          if (i + 1 == arguments.size()) {
            fault = "flaggan ”-" + std::string(1, option->short_name) + "” behöver ett värde";
            break;
          }
          value = arguments[++i];
        }
        fault = apply(option->short_name, value, options);
        break;
      }
    }
  }
  // Runs only when every argument was read without a fault, so each run reports exactly one fault.
  if (fault.empty()) fault = check_format(options);
  return parsed;
}

}  // namespace delartal::plan
