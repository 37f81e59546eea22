// The one real type of the checker.
//
// Every real the checker reads, computes or compares is an `Extended`: the
// 80-bit extended format (64-bit significand, 15-bit exponent) with
// round-to-nearest.  Verdicts depend on the last bits of sums and products, so
// the format is part of the checker's behaviour, not a detail.  On x86-64 it is
// the x87 `long double`; the build refuses any platform where `long double`
// has another format, until a portable implementation is put in here.
#pragma once

#include <limits>

using Extended = long double;

static_assert(std::numeric_limits<Extended>::radix == 2 &&
                  std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::min_exponent == -16381,
              "Extended must be the 80-bit extended format");
