// textToReal and realToText.
//
// The first byte chooses the mode:
//   even: the rest (at most 255 bytes) is a word for textToReal.  It must be
//         accepted exactly when it has the number syntax and, for a syntactic
//         number, when its written exponent lies in -4998..4998 and its value
//         does not overflow; an accepted word's value is finite and equals
//         the correctly rounded value of the same number in plain decimal
//         form (computed independently here); its realToText round-trips.
//   1 modulo 4: the next 10 bytes are an Extended bit pattern for realToText.
//   3 modulo 4: the next 8 bytes seed the generators of the differential
//         tests (tests/support/decimal_cases.h), which lean towards halfway
//         points, subnormals, the overflow bound and long mantissas; bit 2 of
//         the first byte chooses a text for textToReal (held as a word is) or
//         a value for realToText.
// Every finite value's text is 23 characters of the fixed form and reads
// back, without its sign position's blank, to the value within 15
// significant digits; its 18 significant digits are exactly those that
// glibc's printf("%.17Le") gives for the same long double.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "reals/decimal.h"
#include "reals/extended.h"
#include "support/decimal_cases.h"
#include "support/extended_cases.h"
#include "support/extended_io.h"
#include "text/text.h"

namespace {

[[noreturn]] void broken(const char* what, std::string_view text, Extended value) {
  std::fprintf(stderr, "\n*** broken property: %s\ntext: \"", what);
  for (unsigned char c : text) {
    if (c >= 32 && c < 127 && c != '"' && c != '\\') {
      std::fputc(c, stderr);
    } else {
      std::fprintf(stderr, "\\x%02x", c);
    }
  }
  std::fprintf(stderr, "\"\nvalue: %.21Lg\n", toLongDouble(value));
  std::abort();
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The number syntax, parsed on its own.
struct Parsed {
  bool syntax = false;      // the text has the number syntax
  bool exponentOk = false;  // its exponent lies in -4998..4998
  std::string plain;        // the same number as [-]digits[.digits]e<exp>
  long magnitude = 0;       // decimal exponent of its leading digit
  bool zero = true;         // all mantissa digits are zero
};

Parsed parse(std::string_view s) {
  Parsed p;
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string integer, fraction;
  while (i < s.size() && isDigit(s[i])) integer += s[i++];
  bool point = false;
  if (i < s.size() && s[i] == '.') {
    point = true;
    ++i;
    while (i < s.size() && isDigit(s[i])) fraction += s[i++];
  }
  if (integer.empty() && !point) return p;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool minus = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) minus = s[i++] == '-';
    if (i < s.size() && s[i] == '$') {
      ++i;
      std::string hex;
      while (i < s.size() && hexDigit(s[i]) >= 0) hex += s[i++];
      if (hex.empty()) return p;
      const std::size_t first = hex.find_first_not_of('0');
      const std::string significant = first == std::string::npos ? "" : hex.substr(first);
      if (significant.size() > 8) return p;
      std::uint32_t bits = 0;
      for (char h : significant) bits = bits * 16 + static_cast<std::uint32_t>(hexDigit(h));
      exponent = static_cast<std::int32_t>(bits);
    } else {
      std::string digits;
      while (i < s.size() && isDigit(s[i])) digits += s[i++];
      if (digits.empty()) return p;
      const std::size_t first = digits.find_first_not_of('0');
      exponent = first == std::string::npos  ? 0
                 : digits.size() - first > 9 ? 1000000000LL
                                             : std::stoll(digits.substr(first));
    }
    if (minus) exponent = -exponent;
  }
  if (i != s.size()) return p;
  p.syntax = true;
  p.exponentOk = exponent >= -4998 && exponent <= 4998;
  if (!p.exponentOk) return p;

  const std::string digits = integer + fraction;
  const std::size_t lead = digits.find_first_not_of('0');
  p.zero = lead == std::string::npos;
  if (!p.zero) {
    p.magnitude = static_cast<long>(integer.size()) - 1 - static_cast<long>(lead) +
                  static_cast<long>(exponent);
  }
  p.plain = (negative ? "-" : "") + (integer.empty() ? std::string("0") : integer) + "." +
            fraction + "e" + std::to_string(exponent);
  return p;
}

// The fixed form: sign position, d.dddddddddddddd, E, sign, 4 digits.
bool wellFormed(const Text& t) {
  if (t.size() != 23) return false;
  if (t[0] != ' ' && t[0] != '-') return false;
  if (!isDigit(t[1]) || t[2] != '.') return false;
  for (int k = 3; k < 17; ++k) {
    if (!isDigit(t[k])) return false;
  }
  if (t[17] != 'E' || (t[18] != '+' && t[18] != '-')) return false;
  for (int k = 19; k < 23; ++k) {
    if (!isDigit(t[k])) return false;
  }
  return true;
}

void checkDigits(Extended x) {
  ExtendedBits bits = toBits(x);
  bits.negative = false;
  char expanded[48];
  std::snprintf(expanded, sizeof expanded, "%.17Le", x87Value(bits));
  const SignificantDigits got = toSignificantDigits(bits);
  if (got.digits[0] != expanded[0] || std::memcmp(got.digits + 1, expanded + 2, 17) != 0 ||
      got.exponent != std::strtol(expanded + 20, nullptr, 10)) {
    broken("the 18 significant digits differ from printf's", expanded, x);
  }
}

void checkText(Extended x, std::string_view origin) {
  const Text t = realToText(x);
  if (!isFinite(x)) {
    if (t.size() != 23) broken("realToText of a non-finite value is not 23 characters", origin, x);
    return;
  }
  if (!wellFormed(t)) broken("realToText is not of the 23-character form", t.view(), x);
  if ((t[0] == '-') != isNegative(x)) broken("realToText sign", t.view(), x);
  if (x == 0) {
    if (t.view().substr(1) != "0.00000000000000E+0000") broken("realToText of zero", t.view(), x);
    return;
  }
  if (t[1] == '0') broken("realToText: leading digit 0 for a nonzero value", t.view(), x);
  checkDigits(x);
  // The sign position's blank is not part of the number syntax.
  const std::string_view number = t[0] == ' ' ? t.view().substr(1) : t.view();
  const Optional<Extended> back = textToReal(number);
  if (!back) broken("realToText gives a text textToReal rejects", t.view(), x);
  // 15 significant digits: within half a unit of the 15th digit, plus half a
  // unit of the 18th (the digits are rounded at the 18th first, then at the
  // 16th), plus the rounding of the conversion back and a denormal's coarse
  // spacing.  A unit of the 15th digit is at most 1e-14 of the value.
  const Extended bound = absolute(x) * 5.00501e-15L + std::numeric_limits<Extended>::denorm_min();
  if (!(absolute(*back - x) <= bound)) broken("realToText does not round-trip", t.view(), x);
}

void checkWord(std::string_view word) {
  const Optional<Extended> value = textToReal(word);
  const Parsed p = parse(word);
  if (!p.syntax || !p.exponentOk) {
    if (value)
      broken("textToReal accepts a word outside the syntax or exponent range", word, *value);
    return;
  }
  // glibc's strtold rounds correctly and gives infinity on overflow.
  const Extended expected = std::strtold(p.plain.c_str(), nullptr);
  if (!value) {
    // 1e4932 fits, anything from 1.19e4932 on overflows.
    if (p.zero || p.magnitude < 4932 || !isInfinite(expected)) {
      broken("textToReal rejects a number in range", word, expected);
    }
    return;
  }
  if (!isFinite(*value)) broken("textToReal gives a non-finite value", word, *value);
  if (p.magnitude > 4932) broken("textToReal accepts an overflowing number", word, *value);
  if (!sameBits(*value, expected)) broken("textToReal is not correctly rounded", word, *value);
  checkText(*value, word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  if (data[0] % 4 == 3) {
    if (size < 9) return -1;
    std::uint64_t seed = 0;
    std::memcpy(&seed, data + 1, 8);
    std::mt19937_64 random(seed);
    if ((data[0] & 4) != 0) {
      const Extended x = fromBits(randomFiniteBits(random));
      checkText(x, "a generated value");
    } else {
      checkWord(randomDecimalText(random));
    }
    return 0;
  }
  if (data[0] % 2 == 1) {
    if (size < 11) return -1;
    ExtendedBits bits;
    std::memcpy(&bits.significand, data + 1, 8);
    bits.exponent = static_cast<std::uint16_t>((data[9] | data[10] << 8) & 0x7FFF);
    bits.negative = (data[10] & 0x80) != 0;
    const Extended x = fromBits(bits);
    // Encodings that arithmetic never produces (pseudo-denormals, unnormals,
    // pseudo-infinities): the explicit integer bit must be set exactly when
    // the exponent field is not zero.
    const bool integerBit = (data[8] & 0x80) != 0;
    const bool exponentZero = data[9] == 0 && (data[10] & 0x7F) == 0;
    if (integerBit == exponentZero) return -1;
    checkText(x, std::string_view(reinterpret_cast<const char*>(data + 1), 10));
    return 0;
  }
  const std::size_t n = size - 1 > Text::kCapacity ? Text::kCapacity : size - 1;
  checkWord(std::string_view(reinterpret_cast<const char*>(data + 1), n));
  return 0;
}
