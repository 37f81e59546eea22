// The protocol of ejudge.
//
//   check --judge=ejudge <input> <output> <answer> [<info file>]
//
// Accepted exits with 0, a presentation error with 4, a wrong answer and
// partial credit with 5, a failure with 6 ("check failed"), as the table of
// judges has them.  The message line (judge_message.h) goes to the standard
// error, nothing to the standard output.  The info file is ejudge's input and
// is never opened or written.
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"

Delivery deliverEjudge(const Report& report, const RunSettings& settings);
