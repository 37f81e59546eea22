/*
 * Checks roundToExtended against a table of exact values w * 2^scale, each with the fields and the
 * overflow flag it must give. One loop runs the rows and labels a mismatch with the row's
 * description. The rows share no state, so a new edge case needs only a new row.
 */
#include "reals/extended_format.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/extended_cases.h"

namespace {

// The one rounding at the edges of the format: the overflow bound, the
// subnormals and the step from them to the normals, ties and sticky bits.
TEST(RoundToExtended, EdgesOfTheFormat) {
  struct Case {
    const char* what;
    bool negative;
    long scale;
    Uint128 w;
    ExtendedBits bits;
    bool overflow;
  };
  constexpr std::uint64_t kAll = ~std::uint64_t{0};
  // As the high word this is the leading bit of a normalised w; as the low word it is exactly half
  // a unit of the significand.
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  // For the tie at half the smallest subnormal, w = 1 is shifted left by 127 and the biased
  // exponent is -16446 + 16383 = -63; shifting right by 64 leaves significand 0 and exactly half,
  // and 0 is even, so it stays.
  const Case cases[] = {
      {"1", false, 0, {0, 1}, {false, 0x3FFF, kIntegerBit}, false},
      {"-1 from a 128-bit w", true, -127, {kHalf, 0}, {true, 0x3FFF, kIntegerBit}, false},
      {"1 + 2^-64, a tie: to even", false, -127, {kHalf, kHalf}, {false, 0x3FFF, kIntegerBit},
       false},
      {"1 + 2^-64 and a sticky bit: up", false, -127, {kHalf, kHalf | 1},
       {false, 0x3FFF, kIntegerBit | 1}, false},
      {"1 + 3 * 2^-64, a tie: to even, up", false, -127, {kHalf | 1, kHalf},
       {false, 0x3FFF, kIntegerBit | 2}, false},
      {"largest finite", false, 16256, {kAll, 0}, {false, 0x7FFE, kAll}, false},
      {"just below its rounding up", false, 16256, {kAll, kHalf - 1}, {false, 0x7FFE, kAll}, false},
      {"its halfway point: overflow", false, 16256, {kAll, kHalf}, {false, 0x7FFF, kIntegerBit},
       true},
      {"2^16384: overflow, negative", true, 16384, {0, 1}, {true, 0x7FFF, kIntegerBit}, true},
      {"smallest subnormal", false, -16445, {0, 1}, {false, 0, 1}, false},
      {"half of it, a tie: to zero", true, -16446, {0, 1}, {true, 0, 0}, false},
      {"three quarters of it: up", false, -16447, {0, 3}, {false, 0, 1}, false},
      {"far below: zero", false, -20000, {kAll, kAll}, {false, 0, 0}, false},
      {"(2^63 - 1/2) units: up to the smallest normal", false, -16446, {0, kAll},
       {false, 1, kIntegerBit}, false},
      {"largest subnormal", false, -16445, {0, kHalf - 1}, {false, 0, kHalf - 1}, false},
  };
  for (const Case& c : cases) {
    const RoundedExtended got = roundToExtended(c.negative, c.scale, c.w);
    EXPECT_EQ(showBits(got.bits), showBits(c.bits)) << c.what;
    EXPECT_EQ(got.overflow, c.overflow) << c.what;
  }
}

}  // namespace
