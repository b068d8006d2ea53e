// delartal-plan's messages on standard error, from the plan's values: each
// starts with the program's name and says where and why, a hint to the
// option where a text was meant for the other direction, and none wider
// than 79 columns but for the text it quotes.
#pragma once

#include <string>
#include <string_view>

#include "plan/answers/results.hpp"

namespace delartal::plan {

// The message's lines, each with its line end.
std::string message_lines(const PlanMessage& message);

// A usage error, and where to read more.
std::string usage_fault(std::string_view fault);

}  // namespace delartal::plan
