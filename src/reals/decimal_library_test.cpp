// The conversions against the C library's, bit for bit, where the library's
// long double is the 80-bit format: glibc's strtold is correctly rounded and
// its printf prints the exactly rounded digits (ties to even), so both must
// agree with textToReal and toSignificantDigits on every case.
//
// The number of cases per test is CHECK_DIFFERENTIAL_TRIALS (default 50000)
// and the seed CHECK_DIFFERENTIAL_SEED (default 1), for long runs in shards.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "reals/decimal.h"
#include "support/decimal_cases.h"
#include "support/extended_cases.h"
#include "support/extended_io.h"

namespace {

#ifdef CHECK_HAVE_X87

long environmentNumber(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

long trials() { return environmentNumber("CHECK_DIFFERENTIAL_TRIALS", 50000); }

std::mt19937_64 seeded(std::uint64_t salt) {
  return std::mt19937_64(
      static_cast<std::uint64_t>(environmentNumber("CHECK_DIFFERENTIAL_SEED", 1)) *
          0x9E3779B97F4A7C15u +
      salt);
}

TEST(LibraryConversions, TextToRealGivesTheBitsOfStrtold) {
#ifdef _WIN32
  // The checker never calls it; the committed tables check the conversions
  // there as everywhere.
  GTEST_SKIP() << "mingw-w64's strtold gives a wrong exponent for some texts at the ends of the "
                  "range (-1.3448e-4931 with the exponent field 0x7FC3)";
#endif
  std::mt19937_64 random = seeded(1);
  for (long trial = 0; trial < trials(); ++trial) {
    const std::string text = randomDecimalText(random);
    ASSERT_LE(text.size(), 255u) << text;
    char* end = nullptr;
    const long double want = std::strtold(text.c_str(), &end);
    ASSERT_EQ(*end, '\0') << "not a plain decimal: " << text;
    const Optional<Extended> got = textToReal(text);
    if (want == std::numeric_limits<long double>::infinity() ||
        want == -std::numeric_limits<long double>::infinity()) {
      ASSERT_FALSE(got.hasValue()) << text << " overflows, yet gave " << showBits(toBits(*got));
      continue;
    }
    ASSERT_TRUE(got.hasValue()) << text;
    ASSERT_EQ(toBits(*got), x87Bits(want))
        << text << "\n gave " << showBits(toBits(*got)) << "\n want " << showBits(x87Bits(want));
  }
}

TEST(LibraryConversions, SignificantDigitsArePrintfDigits) {
  std::mt19937_64 random = seeded(2);
  for (long trial = 0; trial < trials(); ++trial) {
    ExtendedBits bits = randomFiniteBits(random);
    bits.negative = false;
    char expanded[48];
    std::snprintf(expanded, sizeof expanded, "%.17Le", x87Value(bits));
    std::string want(1, expanded[0]);
    want.append(expanded + 2, 17);
    const long wantExponent = std::strtol(expanded + 20, nullptr, 10);
    const SignificantDigits got = toSignificantDigits(bits);
    ASSERT_EQ(std::string(got.digits, 18), want) << showBits(bits) << " printed " << expanded;
    ASSERT_EQ(got.exponent, wantExponent) << showBits(bits) << " printed " << expanded;
  }
}

#else
TEST(LibraryConversions, NeedTheX87) {
  GTEST_SKIP() << "the C library's long double is not the 80-bit format";
}
#endif

}  // namespace
