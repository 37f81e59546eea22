/*
 * Checks BigInteger's arithmetic against known decimal values, against repeated small
 * multiplications and against the identity that defines division. Decimal text enters through
 * appendDigits and is read back with toDecimal, so a fault in either conversion can show up in the
 * arithmetic tests too. The powers of five kept by the implementation outlive a single test, so a
 * later test in the same process may find them already made.
 */
#include "reals/big_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/big_integer_text.h"

namespace {

BigInteger decimal(std::string_view digits) {
  BigInteger n;
  n.appendDigits(digits);
  return n;
}

TEST(BigInteger, DecimalDigitsInAndOut) {
  // The values sit at the edges of the nine-digit chunks and of the limbs: 999999999 is one full
  // chunk, 1000000000 needs a second, and 4294967296 is the first value with two limbs.
  for (const char* digits :
       {"0", "1", "999999999", "1000000000", "4294967295", "4294967296", "18446744073709551615",
        "18446744073709551616", "340282366920938463463374607431768211457",
        "1000000000000000000000000000000000000000000000000000000000001"}) {
    EXPECT_EQ(toDecimal(decimal(digits)), digits);
  }
  // Leading zeros must leave no zero limb on top, since isZero looks only at the number of limbs
  // in use.
  EXPECT_EQ(toDecimal(decimal("000123")), "123");
  EXPECT_TRUE(decimal("0000").isZero());
}

TEST(BigInteger, PowersOfFiveAndShifts) {
  BigInteger n(3);
  n.multiplyByPowerOfFive(100);  // the squaring path
  EXPECT_EQ(toDecimal(n),
            "23665827156630354162351856958483586890196193053270690143108367919921875");
  BigInteger m(1);
  m.multiplyByPowerOfFive(27);  // the limb-at-a-time path
  EXPECT_EQ(toDecimal(m), "7450580596923828125");
  m.shiftLeft(27);
  EXPECT_EQ(toDecimal(m), "1000000000000000000000000000");
  // Zero must stay without limbs: a shift by 70 would otherwise put two whole zero limbs below
  // nothing, and isZero would be false.
  BigInteger z;
  z.multiplyByPowerOfFive(200);
  z.shiftLeft(70);
  EXPECT_TRUE(z.isZero());
}

// Large powers go through kept powers of five: the same as multiplying by 5
// one at a time, on both sides of every step of the kept ones.
TEST(BigInteger, LargePowersOfFive) {
  BigInteger slow(7);
  std::size_t done = 0;
  // 127 uses no kept power, 128 exactly one with nothing left over, and 5200 is 40 * 128 + 80, the
  // kept 5^5120 and a rest of 80.
  for (const std::size_t e : {127u, 128u, 129u, 255u, 256u, 257u, 1000u, 5200u}) {
    // `done` carries on from the previous exponent, so the list must be in ascending order.
    for (; done < e; ++done) slow.multiplyAdd(5);
    BigInteger fast(7);
    fast.multiplyByPowerOfFive(e);
    EXPECT_TRUE(fast == slow) << "7 * 5^" << e;
  }
}

TEST(BigInteger, BitsAndLength) {
  BigInteger n(0x8000000000000001);
  n.shiftLeft(45);  // bits 45 and 108
  EXPECT_EQ(n.bitLength(), 109u);
  EXPECT_EQ(n.bits(45, 64), 0x8000000000000001);
  // Bits 44 to 107 miss the one at 108 and show the one at 45 in place 1, hence 2.
  EXPECT_EQ(n.bits(44, 64), 0x0000000000000002);
  EXPECT_EQ(n.bits(46, 64), 0x4000000000000000);
  EXPECT_EQ(n.bits(108, 1), 1u);
  EXPECT_EQ(n.bits(109, 64), 0u);
  EXPECT_EQ(n.bits(5000, 64), 0u);
  EXPECT_EQ(n.bits(0, 46), std::uint64_t{1} << 45);
  // The position itself is excluded: bit 45 counts only from 46 upwards.
  EXPECT_FALSE(n.anyBitBelow(45));
  EXPECT_TRUE(n.anyBitBelow(46));
  EXPECT_TRUE(n.anyBitBelow(5000));
  EXPECT_FALSE(BigInteger().anyBitBelow(100));
  EXPECT_EQ(BigInteger().bitLength(), 0u);
}

TEST(BigInteger, DivisionTable) {
  struct Case {
    const char* dividend;
    const char* divisor;
    const char* quotient;
    const char* remainder;
  };
  // 5 / 7 returns before any division, 7 / 7 has a one-limb divisor and goes through divideSmall,
  // and 2^64 / 2^32 has a two-limb divisor and needs the long division.
  const Case cases[] = {
      {"1606938044258990275541962092341162602522202993782792835301376", "717897987691852588770256",
       "2238393297946874000179396464450271977", "541240827069857667385264"},
      {"5", "7", "0", "5"},
      {"7", "7", "1", "0"},
      {"18446744073709551616", "4294967296", "4294967296", "0"},
      {"18446744073709551615", "4294967295", "4294967297", "0"},
      // Divisors whose top limb is just normalised and the rest all ones:
      // the estimated quotient limb must be corrected.
      {"340282366920938463463374607431768211455", "9223372041149743103", "36893488130239234059",
       "9223371972430266378"},
      {"6277101733925179126504886505003981583386072424808101969919",
       "39614081275578912870481526783", "158456324917848210796370198508", "258254417083473330155"},
      {"79228162495817593519834398720", "9223372036854775809", "8589934589", "9223372028264841219"},
  };
  for (const Case& c : cases) {
    BigInteger q, r;
    divide(decimal(c.dividend), decimal(c.divisor), q, r);
    EXPECT_EQ(toDecimal(q), c.quotient) << c.dividend << " / " << c.divisor;
    EXPECT_EQ(toDecimal(r), c.remainder) << c.dividend << " / " << c.divisor;
  }
}

// Division by one limb in place, the limb at its ends among the divisors.
TEST(BigInteger, DivisionBySmallDivisors) {
  struct Case {
    const char* dividend;
    std::uint32_t divisor;
    const char* quotient;
    std::uint32_t remainder;
  };
  // In the last case the dividend is 2^96 + 12345 and the divisor 2^32 - 5. As 2^32 leaves 5, 2^96
  // leaves 5^3 = 125, and the remainder is 125 + 12345 = 12470.
  const Case cases[] = {
      {"0", 10, "0", 0},
      {"9", 10, "0", 9},
      {"1000000000000000000000", 10, "100000000000000000000", 0},
      {"340282366920938463463374607431768211455", 1, "340282366920938463463374607431768211455", 0},
      {"340282366920938463463374607431768211455", 4294967295, "79228162532711081671548469249", 0},
      {"340282366920938463463374607431768211456", 2147483648, "158456325028528675187087900672", 0},
      {"118973149535723176502126385303097020516906332229462420044032", 1000000000,
       "118973149535723176502126385303097020516906332229462", 420044032},
      {"79228162514264337593543962681", 4294967291, "18446744095184388121", 12470},
  };
  for (const Case& c : cases) {
    // divideSmall overwrites its number with the quotient, so the messages quote the dividend from
    // the table.
    BigInteger n = decimal(c.dividend);
    const std::uint32_t remainder = n.divideSmall(c.divisor);
    EXPECT_EQ(toDecimal(n), c.quotient) << c.dividend << " / " << c.divisor;
    EXPECT_EQ(remainder, c.remainder) << c.dividend << " / " << c.divisor;
  }
}

// quotient * divisor + remainder == dividend and remainder < divisor, on
// random operands of many sizes, with runs of zero and all-one limbs that
// provoke the rare corrections of the long division.
TEST(BigInteger, DivisionIdentityOnRandomOperands) {
  // The fixed seed gives the same operands on every run, so a failing trial can be repeated.
  std::mt19937_64 random(7);
  const auto operand = [&random](std::size_t limbs) {
    BigInteger n;
    for (std::size_t k = 0; k < limbs; ++k) {
      const unsigned kind = random() % 4;
      const std::uint32_t limb = kind == 0   ? 0
                                 : kind == 1 ? 0xFFFFFFFF
                                 : kind == 2 ? 0x80000000
                                             : static_cast<std::uint32_t>(random());
      // Limbs are added from the top down. Shifting zero does nothing, so leading zero limbs
      // vanish and an operand may be shorter than `limbs`, or zero.
      n.shiftLeft(32);
      n = n + BigInteger(limb);
    }
    return n;
  };
  for (int trial = 0; trial < 20000; ++trial) {
    const BigInteger a = operand(1 + random() % 40);
    BigInteger b = operand(1 + random() % 20);
    // divide does not check for a zero divisor, which the operand generator can produce.
    if (b.isZero()) b = BigInteger(1);
    BigInteger q, r;
    divide(a, b, q, r);
    // The identity alone would accept a quotient that is too small: 7 / 2 as 2 with remainder 3
    // also gives 7 back.
    ASSERT_LT(compare(r, b), 0) << toDecimal(a) << " / " << toDecimal(b);
    ASSERT_EQ(toDecimal(q * b + r), toDecimal(a)) << toDecimal(a) << " / " << toDecimal(b);
  }
}

}  // namespace
