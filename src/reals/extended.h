// The reals layer: the one real type of the checker and its conversions.
//
// What it is for: every real the checker reads, computes or compares is an
// `Extended` (this header); `decimal.h` converts decimal text to it and back,
// exactly, with the integers of `big_integer.h`, in fixed storage, and
// `shortest_text.h` writes a value as the jury writes it.  What it may use:
// the C++ standard library (C++14, the compilers' builtins where C++20 would
// be needed) and the layers below: the platform's bit counts, views and
// optional values (`platform/bits.h`, `string_view.h`, `optional.h`) and the
// text layer (`text/text.h`, the 255-character texts of the conversions;
// `integer_text.h`); nothing of the layers above.
//
// `Extended` is the 80-bit extended format (64-bit significand with an
// explicit integer bit, 15-bit exponent; its fields `ExtendedBits`, its
// constants and its one rounding are in extended_format.h) with
// round-to-nearest-even, as the x87 computes it.  Verdicts depend on the last bits of sums and products, so
// the format is part of the checker's behaviour, not a detail.
//
// The build chooses the implementation: the x87 `long double` where that is
// the hardware's format (x86), `SoftExtended` (the same arithmetic in
// software, bit for bit) everywhere else, and also on x86 when built with
// CHECK_SOFT_EXTENDED defined.  Code outside the arithmetic and the decimal
// conversions uses only what this header declares and the operators, so it
// works with either.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "reals/extended_format.h"
#include "reals/soft_extended.h"

#if !defined(CHECK_SOFT_EXTENDED) && LDBL_MANT_DIG == 64 && \
    (defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86))

using Extended = long double;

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
// Constexpr, so that constants are built by their bits: the compilers'
// `__builtin_bit_cast` (g++ 11 and clang 9 onwards, in C++14 too) is what
// C++20's std::bit_cast is made of.
constexpr Extended fromBits(const ExtendedBits& bits) {
  struct Image {
    unsigned char bytes[sizeof(Extended)];
  } image{};
  for (int k = 0; k < 8; ++k)
    image.bytes[k] = static_cast<unsigned char>(bits.significand >> (8 * k));
  const auto top =
      static_cast<std::uint16_t>((bits.negative ? 0x8000 : 0) | (bits.exponent & 0x7FFF));
  image.bytes[8] = static_cast<unsigned char>(top);
  image.bytes[9] = static_cast<unsigned char>(top >> 8);
  return __builtin_bit_cast(Extended, image);
}

// |value|: the sign bit cleared, NaNs included.  Never fails.
inline Extended absolute(Extended value) { return std::fabs(value); }

// Whether the sign bit of `value` is set (-0 and negative NaNs included).
inline bool isNegative(Extended value) { return std::signbit(value); }

// Whether `value` is a NaN; fields that are no value of the format (an
// unnormal, a pseudo-infinity) count as one, as the x87 compares them.
inline bool isNan(Extended value) { return std::isnan(value); }

// Whether `value` is +inf or -inf.
inline bool isInfinite(Extended value) { return std::isinf(value); }

// Whether `value` is neither an infinity nor a NaN.
inline bool isFinite(Extended value) { return std::isfinite(value); }

#else

using Extended = SoftExtended;

// The fields of `value`.  Never fails.
constexpr ExtendedBits toBits(Extended value) {
  return {value.negative(), value.exponent(), value.significand()};
}

// The value with the fields `bits`.  Never fails; fields that no x87
// operation produces (an unnormal, a pseudo-denormal) are stored as given.
constexpr Extended fromBits(const ExtendedBits& bits) {
  return SoftExtended::fromFields(bits.negative, bits.exponent, bits.significand);
}

// |value|: the sign bit cleared, NaNs included.  Never fails.
constexpr Extended absolute(Extended value) { return value.negative() ? -value : value; }

// Whether the sign bit of `value` is set (-0 and negative NaNs included).
constexpr bool isNegative(Extended value) { return value.negative(); }

// Whether `value` is a NaN; fields that are no value of the format (an
// unnormal, a pseudo-infinity) count as one, as the x87 compares them.
constexpr bool isNan(Extended value) { return value.isNaN(); }

// Whether `value` is +inf or -inf.
constexpr bool isInfinite(Extended value) { return value.isInfinite(); }

// Whether `value` is neither an infinity nor a NaN.
constexpr bool isFinite(Extended value) { return value.isFinite(); }

#endif

static_assert(std::numeric_limits<Extended>::radix == 2 &&
                  std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::min_exponent == -16381,
              "Extended must be the 80-bit extended format");
