#include "jury/real_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "reals/decimal.h"
#include "support/extended_cases.h"

namespace {

Extended read(const char* text) { return *textToReal(text); }

TEST(ShortestText, AFewValues) {
  struct Case {
    const char* value;  // read with the checker's conversion
    const char* text;
  };
  const Case cases[] = {
      {"20", "20"},
      {"20.0000000000000000000", "20"},
      {"0", "0"},
      {"-0", "-0"},
      {"0.1", "0.1"},
      {"-2.5", "-2.5"},
      {"1e20", "100000000000000000000"},
      {"1e21", "1e+21"},
      {"0.000001", "0.000001"},
      {"0.00000015", "1.5e-7"},
      // Past 2^64 the values are 8 apart near 10^20: the nearest one's text.
      {"123456789012345678901", "123456789012345678904"},
      {"18446744073709551615", "18446744073709551615"},
      {"1e255", "1e+255"},
      {"1e-255", "1e-255"},
      // The nearest Extended to 1/3 needs 20 digits to come back.
      {"0.333333333333333333333333", "0.33333333333333333334"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(shortestText(read(c.value)), c.text);
  }
}

// Random values read back to their own bits: a few of every exponent, more
// of the magnitudes a given line reaches (10^-255 to 10^255 and around).
TEST(ShortestText, ReadsBackToTheSameBitsAcrossTheRange) {
  std::mt19937_64 random(5);
  for (int n = 0; n < 12000; ++n) {
    const auto exponent = static_cast<std::uint16_t>(
        n < 2000 ? 1 + random() % 0x7FFE : 0x3FFF - 1000 + random() % 2000);
    const ExtendedBits bits{(random() & 1) != 0, exponent, random() | 0x8000000000000000u};
    const Extended value = fromBits(bits);
    const std::string text = shortestText(value);
    SCOPED_TRACE(text);
    const std::optional<Extended> back = textToReal(text);
    ASSERT_TRUE(back.has_value());
    ASSERT_TRUE(sameBits(*back, value));
  }
}

}  // namespace
