// The protocol of Sphere Engine's test case judges (and SPOJ's, which runs
// on it): no arguments, the files on descriptors.
//
//   check --judge=sphere < <input> 3< <output> 4< <answer> [5< <source>] [6> <debug>]
//
// The judge opens the test's input on descriptor 0, the contestant's output
// on 3, the jury's answer on 4 and the source on 5 (never read); the checker
// opens /dev/fd/0, /dev/fd/3 and /dev/fd/4 (Linux's names of them).  A
// descriptor 3 to 6 that is not open holds the null device from the start
// (the row's descriptors), so that no file the checker opens takes its
// number: a missing output or answer reads as empty.  Accepted exits with
// 0, every rejection with 1 (wrong answer), partial credit included: the
// score that Sphere Engine reads on the standard output is not documented,
// so none is written and the standard output stays empty.  A failure exits
// with 2, the internal error of the judges' own library.  The message line
// (judge_message.h, UTF-8) goes to descriptor 6, the judge's debug stream
// for the problem's author, written whole through /dev/fd/6 (the null
// device when the judge gave none); where that cannot be written, to the
// standard error.
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"

Delivery deliverSphere(const Report& report, const RunSettings& settings, const Output& output);
