// The lemon protocol: LemonLime's special judge, Hydro's checker_type lemon
// and LibreOJ's lemon checker.
//
//   check --judge=lemon <input> <output> <answer> <full score> <score file> <message file>
//
// The score file gets the score, a decimal integer and LF: the full score
// (1 to 18 decimal digits, checked by the start-up) for accepted, floor(P x
// the full score) for partial credit worth P (below the full score, which
// each of these judges takes as accepted, whenever P is below 1), 0 for a
// wrong answer, a presentation error and partial credit worth 0.  The
// message file gets the message line (judge_message.h).  The exit code is 0, and both standard
// streams stay empty.  A failure writes no score (each of these judges shows
// a missing score or a non-zero exit as a system error), its message line to
// the message file (to the standard error when that cannot be written or no
// message file was named), and exits with 1.  A file that cannot be written
// is the failure "Невозможно создать файл с результатом проверки <path>".
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"

// The argument it refuses: a full score that is not 1 to 18 decimal digits;
// nullptr for any other.
const char* refusedLemonArgument(const JudgeArguments& arguments);

Delivery deliverLemon(const Report& report, const RunSettings& settings, const Output& output);
