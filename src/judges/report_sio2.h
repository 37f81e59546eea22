// The protocol of SIO2 and OIOIOI (the Polish Olympiad's judge, szkopul): a
// problem's checker.
//
//   check --judge=sio2 <input> <output> <answer>      (SIO2's ./chk in out hint)
//
// SIO2 reads three lines of the standard output: the first exactly "OK" or
// anything else (a wrong answer), the second the comment it shows, the third
// the percentage of the test's points.  Accepted writes "OK", the message
// line and "100"; partial credit worth a share P > 0 writes "OK", the line
// and P x 100 as a decimal ("29", "94.9999999"); every other verdict "WA",
// the line and "0".  All exit with 0.  SIO2 scores ceil(percentage / 100 x
// the test's points): partial credit is written at most 94.9999999
// (PartialScore::keptBelowFull to one place), so a share below 1 is below
// full marks on every test of 20 points or more (and on a smaller test
// whenever its points are at least 1 / (1 - P)).  The message line
// (judge_message.h, UTF-8) is cut to kSio2CommentLimit bytes with its LF at a
// character boundary: OIOIOI keeps 255 bytes of the comment.  A failure
// exits with 2, SIO2's system error, with the message line on the standard
// error (which SIO2 logs) and nothing on the standard output.
#pragma once

#include <cstddef>

#include "judges/protocol.h"
#include "judges/report.h"

// The most bytes of the comment line, its LF included.
constexpr std::size_t kSio2CommentLimit = 256;

Delivery deliverSio2(const Report& report, const RunSettings& settings, const Output& output);
