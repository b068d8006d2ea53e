// A plan's values as the page takes them, in JSON: the rows as
// `delartal-plan -f json` writes them, and the first messages in the page's
// words with a count of the rest, whatever a link or a file holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plan/answers/results.hpp"
#include "plan/sheets/json_lines.hpp"

namespace delartal::web {

// The most a page call makes: the rows of the whole band of both variants
// (19,984 rows for 140.4:265.3875), the cards it prints, and the messages a
// page lists. Past them the rest is counted, so that every call's work and
// memory grow with its input's length alone.
constexpr std::uint64_t page_rows = 20'000;
constexpr std::uint64_t page_cards = 2'000;
constexpr std::uint64_t page_messages = 200;

// A message as the page shows it: where and why, without the program's name,
// and pointing to the page's views where the program points to its options.
std::string page_message(const plan::PlanMessage& message);

// Gathers a plan's rows, as JSON objects, and its messages.
class PageResults final : public plan::PlanResults {
 public:
  // With `notices`, each forward row's channel notice is kept beside it.
  // With `near`, each board's row says how it differs from the board given.
  explicit PageResults(bool notices = false, bool near = false) : notices_(notices), near_(near) {}
  void columns(const std::vector<std::string>&) override {}
  void row(const plan::ForwardRow& row) override;
  void row(const plan::ReverseRow& row) override;
  void message(const plan::PlanMessage& message) override;

  // The result object up to its closing brace: "status", "rader",
  // "antal", "meddelanden", "fler_meddelanden", "avvisade", and "obs" where
  // notices were kept. `counted` says whether "antal" counts the rows.
  std::string object(const plan::PlanSummary& summary, bool counted = true) const;

 private:
  bool notices_;
  bool near_;
  std::string rows_;
  std::vector<std::string> notices_of_rows_;
  std::vector<std::string> messages_;
};

// A JSON array of texts.
template <typename Texts>
std::string json_strings(const Texts& texts) {
  std::string list = "[";
  for (const std::string_view text : texts) {
    if (list.size() > 1) list += ',';
    plan::append_json_string(list, text);
  }
  return list + "]";
}

}  // namespace delartal::web
