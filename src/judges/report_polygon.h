// The protocol of Polygon, and so of Codeforces and Yandex.Contest's
// compatible mode.
//
//   check --judge=polygon <input> <output> <answer>
//
// Accepted exits with 0, a wrong answer and partial credit with 1, a
// presentation error with 2, a failure with 3 (among them "the participant
// found a better answer than the jury").  The message line (judge_message.h)
// goes to the standard output, nothing to the standard error.
#pragma once

#include "judges/report.h"

Delivery deliverPolygon(const Report& report);
