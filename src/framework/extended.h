// The one real type of the checker.
//
// Every real the checker reads, computes or compares is an `Extended`: the
// 80-bit extended format (64-bit significand, 15-bit exponent) with
// round-to-nearest.  Verdicts depend on the last bits of sums and products, so
// the format is part of the checker's behaviour, not a detail.  On x86-64 it is
// the x87 `long double`; the build refuses any platform where `long double`
// has another format, until a portable implementation is put in here.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

using Extended = long double;

static_assert(std::numeric_limits<Extended>::radix == 2 &&
                  std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::min_exponent == -16381,
              "Extended must be the 80-bit extended format");

// The fields of an extended value as the 80-bit format stores them: the
// sign, the biased exponent (0 for zero and the subnormals, 0x7FFF for the
// infinities and NaNs) and the 64-bit significand with its explicit integer
// bit (bit 63).
struct ExtendedBits {
  bool negative = false;
  std::uint16_t exponent = 0;
  std::uint64_t significand = 0;

  friend constexpr bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

// The fields of `value`.  Never fails.
inline ExtendedBits toBits(Extended value) {
  unsigned char bytes[sizeof(Extended)];
  std::memcpy(bytes, &value, sizeof bytes);
  ExtendedBits bits;
  std::memcpy(&bits.significand, bytes, 8);
  std::uint16_t top;
  std::memcpy(&top, bytes + 8, 2);
  bits.negative = (top & 0x8000) != 0;
  bits.exponent = static_cast<std::uint16_t>(top & 0x7FFF);
  return bits;
}

// The value with the fields `bits`.  Never fails; fields that no x87
// operation produces (an unnormal, a pseudo-denormal) are stored as given.
inline Extended fromBits(const ExtendedBits& bits) {
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &bits.significand, 8);
  const auto top = static_cast<std::uint16_t>((bits.negative ? 0x8000 : 0) | (bits.exponent & 0x7FFF));
  std::memcpy(bytes + 8, &top, 2);
  Extended value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}
