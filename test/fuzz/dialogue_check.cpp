/*
 * Runs the dialogue on a fuzz input and checks it against the reference dialogue on the same
 * bytes. It returns a description of the first difference, or an empty string. The checks go in
 * order: a status other than 0 or 1, then a report that does not match the status, then the
 * status, then standard output, then standard error.
 */
#include "fuzz/dialogue_check.hpp"

#include "core/support.hpp"
#include "delartal/dialogue.hpp"
#include "reference/reference_dialogue.hpp"

namespace delartal::test {

std::string dialogue_mismatch(std::string_view input) {
  StringSource source(input);
  RecordingSink out;
  RecordingSink err;
  const int status = run_dialogue(source, out, err);
  const reference::Transcript expected = reference::dialogue(input);

  // A report is recognised by this phrase in the output. Status 0 must come with a report, and
  // status 1 must come without one.
  const bool reported = out.text().find(" ger delartalet ") != std::string::npos;
  if (status != 0 && status != 1) return "exit status " + std::to_string(status);
  if (reported != (status == 0)) {
    return "exit status " + std::to_string(status) + (reported ? " with" : " without") +
           " a report";
  }
  if (status != expected.status) {
    return "exit status " + std::to_string(status) + ", the reference's " +
           std::to_string(expected.status);
  }
  if (out.text() != expected.out) {
    return "standard output:\n" + out.text() + "\nthe reference's:\n" + expected.out;
  }
  if (err.text() != expected.err) {
    return "standard error:\n" + err.text() + "\nthe reference's:\n" + expected.err;
  }
  // An empty string means the two runs agree.
  return {};
}

}  // namespace delartal::test
