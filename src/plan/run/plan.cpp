#include "plan/run/plan.hpp"

#include <string>

#include "plan/answers/answer_plan.hpp"
#include "plan/run/help_text.hpp"
#include "plan/run/messages.hpp"
#include "plan/run/options.hpp"
#include "plan/sheets/sheet.hpp"
#include "plan/terms/decimal_range.hpp"
#include "plan/text/printable.hpp"

#ifndef DELARTAL_VERSION
#error "DELARTAL_VERSION must name the version"
#endif

namespace delartal::plan {
namespace {

// The messages on standard error, as they come.
class ProgramMessages final : public MessageSink {
 public:
  explicit ProgramMessages(TextSink& err) : err_(err) {}
  void message(const PlanMessage& message) override { err_.write(message_lines(message)); }

 private:
  TextSink& err_;
};

int usage_error(TextSink& err, std::string_view fault) {
  err.write(usage_fault(fault));
  return 2;
}

}  // namespace

int run_plan(const std::vector<std::string_view>& arguments, ByteSource& in, TextSink& out,
             TextSink& err) {
  const ParsedOptions parsed = parse_options(arguments);
  if (!parsed.fault.empty()) return usage_error(err, parsed.fault);
  Options options = parsed.options;
  options.style.controls_shown = options.style.format == Format::csv && out.is_terminal();
  if (options.help) {
    out.write(help_text());
    return 0;
  }
  if (options.version) {
    out.write("delartal-plan (delartal) " DELARTAL_VERSION "\n");
    return 0;
  }
  // Every range is checked before anything is written.
  if (options.style.direction == Direction::forward) {
    for (const std::string_view operand : options.operands) {
      std::string fault;
      if (looks_like_range(operand) && !read_range(operand, fault)) {
        return usage_error(err, quoted(operand) + ": " + fault);
      }
    }
  }

  PlanRequest request;
  request.direction = options.style.direction;
  request.variant = options.variant;
  request.items = options.operands;
  request.list = &in;
  ProgramMessages messages(err);
  SheetRows rows(options.style, out, messages);
  if (options.style.format == Format::csv) out.write_line_ends_as_given();
  out.write(sheet_start(options.style));
  const PlanSummary summary = answer_plan(request, rows);
  out.write(sheet_end(options.style));
  out.flush();
  return summary.refused ? 1 : 0;
}

}  // namespace delartal::plan
