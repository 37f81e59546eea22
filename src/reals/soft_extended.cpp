/*
 * Converts a SoftExtended to the built-in long double, and prints it through that conversion.
 */
#include "reals/soft_extended.h"

#include <cmath>
#include <ostream>

SoftExtended::operator long double() const {
  // Tested first because isNaN() also accepts unsupported fields; only the sign survives, not the
  // significand.
  if (isNaN()) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    return negative() ? -nan : nan;
  }
  if (isInfinite()) {
    const long double inf = std::numeric_limits<long double>::infinity();
    return negative() ? -inf : inf;
  }
  const Parts p = parts();
  const long double magnitude =
      std::ldexp(static_cast<long double>(p.significand), p.exponent - kBias - 63);
  return p.negative ? -magnitude : magnitude;
}

std::ostream& operator<<(std::ostream& out, SoftExtended value) {
  return out << static_cast<long double>(value);
}
