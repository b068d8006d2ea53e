#include "plan/run/messages.hpp"

#include "plan/text/prose.hpp"
#include "plan/text/utf8.hpp"

namespace delartal::plan {
namespace {

constexpr std::string_view message_start = "delartal-plan: ";

// What the program's options do where a text was meant for the other
// direction.
std::string_view hint(MessageKind kind) {
  switch (kind) {
    case MessageKind::board_given:
      return "; lägg till -r";
    case MessageKind::frequency_given:
      return "; ta bort -r";
    case MessageKind::refusal:
    case MessageKind::notice:
      return {};
  }
  return {};
}

}  // namespace

std::string message_lines(const PlanMessage& message) {
  if (message.kind != MessageKind::notice) {
    return std::string(message_start) + message.where + ": " + message.detail +
           std::string(hint(message.kind)) + "\n";
  }
  // A notice runs to lines of its own, each after the program's name.
  std::string lines;
  for (const std::string_view line : wrapped(message.detail, 79 - columns_of(message_start))) {
    lines += std::string(message_start) + std::string(line) + "\n";
  }
  return lines;
}

std::string usage_fault(std::string_view fault) {
  return std::string(message_start) + std::string(fault) +
         "\nSkriv ”delartal-plan --help” för mer information.\n";
}

}  // namespace delartal::plan
