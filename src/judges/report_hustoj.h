// The protocol of HUSTOJ: its special judge data/PID/spj, and data/PID/upj
// for partial credit.
//
//   spj <input> <answer> <user output>      (check --judge=hustoj ...)
//   upj <input> <answer> <user output>
//
// The program's name (argument 0 without its folder) chooses: "upj" exits
// with the test's percentage, 100 for accepted, floor(P x 100) for partial
// credit worth P (at most 99 below 1: HUSTOJ's accepted is 100), 0 for
// everything else, a failure included; any other name is the spj protocol:
// accepted exits with 0, a wrong answer with 1, a presentation error with 2,
// partial credit with 1.  HUSTOJ has no verdict
// for a checker's failure: it is a wrong answer (exit 1), the verdict that
// withholds the test and claims nothing of the contestant that the message
// does not correct.  The message line (judge_message.h) goes to the standard
// error, which HUSTOJ appends to the difference it shows; a failure's line
// starts with "ОШИБКА" ("FAIL").  Nothing goes to the standard output.
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"
#include "platform/string_view.h"

// Whether `program` (argument 0) names HUSTOJ's partial-credit judge upj.
bool isHustojUpj(StringView program);

Delivery deliverHustoj(const Report& report, const RunSettings& settings, const Output& output);
