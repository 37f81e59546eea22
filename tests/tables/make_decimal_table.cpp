// Writes the table of expected conversions (tests/tables/decimal_table.inc)
// with GNU MPFR as the referee, independently of the checker's conversions
// and of the platform's long double:
//
//   make_decimal_table > tests/tables/decimal_table.inc
//
// MPFR at precision 64 with the exponent range -16444..16384 and
// mpfr_subnormalize rounds exactly as the 80-bit format does (to nearest,
// ties to even, gradual underflow).  The cases come from the same seeded
// generators as the differential tests (tests/support/decimal_cases.h), so
// the table is the same wherever it is made.
#include <mpfr.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "reals/extended.h"
#include "support/decimal_cases.h"

namespace {

constexpr long kBias = 16383;
static_assert(sizeof(unsigned long) == 8, "the significands pass through unsigned long");
constexpr int kTextCases = 1500;
constexpr int kValueCases = 1500;

// The fields of the finite or infinite x (precision 64, subnormalised).
ExtendedBits fieldsOf(const mpfr_t x) {
  ExtendedBits bits;
  bits.negative = mpfr_signbit(x) != 0;
  if (mpfr_inf_p(x)) {
    bits.exponent = 0x7FFF;
    bits.significand = std::uint64_t{1} << 63;
    return bits;
  }
  if (mpfr_zero_p(x)) return bits;
  // x = 0.1... * 2^e: the leading bit is worth 2^(e - 1).
  const long e = mpfr_get_exp(x);
  const long lead = e - 1;
  mpfr_t scaled;
  mpfr_init2(scaled, 64);
  if (lead >= 1 - kBias) {
    mpfr_mul_2si(scaled, x, 64 - e, MPFR_RNDN);
    bits.exponent = static_cast<std::uint16_t>(lead + kBias);
  } else {
    mpfr_mul_2si(scaled, x, 16445, MPFR_RNDN);  // in units of the smallest subnormal
  }
  mpfr_abs(scaled, scaled, MPFR_RNDN);
  bits.significand = mpfr_get_ui(scaled, MPFR_RNDN);
  mpfr_clear(scaled);
  return bits;
}

// The value of finite fields, exactly.
void valueOf(mpfr_t x, const ExtendedBits& bits) {
  const long scale = static_cast<long>(bits.exponent == 0 ? 1 : bits.exponent) - kBias - 63;
  mpfr_set_ui_2exp(x, bits.significand, scale, MPFR_RNDN);
  if (bits.negative) mpfr_neg(x, x, MPFR_RNDN);
}

// The 23-character text: 18 digits rounded to nearest, then rounded at the
// 16th digit, 5 and above up.
std::string textOf(const ExtendedBits& bits) {
  std::string text(1, bits.negative ? '-' : ' ');
  if (bits.exponent == 0x7FFF) {
    text += bits.significand == std::uint64_t{1} << 63 ? "INF" : "NAN";
    text.resize(23, ' ');
    return text;
  }
  std::string digits(18, '0');
  long exponent = 0;
  if (bits.significand != 0) {
    mpfr_t x;
    mpfr_init2(x, 64);
    valueOf(x, bits);
    mpfr_abs(x, x, MPFR_RNDN);
    char buffer[32];
    mpfr_exp_t e = 0;
    mpfr_get_str(buffer, &e, 10, 18, x, MPFR_RNDN);
    mpfr_clear(x);
    digits = buffer;
    exponent = e - 1;
    // Keep 15 digits, up when the 16th is 5 or more.
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
      int k = 14;
      while (k >= 0 && digits[k] == '9') digits[k--] = '0';
      if (k < 0) {
        digits[0] = '1';
        ++exponent;
      } else {
        ++digits[k];
      }
    }
  }
  char rest[48];
  std::snprintf(rest, sizeof rest, "%c.%.14sE%c%04ld", digits[0], digits.c_str() + 1,
                exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  return text + rest;
}

void printText(const std::string& text) {
  std::printf("    {\"%s\", ", text.c_str());
  mpfr_t x;
  mpfr_init2(x, 64);
  char* end = nullptr;
  int ternary = mpfr_strtofr(x, text.c_str(), &end, 10, MPFR_RNDN);
  if (*end != '\0') {
    std::fprintf(stderr, "MPFR does not read all of %s\n", text.c_str());
    std::exit(1);
  }
  ternary = mpfr_subnormalize(x, ternary, MPFR_RNDN);
  (void)ternary;
  if (mpfr_inf_p(x)) {
    std::printf("false, false, 0, 0},\n");
  } else {
    const ExtendedBits b = fieldsOf(x);
    std::printf("true, %s, 0x%04X, 0x%016llX},\n", b.negative ? "true" : "false", b.exponent,
                static_cast<unsigned long long>(b.significand));
  }
  mpfr_clear(x);
}

void printValue(const ExtendedBits& b) {
  std::printf("    {%s, 0x%04X, 0x%016llX, \"%s\"},\n", b.negative ? "true" : "false", b.exponent,
              static_cast<unsigned long long>(b.significand), textOf(b).c_str());
}

}  // namespace

int main() {
  mpfr_set_emin(-16444);
  mpfr_set_emax(16384);
  std::mt19937_64 random(20261222);

  std::printf(
      "// Expected conversions, written by tests/tables/make_decimal_table.cpp with GNU MPFR;\n"
      "// do not edit.  textToReal: the text, whether it converts, then the fields.\n"
      "const TextCase kTextCases[] = {\n");
  for (const char* text :
       {"0.1",
        "1e4932",
        "1e4933",
        "1e-4951",
        "2e-4951",
        "1.8e-4951",
        "1.82e-4951",
        "1.822599765941237301264202966809709908199525407846781671860490243514185844316698e-4951",
        "1.822599765941237301264202966809709908199525407846781671860490243514185844316699e-4951",
        "3.36210314311209350626e-4932",
        "3.3621031431120935062e-4932",
        "1.18973149535723176505351158982948866796625400469556721895649927756249918185e4932",
        "1.18973149535723176505351158982948866796625400469556721895649927756249918186e4932",
        "1.0000000000000000000542101086242752217003726400434970855712890625",
        "1.0000000000000000000542101086242752217003726400434970855712890624",
        "1.0000000000000000000542101086242752217003726400434970855712890626",
        "1.0000000000000000001626303258728256651011179201304912567138671875",
        "18446744073709551615",
        "18446744073709551616",
        "18446744073709551617",
        "36893488147419103231",
        "36893488147419103233",
        "-0",
        "-1e-4998"}) {
    printText(text);
  }
  for (int k = 0; k < kTextCases; ++k) printText(randomDecimalText(random));
  std::printf(
      "};\n\n"
      "// realToText: the fields, then the 23-character text.\n"
      "const ValueCase kValueCases[] = {\n");
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
  for (const ExtendedBits b :
       {ExtendedBits{false, 0, 0}, ExtendedBits{true, 0, 0}, ExtendedBits{false, 0, 1},
        ExtendedBits{false, 1, kTop}, ExtendedBits{true, 0x7FFE, ~std::uint64_t{0}},
        ExtendedBits{false, 0x7FFF, kTop}, ExtendedBits{true, 0x7FFF, kTop},
        ExtendedBits{true, 0x7FFF, 0xC000000000000000}}) {
    printValue(b);
  }
  for (int k = 0; k < kValueCases; ++k) printValue(randomFiniteBits(random));
  std::printf("};\n");
  return 0;
}
