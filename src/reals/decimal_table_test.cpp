// The conversions against a table of expected results that GNU MPFR made
// (tests/tables/make_decimal_table.cpp): the same bits and texts on every
// platform, whatever its long double.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "reals/decimal.h"
#include "support/extended_cases.h"
#include "support/extended_io.h"

namespace {

// With `converts` false only `text` is read; otherwise the last three fields are the expected
// bits, so 1 is false, 0x3FFF, 0x8000000000000000.
struct TextCase {
  const char* text;
  bool converts;
  bool negative;
  std::uint16_t exponent;
  std::uint64_t significand;
};

// The value is given as raw fields, so no decimal literal has to be converted to build it.
struct ValueCase {
  bool negative;
  std::uint16_t exponent;
  std::uint64_t significand;
  const char* text;
};

#include "tables/decimal_table.inc"

TEST(DecimalTable, TextToRealGivesTheTabledBits) {
  for (const TextCase& c : kTextCases) {
    const Optional<Extended> got = textToReal(c.text);
    if (!c.converts) {
      // The message is evaluated only when the expectation fails, so an empty `got` is not
      // dereferenced here.
      EXPECT_FALSE(got.hasValue()) << c.text << " overflows, yet gave " << showBits(toBits(*got));
      continue;
    }
    const ExtendedBits want{c.negative, c.exponent, c.significand};
    // Reporting and continuing keeps `*got` below valid and lets the remaining cases run.
    if (!got) {
      ADD_FAILURE() << c.text << " failed, want " << showBits(want);
      continue;
    }
    // Comparing bits tells -0 from 0, which `==` on the values would not.
    EXPECT_EQ(toBits(*got), want) << c.text << "\n gave " << showBits(toBits(*got)) << "\n want "
                                  << showBits(want);
  }
}

TEST(DecimalTable, RealToTextGivesTheTabledTexts) {
  for (const ValueCase& c : kValueCases) {
    const ExtendedBits bits{c.negative, c.exponent, c.significand};
    EXPECT_EQ(realToText(fromBits(bits)).view(), std::string_view(c.text)) << showBits(bits);
  }
}

}  // namespace
