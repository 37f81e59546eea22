// Extended values for failure messages: as a `long double`, and on a stream.
#pragma once

#include <iosfwd>

#include "reals/soft_extended.h"

// The value as a `long double`: exact where that has at least 64 significant
// bits and the exponent range of the extended format; a NaN becomes the quiet
// NaN of its sign.  The second form is the hardware build's Extended itself.
long double toLongDouble(SoftExtended value);
inline long double toLongDouble(long double value) { return value; }

// Writes `value` as the stream would write the same `long double`.
std::ostream& operator<<(std::ostream& out, SoftExtended value);
