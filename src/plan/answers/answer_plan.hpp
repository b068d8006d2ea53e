// A plan answered: each text of the request, or each line of its list, to
// its rows, refusals and notices, handed over as values as they come.
#pragma once

#include "plan/answers/request.hpp"
#include "plan/answers/results.hpp"

namespace delartal::plan {

// Answers the request into `results`. Its rows and messages past the
// request's limits are counted, not made; the summary counts them all.
PlanSummary answer_plan(const PlanRequest& request, PlanResults& results);

}  // namespace delartal::plan
