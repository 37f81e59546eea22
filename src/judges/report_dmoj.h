// The protocol of DMOJ (and its fork VNOJ): a bridged checker of type coci.
//
//   check --judge=dmoj <input> <output> <answer>
//
// Accepted exits with 0, a wrong answer with 1, a presentation error with 2;
// partial credit worth P > 0 with 7 and the line "partial X/Y" on the
// standard error, X/Y being P exactly (its digits over the power of ten they
// are written to: 0.29 is 29/100, 1 is 1/1), which DMOJ reads as that
// fraction of the test's points; but P from 0.95 to below 1, which DMOJ would
// show as the full point of a 1-point case (it rounds points to tenths), is
// 949999999/1000000000.  Partial credit worth 0 exits as a wrong answer.
// The message line (judge_message.h) goes to the standard output, which DMOJ
// shows as the feedback.  A failure exits with 3, which DMOJ shows as an
// internal error with the standard output as its message.
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"

Delivery deliverDmoj(const Report& report, const RunSettings& settings, const Output& output);
