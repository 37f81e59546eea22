// Short numbers are converted directly, without the library: the result must
// be the library's correctly rounded value to the last bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "reals/decimal.h"
#include "support/extended_io.h"

namespace {

// Where the library's long double is another format, its strtold is no
// reference (decimal_table_test holds the conversions there).
bool libraryIsExtended() {
  using L = std::numeric_limits<long double>;
  return L::digits == 64 && L::max_exponent == 16384 && L::min_exponent == -16381;
}

// textToReal against glibc's strtold (correctly rounded) on a text both read
// whole: same value, same sign of zero.
void expectLibraryValue(const std::string& text) {
  char* end = nullptr;
  const Extended want = std::strtold(text.c_str(), &end);
  ASSERT_EQ(*end, '\0') << "not a reference text: " << text;
  const Optional<Extended> got = textToReal(text);
  ASSERT_TRUE(got.hasValue()) << text;
  ASSERT_EQ(*got, want) << text;
  ASSERT_EQ(isNegative(*got), isNegative(want)) << text;
}

TEST(DirectConversion, EqualsTheLibraryOnChosenTexts) {
  if (!libraryIsExtended()) GTEST_SKIP() << "the C library's long double is not the 80-bit format";
  for (const char* text : {"0",
                           "00",
                           "0.0",
                           ".0",
                           "0.",
                           "-0",
                           "-0.0",
                           "5.",
                           ".5",
                           "2.0",
                           "4.000001",
                           "12",
                           "007",
                           "0.1",
                           "0.3",
                           "0.7",
                           "1.0000000000000000001",
                           "9999999999999999999",
                           "99999999999999999999",
                           "18446744073709551615",
                           "18446744073709551616",
                           "1844674407370955161",
                           "9223372036854775808",
                           ".9999999999999999999",
                           "0.0000000000000000001",
                           "123456789.0123456789",
                           "1e5",
                           "2.5E+3",
                           "1e-5",
                           "-1",
                           "+1",
                           "1e27",
                           "1e28",
                           "1e-27",
                           "1e-28",
                           "9999999999999999999e27",
                           "9999999999999999999e-27",
                           ".0000000000000000001e-8",
                           "3.14159265358979323e1"}) {
    expectLibraryValue(text);
  }
}

TEST(DirectConversion, EqualsTheLibraryOnRandomDecimals) {
  if (!libraryIsExtended()) GTEST_SKIP() << "the C library's long double is not the 80-bit format";
  std::mt19937_64 random(2024);
  for (int trial = 0; trial < 200000; ++trial) {
    const int digits = 1 + static_cast<int>(random() % 22);
    // A point before digit `point`, or none when it is past the end.
    const int point = static_cast<int>(random() % (digits + 2));
    std::string text = random() % 4 == 0 ? "-" : "";
    for (int i = 0; i < digits; ++i) {
      if (i == point) text += '.';
      // Leading zeros now and then, and runs of nines that round.
      const unsigned kind = random() % 8;
      text += static_cast<char>(kind == 0 ? '0' : kind == 1 ? '9' : '0' + random() % 10);
    }
    if (point == digits) text += '.';
    if (random() % 2 == 0) {
      text += 'e';
      text += std::to_string(static_cast<int>(random() % 71) - 35);
    }
    expectLibraryValue(text);
  }
}

}  // namespace
