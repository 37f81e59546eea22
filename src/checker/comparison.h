// The tolerant comparison of reals and the policy for faults of an expression.
#pragma once

#include "reals/extended.h"
#include "text/text.h"

// The extended value nearest to 1e-5: sign 0, biased exponent 3FEE,
// significand A7C5AC471B478423 (hexadecimal).
inline constexpr Extended EPS = fromBits({false, 0x3FEE, 0xA7C5AC471B478423});

// Whether `b` counts as different from the reference `a`: true unless
// |a - b| is below EPS or below |a| * EPS.  Both bounds are strict.  The
// relative bound follows the first argument, so the test is not symmetric.
// A NaN differs from everything.
bool differs(Extended a, Extended b);

// Whether the contestant's claimed maximum differs from the jury's; set by the
// main flow before the expression is read.
extern bool valueWrong;

// Reports a fault of the contestant's expression and ends the run: a wrong
// answer with `message` when the claimed maximum was wrong, otherwise partial
// credit (code 6) with "Значение правильное. " + message.
[[noreturn]] void expressionError(const Text& message);
