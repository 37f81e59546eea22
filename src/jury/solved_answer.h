// The check of a judge that passes no answer file (QDUOJ: its special judge
// gets the input and the contestant's output alone).
//
//   check --judge=qduoj <input> <user output>      (the input on standard input too)
//
// The jury's maximum is what --solve finds for the given line (solve.h: the
// same dynamic programme and the same 80-bit values), so no answer file can
// be wrong; then the check goes on as beginCheck's (checker/main_flow.h).
// The given line is checked whole before the contestant's output is read: a
// faulty one is a failure, as a faulty answer file is for the other judges.
// The delivery is the exit code of the judge's row: QDUOJ's 0 for accepted,
// 1 for a wrong answer, a presentation error and partial credit (QDUOJ has
// no other verdict of a special judge), 3 for a failure (any exit but 0 and
// 1 is QDUOJ's system error); the message line on the standard error, which
// QDUOJ discards.
#pragma once

#include "run/run.h"

// Runs the check of `run` (started up) with the jury's maximum solved from
// the input's given line (solveMaximum: no allocation, as in the rest of
// the check).  Ends the run.
[[noreturn]] void runCheckerWithSolvedAnswer(Run& run);

// The check of `run` (started up) with the jury's answer from where its
// judge's row says (judges/protocol.h: AnswerSource): the answer file
// (runChecker, checker/main_flow.h) or solved from the input (above).  Ends
// the run.
[[noreturn]] void runJudgesCheck(Run& run);
