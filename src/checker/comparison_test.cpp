/*
 * Pins the stored bits of EPS and runs differs over pairs at and around both bounds.
 */
#include "checker/comparison.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "support/extended_io.h"

TEST(Eps, HasTheGivenBits) {
  unsigned char bytes[sizeof(Extended)] = {};
  const Extended eps = EPS;
  // The value takes 10 bytes, 8 of significand and 2 of sign and exponent; the rest of the type is
  // padding.
  std::memcpy(bytes, &eps, 10);
  std::uint64_t significand = 0;
  std::memcpy(&significand, bytes, 8);
  const unsigned signAndExponent = bytes[8] | bytes[9] << 8;
  EXPECT_EQ(significand, 0xA7C5AC471B478423u);
  EXPECT_EQ(signAndExponent, 0x3FEEu);
  EXPECT_EQ(EPS, 1e-5L);
}

TEST(Differs, Table) {
  struct Case {
    Extended a, b;
    bool differs;
  };
  // The swapped pair shows the asymmetry: the distance 0.00499996 is below 500 * EPS = 0.005 but
  // above 499.99500004 * EPS = 0.00499995.
  const Case cases[] = {
      {500, 500.004L, false},
      {1, 1.00002L, true},
      {0, 0.000009L, false},
      {0, 0.00002L, true},
      {500, 499.99500004L, false},
      {499.99500004L, 500, true},
      {-500, -500.004L, false},
      {-1e20L, -1e20L - 4096, false},
      {-1, -1.00002L, true},
      {20, 20, false},
      {EPS, 0, true},  // a distance equal to the bound counts as different
  };
  for (const Case& c : cases) {
    EXPECT_EQ(differs(c.a, c.b), c.differs) << "differs(" << c.a << ", " << c.b << ")";
  }
}
