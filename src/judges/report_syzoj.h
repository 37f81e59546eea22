// The protocol of SYZOJ 2's special judges and of LibreOJ's custom checkers
// of the legacy interface: no arguments, the files in the working folder.
//
//   check --judge=syzoj      (SYZOJ lays input, user_out, answer and code)
//
// The score goes to the standard output, the test's percentage and LF: 100
// for accepted (both judges' Accepted), 0 for a wrong answer, a presentation
// error and partial credit worth 0 (SYZOJ's Wrong Answer; LibreOJ scores 0),
// floor(P x 100) for partial credit worth P > 0, at most 99 below 1 (both
// judges' Partially Correct, 0 a wrong answer).  The message line
// (judge_message.h, UTF-8) goes to the standard error, which both show, cut
// to kSyzojMessageLimit bytes with its LF at a character boundary (LibreOJ
// reads 256 bytes).  The exit code is 0; both ignore it.  A failure writes no
// score, which both judges take as their Judgement Failed, and its line
// to the standard error, and exits with 1.  The code file (the contestant's
// source) is never read.
#pragma once

#include <cstddef>

#include "judges/protocol.h"
#include "judges/report.h"

// The most bytes of the message line, its LF included.
constexpr std::size_t kSyzojMessageLimit = 256;

Delivery deliverSyzoj(const Report& report, const RunSettings& settings, const Output& output);
