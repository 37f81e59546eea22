// The protocol of Kattis and DOMjudge (the problem package format's output
// validators).
//
//   check --judge=kattis <input> <answer> <feedback dir> [flags] < <output>
//
// The contestant's output is read from the standard input; the judge's flags
// (the problem's validator flags) may follow the feedback directory:
// "--lang=ru|en", "--partial=P", "--score-file=NAME" and the default output
// validator's flags, ignored (kKattisFlags below).  Accepted exits with 42;
// wrong answer and presentation error with 43; partial credit with 43 when P
// is 0, else with 42 and score_multiplier.txt holding P and LF (for problems
// with scores; read as a float, below 1 whenever P is); a failure with 1.
// With the score file score.txt (--score-file=score.txt, or the build's
// CHECK_SCORE_FILE) partial credit worth P > 0 writes P there instead, and
// accepted writes 1 there (the tools that read score.txt want a score for
// every accepted run of a scoring problem); a score file is never written
// with a rejection.  The message line (judge_message.h) goes to
// judgemessage.txt in the feedback directory; a failure's to
// judgemessage.txt (which Kattis shows) and judgeerror.txt (which DOMjudge
// shows, joined with both standard streams), and to the standard error only
// when those cannot both be written, so that each judge shows it once.
// Nothing is ever written to the standard output.  A file that cannot be
// written is the failure "Невозможно создать файл с результатом проверки
// <path>".  Without a feedback directory (a command line too short to name
// one) a failure goes to the standard error alone.
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"

// The judge's flags after the feedback directory, beside --lang and --partial:
//   --score-file=score_multiplier.txt|score.txt  the file of the feedback
//                  directory that a score goes to; without it
//                  score_multiplier.txt, or -DCHECK_SCORE_FILE=NAME where a
//                  build defines it (another NAME does not compile);
//   case_sensitive, space_change_sensitive, float_relative_tolerance X,
//   float_absolute_tolerance X, float_tolerance X
//                  the standard flags of the default output validator,
//                  which tools pass to every validator (BAPCtools, when it
//                  checks the answer files): accepted and ignored, since
//                  the task compares nothing as text and has a tolerance
//                  of its own; each float_ flag takes the next argument,
//                  whatever it is, as its value (a float_ flag without one
//                  is faulty).
// As JudgeFlags::read (protocol.h); --score-file's value goes to
// Argument::ScoreFileName.
int readKattisFlag(const char* const* arguments, int count, int i, JudgeArguments& into,
                   const char*& fault);
// What --help says of them.
StringView kattisFlagsHelp(Language language);
// A static member of a class template, as the table of judges is: one object
// in every translation unit, so that the table's row, itself one object
// everywhere, points at the same flags in each.
template <class Unused = void>
struct KattisFlags {
  static constexpr JudgeFlags kFlags{readKattisFlag, kattisFlagsHelp};
};
template <class Unused>
constexpr JudgeFlags KattisFlags<Unused>::kFlags;
static constexpr const JudgeFlags& kKattisFlags = KattisFlags<>::kFlags;

// The feedback directory is the settings' (with or without its final
// separator; empty: none).
Delivery deliverKattis(const Report& report, const RunSettings& settings, const Output& output);
