// The 80-bit extended format computed in software, bit for bit as the x87
// computes it.
//
// `SoftExtended` holds the fields of the x87's extended format (sign, 15-bit
// biased exponent, 64-bit significand with an explicit integer bit) and
// implements the operations the checker uses with the x87's results in
// extended precision and round-to-nearest-even:
// - +, -, * and / round the exact result once to 64 significant bits;
// - a result too small for the normal range is rounded once onto the grid
//   of the subnormals (gradual underflow, exponent field 0); one that rounds
//   up to the smallest normal gets exponent field 1;
// - a result too large becomes an infinity (overflow rounds to infinity);
// - an exact zero sum is +0, except (-0) + (-0) = -0; products and quotients
//   take the exclusive or of the signs, zeros included;
// - inf - inf, 0 * inf, 0 / 0 and inf / inf give the x87's default NaN, the
//   "real indefinite": negative, exponent 0x7FFF, significand
//   C000000000000000 (hexadecimal);
// - a NaN operand gives that NaN made quiet; of two NaNs the quiet one wins
//   over a signalling one, otherwise the larger significand, and on equal
//   significands the positive one;
// - an operand with a field pattern no x87 operation produces (an unnormal,
//   a pseudo-infinity, a pseudo-NaN) gives the default NaN; a pseudo-denormal
//   (exponent 0, integer bit set) is read as the x87 reads it, with
//   exponent 1;
// - x / 0 is an infinity for x finite and nonzero;
// - negation and `absolute` change the sign bit alone, NaNs included;
// - comparisons follow IEEE: -0 == +0, a NaN is unordered with everything
//   (an operand that is not a supported value counts as a NaN).
// Nothing here raises or records a floating-point exception.
//
// Every operation is constexpr, so constants are built at compile time.  The
// type is trivially copyable and trivially default-constructible (a default
// constructed value is uninitialised, like a `long double`); its first ten
// bytes are the x87's memory image on a little-endian machine.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/bits.h"
#include "reals/extended_format.h"

namespace soft_extended_detail {

using Wide = Uint128;

// The full product of `a` and `b` without a wider built-in type.  Never
// fails.
constexpr Wide multiplyPortable(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
  const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu)};
}

// The quotient and remainder of the 128-bit `n` by `d`; the caller ensures
// n.hi < d, so the quotient fits 64 bits.  Bit by bit, without a wider
// built-in type.
constexpr Wide dividePortable(Wide n, std::uint64_t d) {
  std::uint64_t remainder = n.hi;
  std::uint64_t quotient = 0;
  for (int bit = 63; bit >= 0; --bit) {
    const bool carry = (remainder >> 63) != 0;
    remainder = remainder << 1 | ((n.lo >> bit) & 1);
    quotient <<= 1;
    if (carry || remainder >= d) {
      remainder -= d;
      quotient |= 1;
    }
  }
  return {quotient, remainder};
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 Native128;

constexpr Wide multiply(std::uint64_t a, std::uint64_t b) {
  const Native128 p = static_cast<Native128>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

// {quotient, remainder}; n.hi < d.
constexpr Wide divide(Wide n, std::uint64_t d) {
  const Native128 wide = static_cast<Native128>(n.hi) << 64 | n.lo;
  return {static_cast<std::uint64_t>(wide / d), static_cast<std::uint64_t>(wide % d)};
}
#else
constexpr Wide multiply(std::uint64_t a, std::uint64_t b) { return multiplyPortable(a, b); }
constexpr Wide divide(Wide n, std::uint64_t d) { return dividePortable(n, d); }
#endif

}  // namespace soft_extended_detail

class SoftExtended {
 public:
  // Uninitialised, like a `long double`; `SoftExtended{}` is +0.
  SoftExtended() = default;

  // The value of an integer, exactly (every integer of up to 64 bits fits the
  // significand).  Never fails.
  template <typename I, typename = std::enable_if_t<std::is_integral<I>::value>>
  constexpr SoftExtended(I value)  // NOLINT: implicit, as for the built-in reals
      : SoftExtended(fromInteger(isBelowZero(value), isBelowZero(value)
                                                         ? 0 - static_cast<std::uint64_t>(value)
                                                         : static_cast<std::uint64_t>(value))) {}

  // The value of a `long double` (or a `double`) rounded to nearest even:
  // exact where `long double` is the x87 format or a double, rounded once
  // from the 113-bit binary128 format.  Meant for literals; a NaN becomes the
  // quiet NaN of its sign.  Never fails.
  constexpr SoftExtended(long double value)  // NOLINT: implicit, for literals
      : SoftExtended(fromLongDouble(value)) {}
  constexpr SoftExtended(double value)  // NOLINT: implicit, for literals
      : SoftExtended(fromLongDouble(value)) {}

  // The value with the given fields, stored as given.  Never fails.
  static constexpr SoftExtended fromFields(bool negative, std::uint16_t exponent,
                                           std::uint64_t significand) {
    return SoftExtended(significand,
                        static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponent & 0x7FFF)));
  }

  constexpr bool negative() const { return (signExponent_ & 0x8000) != 0; }
  constexpr std::uint16_t exponent() const { return signExponent_ & 0x7FFF; }
  constexpr std::uint64_t significand() const { return significand_; }

  // The x87's default NaN, the result of an invalid operation.
  static constexpr SoftExtended defaultNaN() {
    return fromFields(true, kSpecialExponent, 0xC000000000000000u);
  }
  static constexpr SoftExtended infinity(bool negative) {
    return fromFields(negative, kSpecialExponent, kIntegerBit);
  }
  static constexpr SoftExtended zero(bool negative) { return fromFields(negative, 0, 0); }

  // A NaN, or fields that are no value of the format (an unnormal, a
  // pseudo-infinity, a pseudo-NaN): the x87 compares them as NaNs.
  constexpr bool isNaN() const {
    return (exponent() == kSpecialExponent && significand_ != kIntegerBit) || unsupported();
  }
  constexpr bool isInfinite() const {
    return exponent() == kSpecialExponent && significand_ == kIntegerBit;
  }
  constexpr bool isFinite() const { return exponent() != kSpecialExponent && !unsupported(); }

  friend constexpr SoftExtended operator-(SoftExtended a) {
    a.signExponent_ ^= 0x8000;
    return a;
  }
  friend constexpr SoftExtended operator+(SoftExtended a) { return a; }
  friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
    return add(a, b, false);
  }
  friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) {
    return add(a, b, true);
  }
  friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return multiply(a, b); }
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return divide(a, b); }
  constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
    return compare(a, b) == Order::Equal;
  }
  friend constexpr bool operator!=(SoftExtended a, SoftExtended b) {
    return compare(a, b) != Order::Equal;
  }
  friend constexpr bool operator<(SoftExtended a, SoftExtended b) {
    return compare(a, b) == Order::Less;
  }
  friend constexpr bool operator>(SoftExtended a, SoftExtended b) {
    return compare(a, b) == Order::Greater;
  }
  friend constexpr bool operator<=(SoftExtended a, SoftExtended b) {
    const Order order = compare(a, b);
    return order == Order::Less || order == Order::Equal;
  }
  friend constexpr bool operator>=(SoftExtended a, SoftExtended b) {
    const Order order = compare(a, b);
    return order == Order::Greater || order == Order::Equal;
  }

 private:
  // How two values compare: a NaN is unordered with everything.
  enum class Order { Less, Equal, Greater, Unordered };

  constexpr SoftExtended(std::uint64_t significand, std::uint16_t signExponent)
      : significand_(significand), signExponent_(signExponent) {}

  // An operand taken apart: the value is significand * 2^(exponent - kExponentBias - 63).
  struct Parts {
    bool negative;
    int exponent;  // the effective exponent: 1 for the subnormals
    std::uint64_t significand;
  };

  // Fields that no x87 operation produces and that it refuses as operands.
  constexpr bool unsupported() const {
    return exponent() != 0 && (significand_ & kIntegerBit) == 0;
  }
  constexpr bool isZero() const { return exponent() == 0 && significand_ == 0; }
  constexpr Parts parts() const {
    return {negative(), exponent() == 0 ? 1 : static_cast<int>(exponent()), significand_};
  }
  constexpr SoftExtended quieted() const {
    return fromFields(negative(), exponent(), significand_ | kQuietBit);
  }

  // The result of an operation with a NaN or unsupported operand, when it has one.
  static constexpr bool specialOperand(SoftExtended a, SoftExtended b, SoftExtended& result) {
    if (a.unsupported() || b.unsupported()) {
      result = defaultNaN();
      return true;
    }
    const bool aNaN = a.isNaN(), bNaN = b.isNaN();
    if (!aNaN && !bNaN) return false;
    if (aNaN && bNaN) {
      const bool aQuiet = (a.significand_ & kQuietBit) != 0,
                 bQuiet = (b.significand_ & kQuietBit) != 0;
      if (aQuiet != bQuiet) {
        result = aQuiet ? a : b;
      } else if (a.significand_ != b.significand_) {
        result = (a.significand_ > b.significand_ ? a : b).quieted();
      } else {
        result = (a.negative() ? b : a).quieted();
      }
      return true;
    }
    result = (aNaN ? a : b).quieted();
    return true;
  }

  // The value w * 2^scale (w nonzero) rounded onto the format; an infinity on
  // overflow.
  static constexpr SoftExtended round(bool negative, long scale, soft_extended_detail::Wide w) {
    const ExtendedBits bits = roundToExtended(negative, scale, w).bits;
    return fromFields(bits.negative, bits.exponent, bits.significand);
  }

  template <typename I>
  static constexpr bool isBelowZero(I value) {
    return isBelowZero(value, std::is_signed<I>());
  }
  template <typename I>
  static constexpr bool isBelowZero(I value, std::true_type /* signed */) {
    return value < 0;
  }
  template <typename I>
  static constexpr bool isBelowZero(I, std::false_type /* signed */) {
    return false;
  }

  static constexpr SoftExtended fromInteger(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return zero(false);
    return round(negative, -64, {magnitude, 0});
  }

  static constexpr SoftExtended fromLongDouble(long double value) {
    if (value != value)
      return fromFields(__builtin_copysignl(1.0L, value) < 0, kSpecialExponent, 0xC000000000000000u);
    const bool negative = __builtin_copysignl(1.0L, value) < 0;
    long double a = negative ? -value : value;
    if (a == 0) return zero(negative);
    if (a > std::numeric_limits<long double>::max()) return infinity(negative);
    // a = m * 2^e with m in [1, 2), by exact steps of 2^(2^k), as many as the
    // format holds.
    int e = 0;
    long double powers[15] = {2.0L};
    int count = 1;
    while (count < 15 &&
           powers[count - 1] <= std::numeric_limits<long double>::max() / powers[count - 1]) {
      powers[count] = powers[count - 1] * powers[count - 1];
      ++count;
    }
    for (int k = count - 1; k >= 0; --k) {
      if (a >= powers[k]) {
        a /= powers[k];
        e += 1 << k;
      }
    }
    while (a < 1) {
      for (int k = count - 1; k >= 0; --k) {
        if (a * powers[k] < 2) {
          a *= powers[k];
          e -= 1 << k;
        }
      }
    }
    // The significand's first 64 bits and the next 64 (at most 113 bits in
    // all), by 2^63 and 2^64 written in decimal (hexadecimal floating
    // literals are C++17).
    const long double top = a * 9223372036854775808.0L;
    const auto hi = static_cast<std::uint64_t>(top);
    const long double rest = (top - static_cast<long double>(hi)) * 18446744073709551616.0L;
    const auto lo = static_cast<std::uint64_t>(rest);
    const bool lost = rest != static_cast<long double>(lo);
    return round(negative, e - 127, {hi, lo | (lost ? 1u : 0u)});
  }

  static constexpr SoftExtended add(SoftExtended a, SoftExtended b, bool subtract) {
    SoftExtended special{};
    if (specialOperand(a, b, special)) return special;  // a NaN keeps its sign
    if (subtract) b = -b;
    if (a.isInfinite() || b.isInfinite()) {
      if (a.isInfinite() && b.isInfinite() && a.negative() != b.negative()) return defaultNaN();
      return a.isInfinite() ? a : b;
    }
    if (a.isZero() && b.isZero()) return zero(a.negative() && b.negative());
    Parts x = a.parts(), y = b.parts();
    if (y.exponent > x.exponent || (y.exponent == x.exponent && y.significand > x.significand)) {
      const Parts t = x;
      x = y;
      y = t;
    }
    // |x| >= |y|.  Both significands get one bit of headroom for a carry and
    // 63 bits below them; y is aligned to x, what falls off kept as sticky.
    const soft_extended_detail::Wide wx{x.significand >> 1, x.significand << 63};
    const soft_extended_detail::Wide wy = shiftRightSticky(
        {y.significand >> 1, y.significand << 63}, x.exponent - y.exponent);
    soft_extended_detail::Wide sum{0, 0};
    if (x.negative == y.negative) {
      sum.lo = wx.lo + wy.lo;
      sum.hi = wx.hi + wy.hi + (sum.lo < wx.lo ? 1 : 0);
    } else {
      sum.lo = wx.lo - wy.lo;
      sum.hi = wx.hi - wy.hi - (wx.lo < wy.lo ? 1 : 0);
    }
    if (sum.hi == 0 && sum.lo == 0) return zero(false);
    return round(x.negative, x.exponent - kExponentBias - 126, sum);
  }

  static constexpr SoftExtended multiply(SoftExtended a, SoftExtended b) {
    SoftExtended special{};
    if (specialOperand(a, b, special)) return special;
    const bool negative = a.negative() != b.negative();
    if (a.isInfinite() || b.isInfinite()) {
      if (a.isZero() || b.isZero()) return defaultNaN();
      return infinity(negative);
    }
    if (a.isZero() || b.isZero()) return zero(negative);
    const Parts x = a.parts(), y = b.parts();
    return round(negative, x.exponent + y.exponent - 2 * (kExponentBias + 63),
                 soft_extended_detail::multiply(x.significand, y.significand));
  }

  static constexpr SoftExtended divide(SoftExtended a, SoftExtended b) {
    SoftExtended special{};
    if (specialOperand(a, b, special)) return special;
    const bool negative = a.negative() != b.negative();
    if (a.isInfinite()) return b.isInfinite() ? defaultNaN() : infinity(negative);
    if (b.isInfinite()) return zero(negative);
    if (b.isZero()) return a.isZero() ? defaultNaN() : infinity(negative);
    if (a.isZero()) return zero(negative);
    Parts x = a.parts(), y = b.parts();
    // Normalise the subnormals: both significands get their leading bit at 63.
    const int xz = bits::countlZero(x.significand), yz = bits::countlZero(y.significand);
    x.significand <<= xz;
    x.exponent -= xz;
    y.significand <<= yz;
    y.exponent -= yz;
    // 128 bits of quotient and a sticky remainder.
    const int shift = x.significand >= y.significand ? 63 : 64;
    const soft_extended_detail::Wide n =
        shift == 63 ? soft_extended_detail::Wide{x.significand >> 1, x.significand << 63}
                    : soft_extended_detail::Wide{x.significand, 0};
    const soft_extended_detail::Wide q1 = soft_extended_detail::divide(n, y.significand);
    const soft_extended_detail::Wide q2 = soft_extended_detail::divide({q1.lo, 0}, y.significand);
    return round(negative, x.exponent - y.exponent - shift - 64,
                 {q1.hi, q2.hi | (q2.lo != 0 ? 1u : 0u)});
  }

  static constexpr Order compare(SoftExtended a, SoftExtended b) {
    if (a.isNaN() || b.isNaN() || a.unsupported() || b.unsupported()) return Order::Unordered;
    if (a.isZero() && b.isZero()) return Order::Equal;
    if (a.negative() != b.negative()) return a.negative() ? Order::Less : Order::Greater;
    const Parts x = a.parts(), y = b.parts();
    Order magnitude = Order::Equal;
    if (x.exponent != y.exponent) {
      magnitude = x.exponent < y.exponent ? Order::Less : Order::Greater;
    } else if (x.significand != y.significand) {
      magnitude = x.significand < y.significand ? Order::Less : Order::Greater;
    }
    if (!a.negative() || magnitude == Order::Equal) return magnitude;
    return magnitude == Order::Less ? Order::Greater : Order::Less;
  }

  std::uint64_t significand_;
  std::uint16_t signExponent_;
};

template <>
struct std::numeric_limits<SoftExtended> {
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr std::float_denorm_style has_denorm = std::denorm_present;
  static constexpr bool has_denorm_loss = false;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = false;
  static constexpr int digits = kSignificandBits;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int radix = 2;
  static constexpr int min_exponent = 2 - kExponentBias;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent = kSpecialExponent - kExponentBias;
  static constexpr int max_exponent10 = kLargestDecimalExponent;
  static constexpr bool traps = false;
  static constexpr bool tinyness_before = false;

  static constexpr SoftExtended min() {
    return SoftExtended::fromFields(false, 1, kIntegerBit);
  }
  static constexpr SoftExtended lowest() { return -max(); }
  static constexpr SoftExtended max() {
    return SoftExtended::fromFields(false, kSpecialExponent - 1, ~std::uint64_t{0});
  }
  static constexpr SoftExtended epsilon() {
    return SoftExtended::fromFields(false, kExponentBias - 63, kIntegerBit);
  }
  static constexpr SoftExtended round_error() {
    return SoftExtended::fromFields(false, kExponentBias - 1, kIntegerBit);
  }
  static constexpr SoftExtended infinity() { return SoftExtended::infinity(false); }
  static constexpr SoftExtended quiet_NaN() {
    return SoftExtended::fromFields(false, kSpecialExponent, 0xC000000000000000u);
  }
  static constexpr SoftExtended signaling_NaN() {
    return SoftExtended::fromFields(false, kSpecialExponent, 0xA000000000000000u);
  }
  static constexpr SoftExtended denorm_min() { return SoftExtended::fromFields(false, 0, 1); }
};
