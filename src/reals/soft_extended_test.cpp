#include "reals/soft_extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "reals/extended.h"
#include "support/extended_cases.h"
#include "support/extended_io.h"

namespace {

using Bits = ExtendedBits;
using Op = ExtendedOperation;

SoftExtended soft(const Bits& b) {
  return SoftExtended::fromFields(b.negative, b.exponent, b.significand);
}
Bits bitsOf(SoftExtended x) { return {x.negative(), x.exponent(), x.significand()}; }

std::string describe(Op op, const Bits& a, const Bits& b) {
  return showBits(a) + " " + operationSign(op) + " " + showBits(b);
}

constexpr Bits kEps{false, 0x3FEE, 0xA7C5AC471B478423};

#ifdef CHECK_HAVE_X87
long double hardware(const Bits& b) { return x87Value(b); }
Bits bitsOf(long double x) { return x87Bits(x); }
#endif

// The number of random cases: CHECK_DIFFERENTIAL_CASES when set (the long
// run), otherwise `fallback`.  Only the tests against the x87 use it.
[[maybe_unused]] long caseCount(long fallback) {
  const char* text = std::getenv("CHECK_DIFFERENTIAL_CASES");
  return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

// The software arithmetic against the x87 itself, bit for bit: every result
// (NaN payloads and signs of zero included), every comparison and the
// tolerant comparison's two bounds, and the conversions to and from the
// hardware type.
TEST(SoftExtendedDifferential, EveryOperationGivesTheX87Bits) {
#ifndef CHECK_HAVE_X87
  GTEST_SKIP() << "no x87 on this platform: the tables below hold the referee's bits";
#else
  ExtendedCaseGenerator cases(20261222);
  const long count = caseCount(300000);
  long mismatches = 0;
  for (long k = 0; k < count && mismatches < 10; ++k) {
    const ExtendedCase c = cases.next();
    const Bits want = x87Result(c);
    const Bits got = softResult(c);
    if (!(got == want)) {
      ++mismatches;
      ADD_FAILURE() << describe(c.operation, c.a, c.b) << " gave " << showBits(got) << ", the x87 "
                    << showBits(want);
    }
    const unsigned wantDecisions = decisions(hardware(c.a), hardware(c.b), hardware(kEps));
    const unsigned gotDecisions = decisions(soft(c.a), soft(c.b), soft(kEps));
    if (gotDecisions != wantDecisions) {
      ++mismatches;
      ADD_FAILURE() << "comparisons of " << showBits(c.a) << " and " << showBits(c.b) << ": "
                    << std::hex << gotDecisions << ", the x87 " << wantDecisions;
    }
    // The conversions, for the fields that are values of the format.
    const long double x = hardware(c.a);
    const bool value = (c.a.exponent == 0) == ((c.a.significand >> 63) == 0);
    if (value && x == x && !(bitsOf(SoftExtended(x)) == c.a)) {
      ++mismatches;
      ADD_FAILURE() << "from long double " << showBits(c.a) << " gave "
                    << showBits(bitsOf(SoftExtended(x)));
    }
    if (value && x == x) {
      const Bits back = bitsOf(toLongDouble(soft(c.a)));
      if (!(back == c.a)) {
        ++mismatches;
        ADD_FAILURE() << "to long double " << showBits(c.a) << " gave " << showBits(back);
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
#endif
}

// The operations the x87 defines without a rounding: invalid operations,
// NaN propagation, signed zeros, infinities, division by zero.  These hold
// on every platform (the differential test above shows the x87 agrees).
TEST(SoftExtended, SpecialCases) {
  struct Case {
    Op op;
    Bits a, b, result;
  };
  constexpr std::uint64_t I = std::uint64_t{1} << 63;
  constexpr Bits zero{false, 0, 0}, negZero{true, 0, 0}, one{false, 0x3FFF, I},
      negOne{true, 0x3FFF, I}, inf{false, 0x7FFF, I}, negInf{true, 0x7FFF, I},
      indefinite{true, 0x7FFF, 0xC000000000000000};
  constexpr Bits quiet{false, 0x7FFF, 0xC000000000000123},
      quietBig{true, 0x7FFF, 0xC000000000000456}, signalling{true, 0x7FFF, 0x8000000000000789},
      signallingQuieted{true, 0x7FFF, 0xC000000000000789};
  const Case cases[] = {
      {Op::Subtract, inf, inf, indefinite},
      {Op::Add, inf, negInf, indefinite},
      {Op::Multiply, zero, inf, indefinite},
      {Op::Multiply, negInf, negZero, indefinite},
      {Op::Divide, zero, negZero, indefinite},
      {Op::Divide, inf, negInf, indefinite},
      {Op::Divide, one, zero, inf},
      {Op::Divide, negOne, zero, negInf},
      {Op::Divide, one, negZero, negInf},
      {Op::Divide, one, inf, zero},
      {Op::Divide, negOne, inf, negZero},
      {Op::Add, inf, one, inf},
      {Op::Subtract, one, inf, negInf},
      {Op::Multiply, negInf, negOne, inf},
      {Op::Add, one, negOne, zero},  // an exact zero sum is +0
      {Op::Subtract, negOne, negOne, zero},
      {Op::Add, negZero, negZero, negZero},  // except -0 + -0
      {Op::Add, zero, negZero, zero},
      {Op::Subtract, negZero, zero, negZero},
      {Op::Multiply, negZero, one, negZero},
      {Op::Multiply, negOne, zero, negZero},
      {Op::Divide, negZero, one, negZero},
      {Op::Add, quiet, one, quiet},  // a NaN operand is the result
      {Op::Multiply, one, quiet, quiet},
      {Op::Add, signalling, one, signallingQuieted},  // made quiet
      {Op::Divide, inf, signalling, signallingQuieted},
      {Op::Add, quiet, quietBig, quietBig},  // the larger significand wins
      {Op::Multiply, quietBig, quiet, quietBig},
      {Op::Add, signalling, quiet, quiet},  // a quiet NaN wins over a signalling one
      {Op::Subtract, quiet, signalling, Bits{false, 0x7FFF, 0xC000000000000123}},
      {Op::Add, Bits{true, 0x7FFF, 0xC000000000000001}, Bits{false, 0x7FFF, 0xC000000000000001},
       Bits{false, 0x7FFF, 0xC000000000000001}},  // equal significands: the positive one
      {Op::Subtract, indefinite, quiet, quiet},
      {Op::Add, Bits{false, 0x3FFF, 0x4000000000000000}, one, indefinite},    // an unnormal
      {Op::Multiply, Bits{false, 0x7FFF, 0}, one, indefinite},                // a pseudo-infinity
      {Op::Add, Bits{false, 0x7FFF, 0x4000000000000000}, quiet, indefinite},  // a pseudo-NaN
      {Op::Add, Bits{false, 0, I}, zero,
       Bits{false, 1, I}},  // a pseudo-denormal reads as exponent 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(showBits(bitsOf(applyOperation(c.op, soft(c.a), soft(c.b)))), showBits(c.result))
        << describe(c.op, c.a, c.b);
  }
}

// Expected bits computed by GNU MPFR (precision 64, exponents -16444 to
// 16384, subnormalised after each rounding) for random and chosen finite
// operands: the referee that needs no x87, so these run everywhere.
TEST(SoftExtended, ResultsOfTheMpfrReferee) {
  struct Case {
    char op;
    Bits a, b, result;
  };
  const Case cases[] = {
#include "tables/extended_table.inc"
  };
  ASSERT_GT(sizeof cases / sizeof cases[0], 1000u);
  for (const Case& c : cases) {
    const Op op = c.op == '+'   ? Op::Add
                  : c.op == '-' ? Op::Subtract
                  : c.op == '*' ? Op::Multiply
                                : Op::Divide;
    EXPECT_EQ(showBits(bitsOf(applyOperation(op, soft(c.a), soft(c.b)))), showBits(c.result))
        << describe(op, c.a, c.b);
#ifdef CHECK_HAVE_X87
    EXPECT_EQ(showBits(x87Result({op, c.a, c.b})), showBits(c.result))
        << "the x87: " << describe(op, c.a, c.b);
#endif
  }
}

// Roundings that cross an edge of the format: a result below the smallest
// normal that rounds up to it gets exponent field 1 (not a pseudo-denormal),
// and one just above the largest finite value that rounds up is an infinity.
// Random operands almost never land exactly there.
TEST(SoftExtended, RoundingAcrossTheEdgesOfTheRange) {
  struct Case {
    Op op;
    Bits a, b, result;
  };
  constexpr std::uint64_t I = std::uint64_t{1} << 63;
  constexpr std::uint64_t ones = ~std::uint64_t{0};
  constexpr Bits smallestNormal{false, 1, I}, largestSubnormal{false, 0, ones >> 1},
      belowOne{false, 0x3FFE, ones}, aboveOne{false, 0x3FFF, I | 1}, half{false, 0x3FFE, I},
      largest{false, 0x7FFE, ones}, infinity{false, 0x7FFF, I};
  const Case cases[] = {
      // A tie between the largest subnormal and the smallest normal: to even.
      {Op::Multiply, smallestNormal, belowOne, smallestNormal},
      {Op::Multiply, Bits{true, 1, I}, belowOne, Bits{true, 1, I}},
      {Op::Multiply, Bits{false, 1, ones}, half, smallestNormal},
      // Beyond the halfway point.
      {Op::Multiply, largestSubnormal, aboveOne, smallestNormal},
      // Below it: the largest subnormal stays.
      {Op::Divide, largestSubnormal, belowOne, largestSubnormal},
      // Half an ulp above the largest value is a tie with the next power of
      // two, which overflows; a quarter of an ulp rounds back.
      {Op::Add, largest, Bits{false, 0x7FBE, I}, infinity},
      {Op::Subtract, Bits{true, 0x7FFE, ones}, Bits{false, 0x7FBE, I}, Bits{true, 0x7FFF, I}},
      {Op::Add, largest, Bits{false, 0x7FBD, I}, largest},
      {Op::Multiply, largest, aboveOne, infinity},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(showBits(bitsOf(applyOperation(c.op, soft(c.a), soft(c.b)))), showBits(c.result))
        << describe(c.op, c.a, c.b);
#ifdef CHECK_HAVE_X87
    EXPECT_EQ(showBits(x87Result({c.op, c.a, c.b})), showBits(c.result))
        << "the x87: " << describe(c.op, c.a, c.b);
#endif
  }
}

TEST(SoftExtended, IntegersAreExact) {
  struct Case {
    SoftExtended value;
    Bits bits;
  };
  const Case cases[] = {
      {SoftExtended(0), {false, 0, 0}},
      {SoftExtended(1), {false, 0x3FFF, 0x8000000000000000}},
      {SoftExtended(-3), {true, 0x4000, 0xC000000000000000}},
      {SoftExtended(10), {false, 0x4002, 0xA000000000000000}},
      {SoftExtended(std::numeric_limits<std::int64_t>::min()), {true, 0x403E, 0x8000000000000000}},
      {SoftExtended(std::numeric_limits<std::int64_t>::max()), {false, 0x403D, 0xFFFFFFFFFFFFFFFE}},
      {SoftExtended(std::numeric_limits<std::uint64_t>::max()),
       {false, 0x403E, 0xFFFFFFFFFFFFFFFF}},
      {SoftExtended(0.1L), {false, 0x3FFB, 0xCCCCCCCCCCCCCCCD}},
      {SoftExtended(-0.0), {true, 0, 0}},
      {SoftExtended(std::numeric_limits<double>::denorm_min()),
       {false, 0x3BCD, 0x8000000000000000}},
  };
  for (const Case& c : cases) EXPECT_EQ(showBits(bitsOf(c.value)), showBits(c.bits));
}

// Constants are built at compile time.
constexpr SoftExtended kTenth = SoftExtended(1) / 10;
static_assert(kTenth == SoftExtended(0.1L));
static_assert(SoftExtended(3) * 7 - 21 == 0);
static_assert(std::numeric_limits<SoftExtended>::denorm_min() / 2 == 0);
static_assert(std::numeric_limits<SoftExtended>::max() * 2 ==
              std::numeric_limits<SoftExtended>::infinity());

TEST(SoftExtended, ComparisonsFollowIeee) {
  const SoftExtended nan = std::numeric_limits<SoftExtended>::quiet_NaN();
  EXPECT_TRUE(SoftExtended(0.0) == SoftExtended(-0.0));
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  EXPECT_FALSE(nan < 1 || nan > 1 || nan <= 1 || nan >= 1);
  EXPECT_TRUE(SoftExtended(-2) < SoftExtended(-1));
  EXPECT_TRUE(std::numeric_limits<SoftExtended>::denorm_min() > 0);
  EXPECT_TRUE(-std::numeric_limits<SoftExtended>::infinity() <
              std::numeric_limits<SoftExtended>::lowest());
  // A pseudo-denormal equals the normal value with exponent 1.
  EXPECT_TRUE(SoftExtended::fromFields(false, 0, std::uint64_t{1} << 63) ==
              std::numeric_limits<SoftExtended>::min());
  // Fields that are no value compare as NaNs, as on the x87.
  EXPECT_FALSE(SoftExtended::fromFields(false, 0x3FFF, 1) ==
               SoftExtended::fromFields(false, 0x3FFF, 1));
}

// The wide multiplication and division written without a 128-bit type, held
// against the compiler's where it has one.
TEST(SoftExtended, PortableWideArithmetic) {
#if !defined(__SIZEOF_INT128__)
  GTEST_SKIP() << "no 128-bit integer type to compare with";
#else
  __extension__ typedef unsigned __int128 U128;
  std::mt19937_64 random(7);
  for (int k = 0; k < 20000; ++k) {
    const std::uint64_t a = random() >> (random() % 64), b = random() >> (random() % 64) | 1;
    const soft_extended_detail::Wide p = soft_extended_detail::multiplyPortable(a, b);
    const U128 want = static_cast<U128>(a) * b;
    ASSERT_EQ(p.hi, static_cast<std::uint64_t>(want >> 64)) << a << " * " << b;
    ASSERT_EQ(p.lo, static_cast<std::uint64_t>(want)) << a << " * " << b;
    const soft_extended_detail::Wide n{a % b, random()};
    const soft_extended_detail::Wide q = soft_extended_detail::dividePortable(n, b);
    const U128 wide = static_cast<U128>(n.hi) << 64 | n.lo;
    ASSERT_EQ(q.hi, static_cast<std::uint64_t>(wide / b)) << n.hi << ":" << n.lo << " / " << b;
    ASSERT_EQ(q.lo, static_cast<std::uint64_t>(wide % b)) << n.hi << ":" << n.lo << " / " << b;
  }
#endif
}

}  // namespace
