// The direct conversion of plain decimals in the tokenizer against
// textToReal, which it must equal to the last bit.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "checker/tokens.h"
#include "framework/decimal.h"

namespace {

// Same value, same sign of zero, same bits.
void expectSame(const std::string& text) {
  const std::optional<Extended> got = numberValue(text);
  const std::optional<Extended> want = textToReal(text);
  ASSERT_EQ(got.has_value(), want.has_value()) << text;
  if (!want) return;
  ASSERT_EQ(*got, *want) << text;
  ASSERT_EQ(std::signbit(*got), std::signbit(*want)) << text;
}

TEST(NumberValue, EqualsTextToRealOnChosenTexts) {
  for (const char* text : {"0", "00", "0.0", ".0", "0.", ".", "..", "1..2", "1.2.3", "5.", ".5", "2.0", "4.000001",
                           "12", "007", "0.1", "0.3", "0.7", "1.0000000000000000001", "9999999999999999999",
                           "99999999999999999999", "18446744073709551615", "18446744073709551616",
                           "1844674407370955161", "9223372036854775808", ".9999999999999999999",
                           "0.0000000000000000001", "123456789.0123456789", "1e5", "2.5E+3", "1e-5", "E",
                           "1e", "3+2", "1e$A", "-1", "+1", ""}) {
    expectSame(text);
  }
}

TEST(NumberValue, EqualsTextToRealOnRandomDecimals) {
  std::mt19937_64 random(2024);
  for (int trial = 0; trial < 200000; ++trial) {
    const int digits = 1 + static_cast<int>(random() % 22);
    // A point before digit `point`, or none when it is past the end.
    const int point = static_cast<int>(random() % (digits + 2));
    std::string text;
    for (int i = 0; i < digits; ++i) {
      if (i == point) text += '.';
      // Leading zeros now and then, and runs of nines that round.
      const unsigned kind = random() % 8;
      text += static_cast<char>(kind == 0 ? '0' : kind == 1 ? '9' : '0' + random() % 10);
    }
    if (point == digits) text += '.';
    expectSame(text);
  }
}

}  // namespace
