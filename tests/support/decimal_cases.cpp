#include "support/decimal_cases.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <vector>

#include "reals/big_integer.h"
#include "reals/extended_format.h"
#include "support/big_integer_text.h"

namespace {

std::uint64_t below(std::mt19937_64& random, std::uint64_t bound) { return random() % bound; }

// The decimal digits of odd * 2^twos, as 0.digits * 10^magnitude, without
// trailing zeros: all of them when `exact`, else the first `limit` ones.
struct Exact {
  std::string digits;
  long magnitude = 0;
  bool exact = true;
};

// n = n * 5^k, by one multiplication with 5^(128 j), each made once and
// kept: the exact values of the smallest subnormals need powers up to
// 5^16446, far beyond those the conversions keep for their own numbers.
void multiplyByFive(BigInteger& n, std::size_t k) {
  static std::vector<BigInteger> powers{BigInteger(1)};
  const std::size_t j = k / 128;
  while (powers.size() <= j) {
    BigInteger next = powers.back();
    next.multiplyByPowerOfFive(128);
    powers.push_back(next);
  }
  n = n * powers[j];
  n.multiplyByPowerOfFive(k % 128);
}

Exact exactDigits(BigInteger odd, long twos, std::size_t limit) {
  Exact e;
  long point = 0;  // the value is odd * 10^point after the scaling below
  if (twos >= 0) {
    odd.shiftLeft(static_cast<std::size_t>(twos));
  } else {
    multiplyByFive(odd, static_cast<std::size_t>(-twos));
    point = twos;
  }
  // At least this many digits: floor((bits - 1) * log10(2)) + 1.
  const auto atLeast = static_cast<std::size_t>((odd.bitLength() - 1) * 30102 / 100000 + 1);
  std::size_t dropped = 0;
  if (atLeast > limit + 1) {
    // Only the first digits: the quotient by a power of ten.
    dropped = atLeast - limit - 1;
    BigInteger power(1);
    multiplyByFive(power, dropped);
    power.shiftLeft(dropped);
    BigInteger quotient, remainder;
    divide(odd, power, quotient, remainder);
    e.exact = remainder.isZero();
    odd = quotient;
  }
  e.digits = toDecimal(odd);
  e.magnitude = static_cast<long>(e.digits.size() + dropped) + point;
  if (e.digits.size() > limit) {
    e.exact = e.exact && e.digits.find_first_not_of('0', limit) == std::string::npos;
    e.digits.resize(limit);
  }
  const std::size_t end = e.digits.find_last_not_of('0');
  e.digits.erase(end == std::string::npos ? 0 : end + 1);
  return e;
}

// value = significand * 2^scale
long scaleOf(const ExtendedBits& bits) {
  return static_cast<long>(bits.exponent == 0 ? 1 : bits.exponent) - kExponentBias - 63;
}

// `digits` (no leading zero) times 10^(magnitude - digits.size()), written in
// one of several equivalent ways, all within the written exponent's range.
std::string write(std::mt19937_64& random, bool negative, const std::string& digits,
                  long magnitude) {
  std::string text = negative ? "-" : random() % 8 == 0 ? "+" : "";
  const auto count = static_cast<long>(digits.size());
  const unsigned form = static_cast<unsigned>(below(random, 4));
  if (form == 0 && magnitude > 0 && magnitude <= count) {
    // The point inside the digits, or after them, no exponent.
    text += digits.substr(0, static_cast<std::size_t>(magnitude));
    text += '.';
    text += digits.substr(static_cast<std::size_t>(magnitude));
  } else if (form == 1 && magnitude - count >= -4998 && magnitude - count <= 4998) {
    text += digits;  // an integer mantissa
    text += 'e' + std::to_string(magnitude - count);
  } else if (form == 2 && magnitude - 1 >= -4998 && magnitude - 1 <= 4998) {
    text += digits.substr(0, 1);
    text += '.';
    text += digits.substr(1);
    text += (random() % 2 ? 'E' : 'e') + std::to_string(magnitude - 1);
  } else {
    text += '.';
    text += digits;
    text += 'e' + std::to_string(magnitude);
  }
  return text;
}

// Room for the digits in a 255-character text: sign, point, "e-4998" and a
// few digits appended by a variant.
constexpr std::size_t kMaxDigits = 240;

// A text at or near the exact value `e`: cut to at most `limit` digits, then
// perhaps nudged just above or below.
std::string nearExact(std::mt19937_64& random, bool negative, Exact e) {
  const bool fits = e.exact;  // else the digits stop just below the value
  switch (below(random, 4)) {
    case 0:
      break;
    case 1:
      if (fits) {
        e.digits += "0001";  // just above
      } else {
        // One more in the last digit kept: just above.
        std::size_t k = e.digits.size();
        while (k > 0 && e.digits[k - 1] == '9') e.digits[--k] = '0';
        if (k == 0) {
          e.digits.insert(0, 1, '1');
          ++e.magnitude;
        } else {
          ++e.digits[k - 1];
        }
      }
      break;
    case 2:
      if (fits) {
        // Just below: ...d999 with d one less than the last digit.
        std::size_t k = e.digits.size() - 1;
        while (e.digits[k] == '0') e.digits[k--] = '9';
        --e.digits[k];
        e.digits += "999";
        if (e.digits[0] == '0') {
          e.digits.erase(0, 1);
          --e.magnitude;
        }
      }
      break;
    default:
      e.digits += std::string(below(random, 6), '0');  // the same value
      break;
  }
  return write(random, negative, e.digits, e.magnitude);
}

std::string randomDigits(std::mt19937_64& random, std::size_t count) {
  std::string digits;
  const unsigned style = static_cast<unsigned>(below(random, 4));
  for (std::size_t k = 0; k < count; ++k) {
    const unsigned r = static_cast<unsigned>(below(random, 10));
    digits += static_cast<char>(style == 1   ? (r < 8 ? '9' : '0' + r)
                                : style == 2 ? (r < 8 ? '0' : '0' + r)
                                             : '0' + r);
  }
  digits[0] = static_cast<char>('1' + below(random, 9));
  return digits;
}

}  // namespace

// Each draw is a statement of its own (the order of the operands of one
// expression is unspecified), so that every compiler makes the same cases.
ExtendedBits randomFiniteBits(std::mt19937_64& random) {
  ExtendedBits bits;
  bits.negative = random() % 2 == 0;
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
  switch (below(random, 6)) {
    case 0:
    case 1:
      bits.exponent = static_cast<std::uint16_t>(1 + below(random, 0x7FFE));
      bits.significand = random() | kTop;
      break;
    case 2:  // subnormal
      bits.significand = random() & ~kTop;
      bits.significand >>= below(random, 64);
      break;
    case 3: {  // the ends of the range and of the significands, and around 1
      static constexpr std::uint16_t kExponents[] = {1, 2, 3, 0x7FFE, 0x7FFD, 16383, 16382, 16384};
      bits.exponent = kExponents[below(random, std::size(kExponents))];
      const std::uint64_t small = below(random, 4);
      bits.significand = random() % 2 ? kTop + small : ~std::uint64_t{0} - small;
      break;
    }
    default: {
      // odd * 2^-j with 19 significant digits ending in 5: a tie at 18 digits.
      const unsigned j = static_cast<unsigned>(below(random, 26));
      std::uint64_t five = 1;
      for (unsigned k = 0; k < j; ++k) five *= 5;
      const std::uint64_t low = (1000000000000000000 + five - 1) / five;
      std::uint64_t high = 9999999999999999999u / five;
      std::uint64_t odd = low + below(random, high - low + 1);
      if (j == 0) odd = odd / 10 * 10 + 5;
      odd |= 1;
      const int shift = std::countl_zero(odd);
      bits.significand = odd << shift;
      bits.exponent = static_cast<std::uint16_t>(63 - shift - static_cast<int>(j) + kExponentBias);
      break;
    }
  }
  return bits;
}

std::string exactDecimal(const ExtendedBits& bits) {
  if (bits.significand == 0) return "0";
  const int zeros = std::countr_zero(bits.significand);
  const Exact e = exactDigits(BigInteger(bits.significand >> zeros), scaleOf(bits) + zeros,
                              std::string::npos - 1);
  return (bits.negative ? "-0." : "0.") + e.digits + "e" + std::to_string(e.magnitude);
}

std::string randomDecimalText(std::mt19937_64& random) {
  const bool negative = random() % 4 == 0;
  switch (below(random, 8)) {
    case 0: {  // short, most of them converted directly
      const std::string digits = randomDigits(random, 1 + below(random, 22));
      const long magnitude = static_cast<long>(below(random, 80)) - 40;
      return write(random, negative, digits, magnitude);
    }
    case 1:
    case 2: {  // any length, any magnitude
      const std::string digits = randomDigits(random, 1 + below(random, kMaxDigits));
      // Up to 10^4934: a few overflow.
      const long magnitude = static_cast<long>(below(random, 4935 + 4960)) - 4960;
      return write(random, negative, digits, magnitude);
    }
    case 3:
    case 4: {  // halfway between a value and its neighbour above or below
      ExtendedBits bits = randomFiniteBits(random);
      if (bits.significand == 0) bits.significand = 1;
      BigInteger odd(bits.significand);
      odd.shiftLeft(1);
      odd = odd + BigInteger(1);
      if (random() % 4 == 0 && bits.significand > 1) {
        odd = BigInteger(bits.significand - 1);  // (2m - 1) / 2 = m - 1 + 1/2
        odd.shiftLeft(1);
        odd = odd + BigInteger(1);
      }
      const Exact e = exactDigits(odd, scaleOf(bits) - 1, 20 + below(random, kMaxDigits - 20));
      return nearExact(random, bits.negative, e);
    }
    case 5: {  // at or near a value itself
      const ExtendedBits bits = randomFiniteBits(random);
      if (bits.significand == 0) return negative ? "-0" : "0";
      const int zeros = std::countr_zero(bits.significand);
      const Exact e = exactDigits(BigInteger(bits.significand >> zeros), scaleOf(bits) + zeros,
                                  18 + below(random, kMaxDigits - 18));
      return nearExact(random, bits.negative, e);
    }
    case 6: {  // a long mantissa with the written exponent at a limit
      const bool high = random() % 2 == 0;
      const std::size_t count = 200 + below(random, kMaxDigits - 200);
      std::string text = negative ? "-" : "";
      if (high) {
        text += '.' + std::string(count - 20 - below(random, 20), '0');
        text += randomDigits(random, 20);
        text += "e4998";
      } else {
        text += randomDigits(random, count) + "e-4998";
      }
      return text;
    }
    default: {  // leading and trailing zeros around a few digits
      std::string text = negative ? "-" : "";
      text += std::string(below(random, 80), '0');
      text += '.';
      text += std::string(below(random, 80), '0');
      text += randomDigits(random, 1 + below(random, 25));
      text += std::string(below(random, 40), '0');
      text += 'e' + std::to_string(static_cast<long>(below(random, 9000)) - 4500);
      return text;
    }
  }
}
