// The 80-bit extended format itself: its fields, its constants, and the one
// rounding of an exact binary value onto it.
//
// The software arithmetic (soft_extended.h) and the decimal conversions
// (decimal.cpp) both end in `roundToExtended`, so every value the checker
// makes is rounded by the same code, whichever `Extended` the build uses.
#pragma once

#include <cstdint>

#include "platform/bits.h"

// The fields of an extended value as the 80-bit format stores them: the
// sign, the biased exponent (0 for zero and the subnormals, 0x7FFF for the
// infinities and NaNs) and the 64-bit significand with its explicit integer
// bit (bit 63).
struct ExtendedBits {
  bool negative = false;
  std::uint16_t exponent = 0;
  std::uint64_t significand = 0;

  friend constexpr bool operator==(const ExtendedBits& a, const ExtendedBits& b) {
    return a.negative == b.negative && a.exponent == b.exponent && a.significand == b.significand;
  }
  friend constexpr bool operator!=(const ExtendedBits& a, const ExtendedBits& b) { return !(a == b); }
};

// The format's constants.  A finite value is significand * 2^(e - kExponentBias
// - 63), where e is the exponent field, or 1 for the field 0 of the
// subnormals (so the smallest subnormal is 2^-16445).  Plain constexpr (not
// inline) variables: each source has its own copies.
constexpr int kSignificandBits = 64;
constexpr int kExponentBias = 16383;                // the exponent field of 1
constexpr std::uint16_t kSpecialExponent = 0x7FFF;  // the infinities and NaNs
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;  // of a NaN's significand
// Decimal bounds: the largest finite value is about 1.19 * 10^4932; half the
// smallest subnormal, below which everything rounds to zero, is about
// 1.82 * 10^-4951.
constexpr long kLargestDecimalExponent = 4932;
constexpr long kVanishingDecimalExponent = -4951;

// A 128-bit unsigned integer as two words.
struct Uint128 {
  std::uint64_t hi;
  std::uint64_t lo;
};

// `w` shifted left by `k` bits, 0 <= k < 128.  Never fails.
constexpr Uint128 shiftLeft(Uint128 w, int k) {
  if (k == 0) return w;
  if (k >= 64) return {w.lo << (k - 64), 0};
  return {w.hi << k | w.lo >> (64 - k), w.lo << k};
}

// `w` shifted right by `k` bits, with every bit shifted out ORed into the
// lowest bit (so a value that was not a multiple of 2^k stays inexact).
// Never fails.
constexpr Uint128 shiftRightSticky(Uint128 w, long k) {
  if (k <= 0) return w;
  if (k >= 128) return {0, (w.hi | w.lo) != 0 ? 1u : 0u};
  if (k == 64) return {0, w.hi | (w.lo != 0 ? 1u : 0u)};
  if (k < 64) {
    const bool lost = (w.lo << (64 - k)) != 0;
    return {w.hi >> k, (w.lo >> k | w.hi << (64 - k)) | (lost ? 1u : 0u)};
  }
  const bool lost = w.lo != 0 || (w.hi << (128 - k)) != 0;
  return {0, (w.hi >> (k - 64)) | (lost ? 1u : 0u)};
}

// A value rounded onto the format, and whether it overflowed.
struct RoundedExtended {
  ExtendedBits bits;  // the infinity of the sign when `overflow`
  bool overflow;
};

// The value w * 2^scale (w nonzero) rounded to nearest, ties to even, onto
// the format: to 64 significant bits, or, below the normal range, onto the
// grid of the subnormals (gradual underflow: exponent field 0; a value that
// rounds up to the smallest normal gets field 1).  A value that rounds beyond
// the largest finite one overflows: the arithmetic takes the infinity, a
// conversion fails.  Bits of the exact value below those of `w` are
// represented by a set lowest bit of `w` (a sticky bit).  Never fails.
constexpr RoundedExtended roundToExtended(bool negative, long scale, Uint128 w) {
  const int zeros = w.hi != 0 ? bits::countlZero(w.hi) : 64 + bits::countlZero(w.lo);
  w = shiftLeft(w, zeros);
  // The leading bit is now bit 127: its weight is 2^(scale - zeros + 127).
  long biased = scale - zeros + 127 + kExponentBias;
  if (biased <= 0) {
    // Subnormal: the grid of exponent field 0 has the weight of field 1.
    w = shiftRightSticky(w, 1 - biased);
    biased = 0;
  }
  std::uint64_t significand = w.hi;
  const bool half = (w.lo >> 63) != 0;
  const bool beyondHalf = (w.lo << 1) != 0;
  if (half && (beyondHalf || (significand & 1) != 0)) {
    ++significand;
    if (significand == 0) {
      significand = kIntegerBit;
      ++biased;
    } else if (biased == 0 && (significand & kIntegerBit) != 0) {
      biased = 1;
    }
  }
  if (biased >= kSpecialExponent) return {{negative, kSpecialExponent, kIntegerBit}, true};
  return {{negative, static_cast<std::uint16_t>(biased), significand}, false};
}
