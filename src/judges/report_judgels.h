// The protocol of Judgels (TLX): a custom scorer.
//
//   check --judge=judgels <input> <answer> <contestant output>
//
// The standard output's first line is the verdict Judgels reads: "AC" for
// accepted; "OK" and on the next line the percentage "N%" for partial credit
// worth P > 0 (100 x P exactly, in decimal: 0.29 is "29%", 0.125 "12.5%"),
// but 99.4999999% for P from 0.995 to below 1, which Judgels would round to
// 100 points of a 100-point test; "WA" for a wrong answer, a presentation
// error and partial credit worth 0.
// The message line (judge_message.h) follows as the next line.  The exit
// code is 0, and the standard error stays empty.  A failure writes nothing
// to the standard output, which Judgels then cannot read (an error of its
// grading, not a verdict), its message line to the standard error, and exits
// with 1.
#pragma once

#include "judges/partial_score.h"
#include "judges/protocol.h"
#include "judges/report.h"
#include "text/text.h"

// 100 x `share` in decimal, without a sign, leading zeros (but one before
// the point) or trailing zeros after the point, and without a point when it
// is whole: "29" for 0.29, "12.5" for 0.125, "0.0000001" for 0.000000001.
Text percentText(const PartialScore& share);

Delivery deliverJudgels(const Report& report, const RunSettings& settings, const Output& output);
