// delartal-plan --help: how to call it, every option, and how it reads
// frequencies, ranges, boards and channel lists, in Swedish, with the
// variants, bands, limits and columns as the core has them.
#pragma once

#include <string>

namespace delartal::plan {

std::string help_text();

}  // namespace delartal::plan
