// The protocol of Toph's custom checkers: no arguments, the files in the
// working folder.
//
//   check --judge=toph       (Toph lays input.txt, output.txt, answer.txt, source.txt)
//
// The verdict goes to the standard output as one integer and LF: 0 accepted,
// 1 (a positive one: Toph's Wrong Answer) for everything else, partial
// credit included (Toph has no checker's score: a problem's partial score is
// its tests passed).  Toph documents no exit codes and no messages: the exit
// code is 0, and the message line (judge_message.h, UTF-8) goes to the
// standard error, for the problem's setters.  A failure writes no integer,
// so Toph finds no verdict (an error of the checker, not of the
// contestant), writes its line to the standard error and exits with 1.  The
// source file is never read.
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"

Delivery deliverToph(const Report& report, const RunSettings& settings, const Output& output);
