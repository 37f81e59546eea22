// The protocol of Kattis and DOMjudge (the problem package format's output
// validators).
//
//   check --judge=kattis <input> <answer> <feedback dir> [flags] < <output>
//
// The contestant's output is read from the standard input; the judge's flags
// (the problem's validator flags) may follow the feedback directory:
// "--lang=ru|en", "--partial=P", "--score-file=NAME" and the default output
// validator's flags, ignored (run/options.h).  Accepted exits with 42; wrong
// answer and presentation error with 43; partial credit with 43 when P is 0,
// else with 42 and score_multiplier.txt holding P and LF (for problems with
// scores; read as a float, below 1 whenever P is); a failure with 1.  With
// the score file score.txt (the settings' kattisScoreFile) partial credit
// worth P > 0 writes P there instead, and accepted writes 1 there (the
// tools that read score.txt want a score for every accepted run of a
// scoring problem); a score file is never written with a rejection.  The message line (judge_message.h) goes to
// judgemessage.txt in the feedback directory; a failure's to judgemessage.txt
// (which Kattis shows) and judgeerror.txt (which DOMjudge shows, joined with
// both standard streams), and to the standard error only when those cannot
// both be written, so that each judge shows it once.  Nothing is ever written
// to the standard output.  A file that cannot be written is the failure
// "Невозможно создать файл с результатом проверки <path>".  Without a
// feedback directory (a command line too short to name one) a failure goes
// to the standard error alone.
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"

// The feedback directory is the settings' (with or without its final
// separator; empty: none).
Delivery deliverKattis(const Report& report, const RunSettings& settings);
