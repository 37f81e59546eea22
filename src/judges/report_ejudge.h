// The protocol of ejudge.
//
//   check --judge=ejudge <input> <output> <answer> [<info file>]
//
// Accepted exits with 0, a presentation error with 4, a wrong answer and
// partial credit with 5, a failure with 6 ("check failed"), as the table of
// judges has them.  The message line (judge_message.h) goes to the standard
// error.  The info file is ejudge's input and is never opened or written.
//
// A scoring checker (the environment has EJUDGE_SCORING_CHECKER=1) also
// prints the score, a decimal integer and LF, on the standard output:
// EJUDGE_MAX_SCORE for accepted (nothing when it is unset or empty, which
// ejudge reads as the full score), 0 for a wrong answer, floor(P x
// EJUDGE_MAX_SCORE) for partial credit (0 when the maximum is unset; below
// a maximum above 0 whenever P is below 1, since ejudge turns a wrong answer
// scored the maximum into OK), nothing for a presentation error or a
// failure.  An EJUDGE_MAX_SCORE that is not 1 to 18 decimal digits is the
// failure "Неверное значение EJUDGE_MAX_SCORE "<value>"".  Otherwise nothing
// goes to the standard output.
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"

Delivery deliverEjudge(const Report& report, const RunSettings& settings, const Output& output);
