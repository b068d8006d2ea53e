/*
 * Parses a restricted JSON text into a Json tree with a recursive-descent Reader that moves a
 * single cursor through one string_view. read picks by the first non-blank character among
 * strings, arrays, objects, the three literals and whole numbers, and recurses with a depth count
 * for nested values. document also requires that only blanks follow the top value. Any failure
 * anywhere yields nullopt for the whole text. Json::operator[] searches members linearly and
 * returns one shared null for a missing name, so lookups can be chained without checks.
 */
#include "web/json_reading.hpp"

namespace delartal::web {
namespace {

// Any value, scalar or not, deeper than this is refused, the top value being depth 0: nine nested
// arrays holding a number fail, since the number sits at depth 9.
constexpr int deepest = 8;

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<Json> document() {
    std::optional<Json> value = read(0);
    skip_blanks();
    // Trailing non-blank text, as in "1 2", makes the whole document unreadable.
    if (at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void skip_blanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }

  // Skips blanks first, so it serves for every punctuation mark. After a mismatch the cursor rests
  // past the blanks, and each caller then either fails or skips blanks again.
  bool take(char c) {
    skip_blanks();
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  // Matches at the cursor without skipping blanks. substr clamps at the end, so a truncated "tru"
  // simply fails to match.
  bool word(std::string_view expected) {
    if (text_.substr(at_, expected.size()) != expected) return false;
    at_ += expected.size();
    return true;
  }

  // Four hex digits, a UTF-16 unit.
  std::optional<std::uint32_t> unit() {
    if (at_ + 4 > text_.size()) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return std::nullopt;
      // Hex digits accumulate from the left: "00e9" gives 0xE9.
      value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
  }

  // Writes one code point as 1 to 4 bytes by its range. For example, 0xE9 becomes 0xC3 0xA9.
  static void append_utf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // After the opening quote; a lone surrogate becomes U+FFFD.
  std::optional<std::string> string() {
    std::string out;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return out;
      // Raw control characters below 0x20 are refused, as JSON requires them escaped.
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return std::nullopt;
      const char escape = text_[at_++];
      // The two views are parallel: the escape letter's index in simple picks its character in
      // meant, so 'n' at index 5 gives a newline.
      const std::string_view simple = "\"\\/bfnrt";
      const std::string_view meant = "\"\\/\b\f\n\r\t";
      if (const std::size_t which = simple.find(escape); which != std::string_view::npos) {
        out += meant[which];
      } else if (escape == 'u') {
        std::optional<std::uint32_t> code = unit();
        if (!code) return std::nullopt;
        if (*code >= 0xD800 && *code < 0xDC00 && word("\\u")) {
          const std::optional<std::uint32_t> low = unit();
          if (!low) return std::nullopt;
          code = *low >= 0xDC00 && *low < 0xE000
                     ? 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00)
                     : 0xFFFD;
        } else if (*code >= 0xD800 && *code < 0xE000) {
          code = 0xFFFD;
        }
        append_utf8(out, *code);
      } else {
        return std::nullopt;
      }
    }
    // The text ended before the closing quote.
    return std::nullopt;
  }

  std::optional<Json> read(int depth) {
    if (depth > deepest) return std::nullopt;
    skip_blanks();
    if (at_ >= text_.size()) return std::nullopt;
    Json value;
    const char c = text_[at_];
    if (c == '"') {
      ++at_;
      std::optional<std::string> text = string();
      if (!text) return std::nullopt;
      value.kind = Json::Kind::text;
      value.text = std::move(*text);
    } else if (c == '[' || c == '{') {
      ++at_;
      const bool object = c == '{';
      value.kind = object ? Json::Kind::object : Json::Kind::array;
      // An empty container returns at once. Otherwise the loop requires an item after each comma,
      // so "[1,]" fails when read meets the bracket.
      if (take(object ? '}' : ']')) return value;
      do {
        std::string name;
        if (object) {
          // Member names must be strings. Duplicate names are all kept in order, and operator[]
          // finds the first.
          if (!take('"')) return std::nullopt;
          std::optional<std::string> read_name = string();
          if (!read_name || !take(':')) return std::nullopt;
          name = std::move(*read_name);
        }
        std::optional<Json> item = read(depth + 1);
        if (!item) return std::nullopt;
        if (object) {
          value.members.emplace_back(std::move(name), std::move(*item));
        } else {
          value.items.push_back(std::move(*item));
        }
      } while (take(','));
      if (!take(object ? '}' : ']')) return std::nullopt;
    } else if (word("true")) {
      value.kind = Json::Kind::boolean;
      // true is stored as 1; false keeps the default 0.
      value.number = 1;
    } else if (word("false")) {
      value.kind = Json::Kind::boolean;
    } else if (word("null")) {
      value.kind = Json::Kind::null;
    } else {
      const bool negative = c == '-';
      if (negative) ++at_;
      const std::size_t digits = at_;
      // Reads an optional minus and at most 15 digits, so the value stays within int64. A fraction
      // such as "1.5", or a 16th digit, is left unread and then fails the enclosing comma or
      // bracket check, or the end check in document.
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9' && at_ - digits < 15) {
        value.number = value.number * 10 + (text_[at_++] - '0');
      }
      // No digit at all, as with "-" alone or any other character, is not a value.
      if (at_ == digits) return std::nullopt;
      value.kind = Json::Kind::number;
      if (negative) value.number = -value.number;
    }
    return value;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// A default Json, so its items and members are empty and loops over a missing member do nothing.
const Json none{};

}  // namespace

const Json& Json::operator[](std::string_view name) const {
  for (const auto& [member, value] : members) {
    if (member == name) return value;
  }
  return none;
}

// Each call uses a fresh Reader, so calls share no state.
std::optional<Json> read_json(std::string_view text) {
  return Reader(text).document();
}

}  // namespace delartal::web
