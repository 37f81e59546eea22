// The protocol of Kattis and DOMjudge (the problem package format's output
// validators).
//
//   check --judge=kattis <input> <answer> <feedback dir> < <output>
//
// The contestant's output is read from the standard input.  Accepted exits
// with 42; wrong answer, presentation error and partial credit with 43; a
// failure with 1.  The message line (judge_message.h) goes to judgemessage.txt
// in the feedback directory; a failure's also to judgeerror.txt there and to
// the standard error.  Nothing is ever written to the standard output.  A
// judgemessage.txt that cannot be written is the failure "Невозможно создать
// файл с результатом проверки <path>".  Without a feedback directory (a
// command line too short to name one) a failure goes to the standard error
// alone.
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"

// The feedback directory is the settings' (with or without its final
// separator; empty: none).
Delivery deliverKattis(const Report& report, const RunSettings& settings);
