/*
 * Checks integer-to-text conversion at the ends of the ranges, and that parsing takes bare digits
 * up to 2^64 - 1.
 */
#include "text/integer_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace {

TEST(IntegerText, WritesIntegersWithoutPadding) {
  EXPECT_EQ(decimalText(0).view(), "0");
  EXPECT_EQ(decimalText(-128).view(), "-128");
  // The magnitude is negated as unsigned, since 2147483648 does not fit a 32-bit int.
  EXPECT_EQ(decimalText(INT32_MIN).view(), "-2147483648");
  EXPECT_EQ(unsignedText(UINT64_MAX).view(), "18446744073709551615");
}

TEST(IntegerText, ReadsDigitsAloneWithinSixtyFourBits) {
  const struct {
    std::string_view text;
    std::optional<std::uint64_t> value;
  } cases[] = {
      {"0", 0},
      {"007", 7},
      {"18446744073709551615", UINT64_MAX},
      {"18446744073709551616", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {"1 ", std::nullopt},
      {"1e3", std::nullopt},
  };
  for (const auto& c : cases) {
    // At the last 6 of 18446744073709551616, value is 1844674407370955161, above (UINT64_MAX - 6)
    // / 10 = 1844674407370955160, so parsing stops before the overflow.
    const Optional<std::uint64_t> value = unsignedValue(c.text);
    EXPECT_EQ(value ? std::optional<std::uint64_t>(*value) : std::nullopt, c.value)
        << '"' << c.text << '"';
  }
}

}  // namespace
