#include "reals/shortest_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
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
    EXPECT_EQ(shortestText(read(c.value)).view(), c.text);
  }
}

// Where the digits are decided: a rounding that carries out of the first
// digit (the nearest values to 10^-5 and 10^-7 lie just below them), either
// side of the switch to the scientific form, ties among texts of as many
// digits, and a value that needs all 21.
TEST(ShortestText, CarriesFormsAndTies) {
  struct Case {
    const char* value;  // read with the checker's conversion
    const char* text;
  };
  const Case cases[] = {
      {"1e-5", "0.00001"},  // 9.99999999999999999995...e-6
      {"1e-7", "1e-7"},     // 9.99999999999999999985...e-8
      {"1e-1000", "1e-1000"},
      {"-0.0000099999999999999999999999", "-0.00001"},
      {"1.234e-6", "0.000001234"},
      {"1.234e-7", "1.234e-7"},
      {"9.5e-7", "9.5e-7"},
      {"1.5e20", "150000000000000000000"},
      {"99999999999999999999", "100000000000000000000"},
      {"999999999999999999936", "999999999999999999940"},
      {"1e4932", "1e+4932"},
      // Exactly halfway between two texts of 20 digits: the even one.
      {"2305843009213693952.25", "2305843009213693952.2"},
      {"2305843009213693952.75", "2305843009213693952.8"},
      {"12.9276618212719254285", "12.9276618212719254285"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(shortestText(read(c.value)).view(), c.text);
  }
}

// The ends of the range, and fields that no arithmetic produces: the
// pseudo-denormal and the unnormal read back as other fields, so they get
// all 21 digits; a zero significand with any exponent is 0.
TEST(ShortestText, TheEndsAndFieldsNoArithmeticMakes) {
  struct Case {
    ExtendedBits bits;
    const char* text;
  };
  const Case cases[] = {
      {{false, 0, 1}, "4e-4951"},
      {{true, 0, 1}, "-4e-4951"},
      {{false, 1, kIntegerBit}, "3.3621031431120935063e-4932"},
      {{false, 0x7FFE, ~std::uint64_t{0}}, "1.189731495357231765e+4932"},
      {{true, 0x7FFE, ~std::uint64_t{0}}, "-1.189731495357231765e+4932"},
      {{false, 0x3FFF, kIntegerBit | 1}, "1.0000000000000000001"},
      {{false, 0, kIntegerBit}, "3.36210314311209350626e-4932"},
      {{false, 2, 1}, "7.29039906376494920506e-4951"},
      {{false, 0x4000, 0}, "0"},
      {{true, 0x4000, 0}, "-0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(showBits(c.bits));
    EXPECT_EQ(shortestText(fromBits(c.bits)).view(), c.text);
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
    const Text text = shortestText(value);
    SCOPED_TRACE(std::string(text.view()));
    const Optional<Extended> back = textToReal(text.view());
    ASSERT_TRUE(back.hasValue());
    ASSERT_TRUE(sameBits(*back, value));
  }
}

}  // namespace
