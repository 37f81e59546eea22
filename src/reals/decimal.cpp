#include "reals/decimal.h"

#include <algorithm>
#include <cstdint>

#include "reals/big_integer.h"
#include "reals/extended_format.h"

namespace {

constexpr long kMaxWrittenExponent = 4998;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// 10^0 to 10^27, every one exact in Extended (5^27 is below 2^64).
struct PowersOfTen {
  Extended value[28];
  constexpr PowersOfTen() : value() {
    Extended p = 1;
    for (Extended& v : value) {
      v = p;
      p *= 10;
    }
  }
};
constexpr PowersOfTen kPowersOfTen;

// The mantissa's digits: those before the point, then those after it.
struct Digits {
  StringView integer;
  StringView fraction;

  std::size_t size() const { return integer.size() + fraction.size(); }
  char operator[](std::size_t k) const {
    return k < integer.size() ? integer[k] : fraction[k - integer.size()];
  }
  // Appends the digits first..last (inclusive) to `n`.
  void appendTo(BigInteger& n, std::size_t first, std::size_t last) const {
    const std::size_t split = integer.size();
    if (first < split) n.appendDigits(integer.substr(first, std::min(last + 1, split) - first));
    if (last >= split) {
      const std::size_t from = first > split ? first - split : 0;
      n.appendDigits(fraction.substr(from, last + 1 - split - from));
    }
  }
};

// The value of at most 19 decimal digits scaled by 10^scale, |scale| <= 27:
// the digits make an integer below 2^64 and the power of ten is exact, so the
// one rounding of the product or quotient gives the correctly rounded value.
Extended scaledDigits(const Digits& digits, std::size_t first, std::size_t last, long scale) {
  std::uint64_t integer = 0;
  for (std::size_t k = first; k <= last; ++k) {
    integer = integer * 10 + static_cast<unsigned>(digits[k] - '0');
  }
  const auto value = static_cast<Extended>(integer);
  return scale < 0 ? value / kPowersOfTen.value[-scale] : value * kPowersOfTen.value[scale];
}

// n * 2^scale (n nonzero), where `inexact` says that the exact value lies a
// little above it (less than one unit of n's lowest bit), rounded onto the
// format: n's leading 128 bits, and a sticky bit for all below them.
RoundedExtended roundBigInteger(const BigInteger& n, long scale, bool inexact, bool negative) {
  const auto length = static_cast<long>(n.bitLength());
  Uint128 w{};
  bool sticky = inexact;
  if (length <= 128) {
    // All of n, its leading bit moved to bit 127, so that the sticky bit
    // lies below its lowest one (at length 128 it joins n's lowest bit, 64
    // bits below the rounding bit, which is all a sticky bit needs).
    const int up = static_cast<int>(128 - length);
    w = shiftLeft({n.bits(64, 64), n.bits(0, 64)}, up);
    scale -= up;
  } else {
    const auto low = static_cast<std::size_t>(length - 128);
    w = {n.bits(low + 64, 64), n.bits(low, 64)};
    sticky = sticky || n.anyBitBelow(low);
    scale += length - 128;
  }
  if (sticky) w.lo |= 1;
  return roundToExtended(negative, scale, w);
}

int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reads the exponent after "E" from s[i]; false when it is malformed or has
// too many hexadecimal digits.  Decimal exponents saturate far beyond the
// allowed range, so the range test catches them.  The arithmetic is 64-bit
// whatever the width of `long`: a hexadecimal exponent of -2^31 negated is
// 2^31, which the range test then refuses.
bool readExponent(StringView s, std::size_t& i, std::int64_t& exponent) {
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::int64_t value = 0;
  if (i < s.size() && s[i] == '$') {
    ++i;
    const std::size_t first = i;
    std::uint32_t bits = 0;
    int significant = 0;
    for (; i < s.size() && hexValue(s[i]) >= 0; ++i) {
      if (significant > 0 || s[i] != '0') ++significant;
      if (significant > 8) return false;
      bits = bits << 4 | static_cast<std::uint32_t>(hexValue(s[i]));
    }
    if (i == first) return false;
    // The 32 bits as two's complement.
    value = bits < 0x80000000u ? std::int64_t{bits} : std::int64_t{bits} - 0x100000000;
  } else {
    const std::size_t first = i;
    for (; i < s.size() && isDigit(s[i]); ++i) {
      if (value < 1000000) value = value * 10 + (s[i] - '0');
    }
    if (i == first) return false;
  }
  exponent = negative ? -value : value;
  return true;
}

// A number as written, its syntax checked: the sign, the mantissa's digits
// and the written exponent.
struct WrittenDecimal {
  bool negative = false;
  Digits digits;
  long exponent = 0;
};

// `s` taken apart by the syntax of decimal.h.  Empty when it breaks the
// syntax or when the written exponent lies outside -4998..4998.
Optional<WrittenDecimal> parseDecimal(StringView s) {
  WrittenDecimal written;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) written.negative = s[i++] == '-';

  const std::size_t integerStart = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  written.digits.integer = s.substr(integerStart, i - integerStart);
  bool point = false;
  if (i < s.size() && s[i] == '.') {
    point = true;
    const std::size_t fractionStart = ++i;
    while (i < s.size() && isDigit(s[i])) ++i;
    written.digits.fraction = s.substr(fractionStart, i - fractionStart);
  }
  if (written.digits.size() == 0 && !point) return kNone;

  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    std::int64_t exponent = 0;
    if (!readExponent(s, i, exponent)) return kNone;
    if (exponent < -kMaxWrittenExponent || exponent > kMaxWrittenExponent) return kNone;
    written.exponent = static_cast<long>(exponent);
  }
  if (i != s.size()) return kNone;
  return written;
}

// The extended value nearest to digits[first..last] * 10^scale (first and
// last significant digits), by exact integer arithmetic; empty on overflow.
// The value lies within the range of decimal exponents that the caller
// checked; `scale` alone may not (a long mantissa), so it is 64-bit.
Optional<Extended> exactNearest(const Digits& digits, std::size_t first, std::size_t last,
                                std::int64_t scale, bool negative) {
  // No halfway point between neighbouring extended values (nor the
  // overflow bound) has more than 11 516 significant digits, so a longer
  // mantissa rounds as its first kExactDigits digits followed by a 1 do:
  // both lie strictly between the same two multiples of the unit of the
  // last digit kept.
  constexpr std::int64_t kExactDigits = 12000;
  const auto count = static_cast<std::int64_t>(last - first + 1);
  BigInteger n;
  if (count > kExactDigits) {
    digits.appendTo(n, first, first + static_cast<std::size_t>(kExactDigits) - 1);
    n.multiplyAdd(10, 1);
    scale += count - kExactDigits - 1;
  } else {
    digits.appendTo(n, first, last);
  }
  RoundedExtended rounded{};
  if (scale >= 0) {
    // An integer: n * 5^scale * 2^scale exactly.
    n.multiplyByPowerOfFive(static_cast<std::size_t>(scale));
    rounded = roundBigInteger(n, static_cast<long>(scale), false, negative);
  } else {
    // n / (5^k * 2^k): a quotient of at least 66 bits and whether a
    // remainder is left decide the rounding.
    const auto k = static_cast<std::size_t>(-scale);
    BigInteger divisor(1);
    divisor.multiplyByPowerOfFive(k);
    const std::size_t wanted = divisor.bitLength() + 66;
    const std::size_t shift = n.bitLength() >= wanted ? 0 : wanted - n.bitLength();
    n.shiftLeft(shift);
    BigInteger quotient, remainder;
    divide(n, divisor, quotient, remainder);
    rounded = roundBigInteger(quotient, static_cast<long>(scale) - static_cast<long>(shift),
                              !remainder.isZero(), negative);
  }
  if (rounded.overflow) return kNone;
  return fromBits(rounded.bits);
}

// The extended value nearest to the number `written`; empty on overflow.
Optional<Extended> nearestExtended(const WrittenDecimal& written) {
  const Digits& digits = written.digits;
  const Extended zero = written.negative ? -Extended(0) : Extended(0);
  // The significant digits first..last, scaled by 10^scale.
  std::size_t first = 0;
  while (first < digits.size() && digits[first] == '0') ++first;
  if (first == digits.size()) return zero;
  std::size_t last = digits.size() - 1;
  while (digits[last] == '0') --last;
  // In 64 bits whatever the width of `long`: a text may be longer than 2^31
  // characters where `long` is 32 bits.
  const auto count = static_cast<std::int64_t>(last - first + 1);
  const std::int64_t scale = std::int64_t{written.exponent} -
                             static_cast<std::int64_t>(digits.fraction.size()) +
                             static_cast<std::int64_t>(digits.size() - 1 - last);

  // Most numbers are short: they are converted directly.
  if (count <= 19 && scale >= -27 && scale <= 27) {
    const Extended value = scaledDigits(digits, first, last, static_cast<long>(scale));
    return written.negative ? -value : value;
  }
  // The value lies in [10^(magnitude - 1), 10^magnitude).
  const std::int64_t magnitude = count + scale;
  if (magnitude - 1 > kLargestDecimalExponent) return kNone;
  if (magnitude <= kVanishingDecimalExponent) return zero;
  return exactNearest(digits, first, last, scale, written.negative);
}

}  // namespace

Optional<Extended> textToReal(StringView text) {
  const Optional<WrittenDecimal> written = parseDecimal(text);
  if (!written) return kNone;
  return nearestExtended(*written);
}

SignificantDigits toSignificantDigits(const ExtendedBits& bits, int count) {
  SignificantDigits result;
  for (char& d : result.digits) d = '0';
  result.exponent = 0;
  if (bits.significand == 0) return result;
  // The value is significand * 2^scale; the exponent field 0 of the
  // subnormals stands for the same unit as 1.
  const long scale =
      static_cast<long>(bits.exponent == 0 ? 1 : bits.exponent) - kExponentBias - (kSignificandBits - 1);
  const BigInteger significand(bits.significand);
  const long top = static_cast<long>(significand.bitLength()) - 1 + scale;
  // floor(top * log10(2)), or one off: corrected below.
  long decimal = static_cast<long>((static_cast<std::int64_t>(top) * 1292913986) >> 32);
  // The quotient below has `count` digits when it lies in [low, high).
  BigInteger low(1);
  low.multiplyByPowerOfFive(static_cast<std::size_t>(count - 1));
  low.shiftLeft(static_cast<std::size_t>(count - 1));
  BigInteger high = low;
  high.multiplyAdd(10);
  for (;;) {
    // value * 10^(count - 1 - decimal) = significand * 5^p * 2^(scale + p).
    const long p = count - 1 - decimal;
    BigInteger numerator = significand;
    BigInteger denominator(1);
    if (p >= 0) {
      numerator.multiplyByPowerOfFive(static_cast<std::size_t>(p));
    } else {
      denominator.multiplyByPowerOfFive(static_cast<std::size_t>(-p));
    }
    const long twos = scale + p;
    if (twos >= 0) {
      numerator.shiftLeft(static_cast<std::size_t>(twos));
    } else {
      denominator.shiftLeft(static_cast<std::size_t>(-twos));
    }
    BigInteger quotient, remainder;
    divide(numerator, denominator, quotient, remainder);
    if (compare(quotient, high) >= 0) {
      ++decimal;
      continue;
    }
    if (compare(quotient, low) < 0) {
      --decimal;
      continue;
    }
    remainder.shiftLeft(1);
    const int half = compare(remainder, denominator);
    if (half > 0 || (half == 0 && (quotient.low64() & 1) != 0)) quotient.multiplyAdd(1, 1);
    if (quotient == high) {
      quotient = low;
      ++decimal;
    }
    for (int k = count - 1; k >= 0; --k) {
      result.digits[k] = static_cast<char>('0' + quotient.divideSmall(10));
    }
    result.exponent = decimal;
    return result;
  }
}

Text realToText(Extended value) {
  Text text;
  text.append(isNegative(value) ? '-' : ' ');
  if (!isFinite(value)) {
    text.append(isNan(value) ? "NAN" : "INF");
    while (text.size() < 23) text.append(' ');
    return text;
  }
  const SignificantDigits significant = toSignificantDigits(toBits(value));
  char digits[18];
  for (int k = 0; k < 18; ++k) digits[k] = significant.digits[k];
  long exponent = significant.exponent;

  if (digits[15] >= '5') {
    int k = 14;
    for (; k >= 0 && digits[k] == '9'; --k) digits[k] = '0';
    if (k >= 0) {
      ++digits[k];
    } else {
      digits[0] = '1';
      ++exponent;
    }
  }
  text.append(digits[0]);
  text.append('.');
  for (int k = 1; k < 15; ++k) text.append(digits[k]);
  text.append('E');
  text.append(exponent < 0 ? '-' : '+');
  const long magnitude = exponent < 0 ? -exponent : exponent;
  text.append(static_cast<char>('0' + magnitude / 1000 % 10));
  text.append(static_cast<char>('0' + magnitude / 100 % 10));
  text.append(static_cast<char>('0' + magnitude / 10 % 10));
  text.append(static_cast<char>('0' + magnitude % 10));
  return text;
}
