// Random cases for the decimal conversions, made from integers alone, so that
// every platform draws the same cases from the same seed.
//
// The texts are plain decimals ([-]digits[.digits][e[-]digits], written
// exponent within -4998..4998, at most 255 characters) that a library parser
// reads the same way; the values are finite extended fields as arithmetic
// produces them (integer bit set exactly when the exponent field is not 0).
// Both lean towards the cases where conversions go wrong: exact and nearly
// exact halfway points between neighbouring extended values (subnormals,
// the smallest normals and the overflow bound included), long mantissas,
// exponents near the limits, and values whose 19th significant digit is an
// exact 5.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "reals/extended.h"

// A random text as described above.  Never fails.
std::string randomDecimalText(std::mt19937_64& random);

// Random finite extended fields as described above, either sign.  Never fails.
ExtendedBits randomFiniteBits(std::mt19937_64& random);

// The exact decimal value of `bits` (finite) as "[-]0.digits" followed by
// "e" and the exponent, or "0" for zero.  Never fails.
std::string exactDecimal(const ExtendedBits& bits);
