#include "framework/decimal.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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

// The value of at most 19 decimal digits scaled by 10^scale, |scale| <= 27,
// without the library: the digits make an integer below 2^64 and the power of
// ten is exact, so the one rounding of the product or quotient gives the
// correctly rounded value.
Extended scaledDigits(const char* digits, std::size_t count, long scale) {
  std::uint64_t integer = 0;
  for (std::size_t k = 0; k < count; ++k) integer = integer * 10 + static_cast<unsigned>(digits[k] - '0');
  const auto value = static_cast<Extended>(integer);
  return scale < 0 ? value / kPowersOfTen.value[-scale] : value * kPowersOfTen.value[scale];
}

int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reads the exponent after "E" from s[i]; false when it is malformed or has
// too many hexadecimal digits.  Decimal exponents saturate far beyond the
// allowed range, so the range test catches them.
bool readExponent(std::string_view s, std::size_t& i, long& exponent) {
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  long value = 0;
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
    value = static_cast<std::int32_t>(bits);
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

}  // namespace

std::optional<Extended> textToReal(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  // The mantissa's digits, without the point, rewritten into a plain decimal
  // text for the library conversion: a sign, the digits (or one "0"), "e" and
  // the exponent.  Every text the checker reads (at most 255 characters) fits
  // the buffer on the stack; a longer one gets room of its own.
  constexpr std::size_t kExponentRoom = 24;  // "e", a sign, 20 digits, the end
  char small[Text::kCapacity + kExponentRoom];
  std::string large;
  char* plain = small;
  std::size_t room = sizeof small;
  if (s.size() + kExponentRoom > room) {
    large.resize(s.size() + kExponentRoom);
    plain = large.data();
    room = large.size();
  }
  std::size_t n = 0;
  if (negative) plain[n++] = '-';
  const std::size_t digitsStart = n;
  for (; i < s.size() && isDigit(s[i]); ++i) plain[n++] = s[i];
  bool point = false;
  long fractionDigits = 0;
  if (i < s.size() && s[i] == '.') {
    point = true;
    for (++i; i < s.size() && isDigit(s[i]); ++i, ++fractionDigits) plain[n++] = s[i];
  }
  if (n == digitsStart && !point) return std::nullopt;
  if (n == digitsStart) plain[n++] = '0';

  long exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (!readExponent(s, i, exponent)) return std::nullopt;
    if (exponent < -kMaxWrittenExponent || exponent > kMaxWrittenExponent) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;

  // Most numbers are short: they are converted directly.
  const long scale = exponent - fractionDigits;
  if (n - digitsStart <= 19 && scale >= -27 && scale <= 27) {
    const Extended value = scaledDigits(plain + digitsStart, n - digitsStart, scale);
    return negative ? -value : value;
  }

  std::snprintf(plain + n, room - n, "e%ld", scale);
  // glibc's strtold is correctly rounded; the text is now digits and a
  // decimal exponent only, without a point, so no locale can change its
  // reading.
  const long double value = std::strtold(plain, nullptr);
  if (std::isinf(value)) return std::nullopt;
  return Extended(value);
}

Text realToText(Extended value) {
  Text text;
  text.append(isNegative(value) ? '-' : ' ');
  if (!isFinite(value)) {
    text.append(isNan(value) ? "NAN" : "INF");
    while (text.size() < 23) text.append(' ');
    return text;
  }
  // 18 significant digits, correctly rounded: d.ddddddddddddddddde±x
  char expanded[48];
  std::snprintf(expanded, sizeof expanded, "%.17Le", static_cast<long double>(absolute(value)));
  char digits[18];
  digits[0] = expanded[0];
  for (int k = 1; k < 18; ++k) digits[k] = expanded[k + 1];
  long exponent = std::strtol(expanded + 20, nullptr, 10);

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
