// GNU MPFR as a second referee for the software extended arithmetic (test
// only).  MPFR with precision 64, exponents from -16444 to 16384 and
// mpfr_subnormalize after each rounding computes the x87's results in
// extended precision for every operation whose result is not a NaN.
//
//   make_extended_table                   writes the table of expected bits
//                                         that soft_extended_test.cpp includes
//                                         (tests/tables/extended_table.inc):
//                                         chosen cases, then random ones
//   make_extended_table check COUNT SEED  COUNT random cases, each held
//                                         against MPFR and, on x86, against
//                                         the x87; prints the counts and exits
//                                         1 on any mismatch
#include <mpfr.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/extended_cases.h"

namespace {

constexpr int kBias = 0x3FFF;

bool isValue(const ExtendedBits& b) {
  if (b.exponent == 0x7FFF) return b.significand == kIntegerBit;
  return (b.exponent == 0) == ((b.significand & kIntegerBit) == 0);
}

// Sets `x` (precision 64) to the value of `b`, exactly; b is a value.
void set(mpfr_t x, const ExtendedBits& b) {
  if (b.exponent == 0x7FFF) {
    mpfr_set_inf(x, b.negative ? -1 : 1);
  } else if (b.significand == 0) {
    mpfr_set_zero(x, b.negative ? -1 : 1);
  } else {
    const long exponent = (b.exponent == 0 ? 1 : b.exponent) - kBias - 63;
    mpfr_set_ui_2exp(x, static_cast<unsigned long>(b.significand), exponent, MPFR_RNDN);
    if (b.negative) mpfr_neg(x, x, MPFR_RNDN);
  }
}

// The fields of `x` (not a NaN), which the range and subnormalisation made a
// value of the format.
ExtendedBits fields(const mpfr_t x) {
  const bool negative = mpfr_signbit(x) != 0;
  if (mpfr_inf_p(x)) return {negative, 0x7FFF, kIntegerBit};
  if (mpfr_zero_p(x)) return {negative, 0, 0};
  const long e = mpfr_get_exp(x);  // x = m * 2^e, 1/2 <= |m| < 1
  mpfr_t scaled;
  mpfr_init2(scaled, 64);
  mpfr_mul_2si(scaled, x, 64 - e, MPFR_RNDN);
  mpfr_abs(scaled, scaled, MPFR_RNDN);
  std::uint64_t significand = mpfr_get_ui(scaled, MPFR_RNDN);
  mpfr_clear(scaled);
  long biased = e - 1 + kBias;
  if (biased <= 0) {
    significand >>= 1 - biased;
    biased = 0;
  }
  return {negative, static_cast<std::uint16_t>(biased), significand};
}

int compute(mpfr_t r, ExtendedOperation op, const mpfr_t a, const mpfr_t b) {
  switch (op) {
    case ExtendedOperation::Add:
      return mpfr_add(r, a, b, MPFR_RNDN);
    case ExtendedOperation::Subtract:
      return mpfr_sub(r, a, b, MPFR_RNDN);
    case ExtendedOperation::Multiply:
      return mpfr_mul(r, a, b, MPFR_RNDN);
    case ExtendedOperation::Divide:
      return mpfr_div(r, a, b, MPFR_RNDN);
  }
  return 0;
}

struct Verdict {
  bool known = false;  // false: the result is a NaN or an operand is not a value
  ExtendedBits bits;
  bool tie = false;  // the exact result lies halfway between two normal neighbours
};

Verdict referee(const ExtendedCase& c) {
  Verdict v;
  if (!isValue(c.a) || !isValue(c.b)) return v;
  mpfr_t a, b, r, wider;
  mpfr_inits2(64, a, b, r, static_cast<mpfr_ptr>(nullptr));
  mpfr_init2(wider, 65);
  set(a, c.a);
  set(b, c.b);
  int ternary = compute(r, c.operation, a, b);
  ternary = mpfr_check_range(r, ternary, MPFR_RNDN);
  mpfr_subnormalize(r, ternary, MPFR_RNDN);
  if (!mpfr_nan_p(r)) {
    v.known = true;
    v.bits = fields(r);
    const int exact65 = compute(wider, c.operation, a, b);
    v.tie = ternary != 0 && exact65 == 0 && v.bits.exponent != 0 && v.bits.exponent != 0x7FFF;
  }
  mpfr_clears(a, b, r, wider, static_cast<mpfr_ptr>(nullptr));
  return v;
}

std::string literal(const ExtendedBits& b) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "{%s, 0x%04X, 0x%016" PRIX64 "}",
                b.negative ? "true" : "false", static_cast<unsigned>(b.exponent), b.significand);
  return buffer;
}

// Cases chosen by hand: ties to even, the subnormal boundary, overflow, the
// tolerance bound.
std::vector<ExtendedCase> chosenCases() {
  using Op = ExtendedOperation;
  const ExtendedBits one{false, 0x3FFF, kIntegerBit}, ulpHalf{false, 0x3FFF - 64, kIntegerBit},
      ulpHalfAndMore{false, 0x3FFF - 64, kIntegerBit | 1}, three{false, 0x4000, 0xC000000000000000},
      oddOne{false, 0x3FFF, kIntegerBit | 1}, minNormal{false, 1, kIntegerBit}, minSub{false, 0, 1},
      maxSub{false, 0, ~kIntegerBit}, max{false, 0x7FFE, ~std::uint64_t{0}},
      half{false, 0x3FFE, kIntegerBit}, two{false, 0x4000, kIntegerBit},
      eps{false, 0x3FEE, 0xA7C5AC471B478423}, fiveHundred{false, 0x4007, 0xFA00000000000000},
      maxHalfUlp{false, 0x7FFE - 64, kIntegerBit}, ten{false, 0x4002, 0xA000000000000000};
  auto neg = [](ExtendedBits b) {
    b.negative = !b.negative;
    return b;
  };
  return {
      {Op::Add, one, ulpHalf},         // a tie: stays even
      {Op::Add, oddOne, ulpHalf},      // a tie: up to even
      {Op::Add, one, ulpHalfAndMore},  // beyond the tie: up
      {Op::Subtract, one, ulpHalf},    // below a power of two: the finer grid
      {Op::Subtract, two, minSub},
      {Op::Multiply, three, oddOne},
      {Op::Divide, one, three},
      {Op::Divide, two, three},
      {Op::Divide, one, ten},
      {Op::Subtract, minNormal, minSub},    // the largest subnormal
      {Op::Add, maxSub, minSub},            // up to the smallest normal
      {Op::Multiply, minSub, half},         // a tie at the bottom: to 0
      {Op::Multiply, {false, 0, 3}, half},  // a tie at the bottom: to even 2
      {Op::Multiply, minNormal, half},
      {Op::Divide, minNormal, three},
      {Op::Multiply, max, two},    // overflow
      {Op::Add, max, maxHalfUlp},  // a tie at the top: rounds up to infinity
      {Op::Subtract, neg(max), maxHalfUlp},
      {Op::Divide, max, half},
      {Op::Multiply, fiveHundred, eps},  // the tolerance bound
      {Op::Subtract, one, eps},
      {Op::Add, one, eps},
      {Op::Subtract, one, one},  // +0
      {Op::Add, neg(one), one},
      {Op::Subtract, {true, 0, 0}, {false, 0, 0}},
      {Op::Divide, one, {true, 0, 0}},
  };
}

int table(long count, std::uint64_t seed) {
  std::vector<ExtendedCase> cases = chosenCases();
  ExtendedCaseGenerator generator(seed, false);
  const long total = static_cast<long>(cases.size()) + count;
  while (static_cast<long>(cases.size()) < total) {
    const ExtendedCase c = generator.next();
    if (referee(c).known) cases.push_back(c);
  }
  std::printf(
      "// Expected results of the extended arithmetic, written by\n"
      "// tests/tables/make_extended_table.cpp with GNU MPFR (%ld random cases, seed %" PRIu64
      ");\n// do not edit.  The operation, the two operands' fields, the result's fields.\n",
      count, seed);
  for (const ExtendedCase& c : cases) {
    const Verdict v = referee(c);
    if (!v.known) continue;
    std::printf("{'%s', %s, %s, %s},\n", operationSign(c.operation), literal(c.a).c_str(),
                literal(c.b).c_str(), literal(v.bits).c_str());
  }
  return 0;
}

int check(long count, std::uint64_t seed) {
  ExtendedCaseGenerator generator(seed);
  long perOperation[4] = {}, againstMpfr = 0, mpfrMismatches = 0, againstX87 = 0, x87Mismatches = 0;
  long subnormal = 0, overflow = 0, cancelled = 0, ties = 0, nans = 0;
  for (long k = 0; k < count; ++k) {
    const ExtendedCase c = generator.next();
    ++perOperation[static_cast<int>(c.operation)];
    const ExtendedBits got = softResult(c);
    if (got.exponent == 0 && got.significand != 0) ++subnormal;
    if (got.exponent == 0x7FFF && got.significand == kIntegerBit && c.a.exponent != 0x7FFF &&
        c.b.exponent != 0x7FFF &&
        !(c.operation == ExtendedOperation::Divide && c.b.significand == 0)) {
      ++overflow;
    }
    if (got.exponent == 0x7FFF && got.significand != kIntegerBit) ++nans;
    if (got.significand == 0 && c.a.significand != 0 && c.b.significand != 0 &&
        (c.operation == ExtendedOperation::Add || c.operation == ExtendedOperation::Subtract)) {
      ++cancelled;
    }
    const Verdict v = referee(c);
    if (v.known) {
      ++againstMpfr;
      if (v.tie) ++ties;
      if (!(v.bits == got)) {
        if (++mpfrMismatches <= 10) {
          std::printf("MPFR: %s %s %s gave %s, MPFR %s\n", showBits(c.a).c_str(),
                      operationSign(c.operation), showBits(c.b).c_str(), showBits(got).c_str(),
                      showBits(v.bits).c_str());
        }
      }
    }
#ifdef CHECK_HAVE_X87
    ++againstX87;
    const ExtendedBits want = x87Result(c);
    if (!(want == got) && ++x87Mismatches <= 10) {
      std::printf("x87: %s %s %s gave %s, the x87 %s\n", showBits(c.a).c_str(),
                  operationSign(c.operation), showBits(c.b).c_str(), showBits(got).c_str(),
                  showBits(want).c_str());
    }
#endif
  }
  std::printf("operations: %ld (+ %ld, - %ld, * %ld, / %ld), seed %" PRIu64 "\n", count,
              perOperation[0], perOperation[1], perOperation[2], perOperation[3], seed);
  std::printf(
      "results: %ld subnormal, %ld overflowed to infinity, %ld exact zeros by cancellation, %ld "
      "NaN, "
      "%ld exact ties (normal range)\n",
      subnormal, overflow, cancelled, nans, ties);
  std::printf("against MPFR: %ld operations, %ld mismatches\n", againstMpfr, mpfrMismatches);
  std::printf("against the x87: %ld operations, %ld mismatches\n", againstX87, x87Mismatches);
  return mpfrMismatches == 0 && x87Mismatches == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  mpfr_set_emin(-16444);
  mpfr_set_emax(16384);
  if (argc == 1) return table(2000, 20261222);
  if (argc != 4 || std::strcmp(argv[1], "check") != 0) {
    std::fprintf(stderr, "usage: make_extended_table [check COUNT SEED]\n");
    return 2;
  }
  return check(std::strtol(argv[2], nullptr, 10), std::strtoull(argv[3], nullptr, 10));
}
