// The protocol of CMS (a checker of its "Batch" and similar task types).
//
//   check --judge=cms <input> <correct output> <contestant output>
//
// The outcome goes to the standard output as one line: "1.0" for accepted,
// "0.0" for every rejection.  The standard error gets one line that CMS shows
// localised: "translate:success", "translate:wrong" (wrong answer and
// presentation error) or "translate:partial" (partial credit); the exit code
// is 0.  A failure writes nothing to the standard output, its message line
// (judge_message.h) to the standard error, and exits with 1.
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"

Delivery deliverCms(const Report& report, const RunSettings& settings);
