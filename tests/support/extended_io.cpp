/*
 * Rebuilds a software extended value from its fields as a `long double`, which the stream operator
 * then prints.
 */
#include "support/extended_io.h"

#include <cmath>
#include <limits>
#include <ostream>

long double toLongDouble(SoftExtended value) {
  if (value.isNaN()) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    return value.negative() ? -nan : nan;
  }
  if (value.isInfinite()) {
    const long double inf = std::numeric_limits<long double>::infinity();
    return value.negative() ? -inf : inf;
  }
  // significand * 2^(exponent - bias - 63), the subnormals' field 0 standing
  // for the unit of field 1.
  const int exponent = value.exponent() == 0 ? 1 : value.exponent();
  // For 1.0 the significand is 2^63 and the exponent field 16383, so ldexp scales by 16383 - 16383
  // - 63 = -63 and gives 1.
  const long double magnitude =
      std::ldexp(static_cast<long double>(value.significand()), exponent - 16383 - 63);
  return value.negative() ? -magnitude : magnitude;
}

std::ostream& operator<<(std::ostream& out, SoftExtended value) {
  return out << toLongDouble(value);
}
