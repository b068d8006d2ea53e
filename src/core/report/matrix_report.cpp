/*
 * Turns a frequency and an offset variant into a divider, keeps it only within 0..9999, and splits
 * it into four decimal digits. Each digit becomes a four-mark pattern, and the patterns are set in
 * a row over the label row. The report text wraps those rows with the frequency and divider.
 * printN chains divider_for and print_report, so nothing is written unless a divider exists.
 */
#include "core/report/matrix_report.hpp"

#include <cstring>

#include "core/exact/exact_arith.hpp"
#include "core/exact/format_fixed.hpp"
#include "core/radio/matrix_lines.hpp"
#include "core/radio/variant.hpp"

namespace delartal {

void i2bcd(std::int32_t num, Pattern& str) {
  static constexpr const char* patterns[10] = {
      "x x x x", "x x x V", "x x V x", "x x V V", "x V x x",
      "x V x V", "x V V x", "x V V V", "V x x x", "V x x V",
  };
  if (num < 0 || num > 9) return;
  // The eight bytes are the seven pattern characters and the literal's terminating NUL. The
  // Pattern's last two bytes are left as they were, and digit_patterns zero-initialises them.
  std::memcpy(str.data(), patterns[num], 8);
}

std::int32_t round_off(float a) {
  return nearest_half_up(a);
}

std::optional<std::int32_t> calculated_divider(float f, std::int32_t ver) {
  const Variant* variant = variant_numbered(ver);
  if (!variant) return std::nullopt;
  const std::optional<float> a = halved_less_offset(f, variant->offset);
  // An empty result from the halving step passes straight through as no divider.
  if (!a) return std::nullopt;
  return round_off(per_step(*a));
}

std::optional<std::int32_t> divider_for(float f, std::int32_t ver) {
  const std::optional<std::int32_t> n = calculated_divider(f, ver);
  // calculated_divider can give negative values or values above 9999. These have no four-digit
  // pattern, so they are refused here rather than drawn.
  if (!n || *n < 0 || *n > largest_divider) return std::nullopt;
  return n;
}

std::array<Pattern, 4> digit_patterns(std::int32_t n) {
  // For n = 448 this gives thousands 0, hundreds 4, tens 4 and ones 8. The patterns are then "x x
  // x x", "x V x x", "x V x x" and "V x x x".
  const std::int32_t thousend = n / 1000;
  const std::int32_t hundred = (n - 1000 * thousend) / 100;
  const std::int32_t ten = (n - 1000 * thousend - 100 * hundred) / 10;
  const std::int32_t one = n - 1000 * thousend - 100 * hundred - 10 * ten;
  std::array<Pattern, 4> bcd{};
  i2bcd(thousend, bcd[0]);
  i2bcd(hundred, bcd[1]);
  i2bcd(ten, bcd[2]);
  i2bcd(one, bcd[3]);
  return bcd;
}

bool printN(TextSink& out, float f, std::int32_t ver) {
  const std::optional<std::int32_t> n = divider_for(f, ver);
  if (!n) return false;
  print_report(out, f, *n);
  return true;
}

TextBuffer<96> pattern_rows(std::int32_t n, std::string_view indent) {
  const std::array<Pattern, 4> bcd = digit_patterns(n);
  TextBuffer<96> rows;
  rows.append(indent);
  rows.append(bcd[0].data());
  rows.append("  ");
  rows.append(bcd[1].data());
  rows.append("  ");
  rows.append(bcd[2].data());
  rows.append("  ");
  rows.append(bcd[3].data());
  rows.append("\n");
  rows.append(indent);
  rows.append(label_row);
  return rows;
}

TextBuffer<256> report_body(float f, std::int32_t n) {
  TextBuffer<256> body;
  body.append(" Frekvensen ");
  body.append(four_decimals(f).view());
  body.append(" ger delartalet ");
  // n lies in 0..9999 by this function's precondition, so the unsigned cast keeps its value.
  body.append_decimal(static_cast<std::uint64_t>(n));
  body.append("\n\n  Dioder i matrisen\n\n");
  body.append(pattern_rows(n, "  ").view());
  body.append("\n");
  return body;
}

// The body framed as the dialogue has it: three line ends after the answer,
// and an empty line before the closing prompt.
void print_report(TextSink& out, float f, std::int32_t n) {
  // The buffer has room for the body's 256 bytes plus the four line ends added around it, so the
  // framed report goes out in a single write.
  TextBuffer<264> report;
  report.append("\n\n\n");
  report.append(report_body(f, n).view());
  report.append("\n");
  out.write(report.view());
}

}  // namespace delartal
