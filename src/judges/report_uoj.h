// The protocol of UOJ (Universal Online Judge).
//
//   check --judge=uoj <input> <output> <answer>
//
// UOJ ignores the exit code and reads the first word of the standard error:
// "ok" is the full score, "points d" the share d of it, any other word 0.
// So the standard error gets one line: "ok " and the message line
// (judge_message.h) for accepted ("ok ok"), "points P " and the message line
// for partial credit worth P > 0 (P as the jury wrote it, but 0.994999999
// for P from 0.995 to below 1, which UOJ would round to 100, its Accepted:
// UOJ scores it 99), and the message line alone for a wrong answer, a
// presentation error and partial credit worth 0 (its first word, "WA", "PE"
// or "PC", is none of UOJ's).  The exit code is 0, and nothing
// goes to the standard output.  A failure leaves the standard error empty,
// which UOJ shows as "Judgement Failed", writes its message line to the
// standard output (which UOJ discards: it is for a run by hand) and exits
// with 1.
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"

Delivery deliverUoj(const Report& report, const RunSettings& settings, const Output& output);
