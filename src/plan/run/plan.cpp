/*
 * Runs the program: parses the options, then answers help or version, a radio's file, or the
 * operands (or, without them, the lines of `in`) in the chosen format. Messages from the answering
 * code reach standard error through ProgramMessages, one at a time as they come. Range operands
 * are checked before anything is written, so a bad range ends with status 2 and no output.
 */
#include "plan/run/plan.hpp"

#include <cstdio>
#include <string>

#include "plan/answers/answer_plan.hpp"
#include "plan/answers/radio_answers.hpp"
#include "plan/run/help_text.hpp"
#include "plan/run/messages.hpp"
#include "plan/run/options.hpp"
#include "plan/sheets/radio_sheet.hpp"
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
  // Each message is written the moment it is reported, interleaving with the rows in the order
  // they arise.
  void message(const PlanMessage& message) override { err_.write(message_lines(message)); }

 private:
  TextSink& err_;
};

int usage_error(TextSink& err, std::string_view fault) {
  err.write(usage_fault(fault));
  return 2;
}

// A radio's file answered a position a row: from standard input for "-".
int run_radio(const Options& options, ByteSource& in, TextSink& out, TextSink& err) {
  // For "-" no file is opened and `in` is read. `opened` then wraps stdin but is never read, which
  // is why `read` below only consults it when a file was opened.
  std::FILE* file =
      *options.radio == "-" ? nullptr : std::fopen(std::string(*options.radio).c_str(), "rb");
  if (*options.radio != "-" && file == nullptr) {
    err.write("delartal-plan: kan inte läsa " + quoted(*options.radio) + "\n");
    return 2;
  }
  FileSource opened(file != nullptr ? file : stdin);
  RadioRequest request;
  request.file = file != nullptr ? static_cast<ByteSource*>(&opened) : &in;
  request.variant = options.variant;
  ProgramMessages messages(err);
  RadioSheet sheet(options.style, out, messages);
  const PlanSummary summary = answer_radio(request, sheet);
  // The sheet is finished and the output flushed before the file is closed and its read failure
  // reported.
  sheet.finish();
  out.flush();
  const bool read = file == nullptr || !opened.failed();
  if (file != nullptr) std::fclose(file);
  if (!read) {
    err.write("delartal-plan: kunde inte läsa " + quoted(*options.radio) + "\n");
    return 1;
  }
  return summary.refused ? 1 : 0;
}

}  // namespace

int run_plan(const std::vector<std::string_view>& arguments, ByteSource& in, TextSink& out,
             TextSink& err) {
  const ParsedOptions parsed = parse_options(arguments);
  if (!parsed.fault.empty()) return usage_error(err, parsed.fault);
  Options options = parsed.options;
  // Only a CSV written to a terminal gets its controls in the visible form; other formats and
  // redirected output keep the bytes.
  options.style.controls_shown = options.style.format == Format::csv && out.is_terminal();
  if (options.help) {
    out.write(help_text());
    return 0;
  }
  if (options.version) {
    out.write("delartal-plan (delartal) " DELARTAL_VERSION "\n");
    return 0;
  }
  // check_format has already refused --radio with -r, --near or operands, so this branch needs
  // only the file.
  if (options.radio) return run_radio(options, in, out, err);
  // Every range is checked before anything is written.
  if (options.style.direction == Direction::forward) {
    for (const std::string_view operand : options.operands) {
      std::string fault;
      // Only operands that look like ranges are checked here; single frequencies are judged later,
      // one at a time, by answer_plan.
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
  request.keep_columns = options.keep_columns;
  request.near = options.near;
  ProgramMessages messages(err);
  SheetRows rows(options.style, out, messages);
  // Set before the first row, so it applies to the whole CSV.
  if (options.style.format == Format::csv) out.write_line_ends_as_given();
  const PlanSummary summary = answer_plan(request, rows);
  rows.finish();
  out.flush();
  return summary.refused ? 1 : 0;
}

}  // namespace delartal::plan
