// The protocol of BOCA (the ICPC Latin America contests' judge): a compare
// script of the problem.
//
//   check --judge=boca <team output> <solution output> <input>
//
// Accepted exits with 4, a presentation error with 5, a wrong answer and
// partial credit with 6, a failure with 3 (BOCA's "Contact staff": any other
// exit).  BOCA joins both standard streams and shows the last line of them,
// its first 200 characters: the message line (judge_message.h) is that one
// line, on the standard output, cut to at most kBocaLineLimit bytes at a
// character boundary (so that no cut can leave half a character), LF
// included.  The standard error stays empty.
#pragma once

#include <cstddef>

#include "judges/protocol.h"
#include "judges/report.h"

// The most bytes of BOCA's line, its LF included.
constexpr std::size_t kBocaLineLimit = 201;

Delivery deliverBoca(const Report& report, const RunSettings& settings, const Output& output);
