// The tolerant comparison of reals.
#pragma once

#include "reals/extended.h"

// The extended value nearest to 1e-5: sign 0, biased exponent 3FEE,
// significand A7C5AC471B478423 (hexadecimal).
constexpr Extended EPS = fromBits({false, 0x3FEE, 0xA7C5AC471B478423});

// Whether `b` counts as different from the reference `a`: true unless
// |a - b| is below EPS or below |a| * EPS.  Both bounds are strict.  The
// relative bound follows the first argument, so the test is not symmetric.
// A NaN differs from everything.
bool differs(Extended a, Extended b);
