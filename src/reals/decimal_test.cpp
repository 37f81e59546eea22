#include "reals/decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "run/read_stream.h"
#include "support/extended_cases.h"
#include "support/extended_io.h"
#include "support/in_process.h"
#include "support/temp_dir.h"

namespace {

using Limits = std::numeric_limits<Extended>;

// A value with all its digits (and its sign, for zeros), for failure messages.
std::string show(std::optional<Extended> v) {
  if (!v) return "failure";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s%.21Lg", isNegative(*v) && *v == 0 ? "-" : "",
                toLongDouble(*v));
  return buffer;
}

std::string shortened(std::string_view text) {
  if (text.size() <= 90) return std::string(text);
  return std::string(text.substr(0, 40)) + "..." + std::string(text.substr(text.size() - 40)) +
         " (" + std::to_string(text.size()) + " characters)";
}

// textToReal's result in the expectations' type.
std::optional<Extended> converted(std::string_view text) {
  const Optional<Extended> value = textToReal(text);
  if (!value.hasValue()) return std::nullopt;
  return *value;
}

struct Conversion {
  std::string text;
  std::optional<Extended> expected;  // nullopt: the conversion fails
};

// Every case must give exactly the expected bits (so -0 differs from 0), or
// fail when a failure is expected.
void expectConversions(const std::vector<Conversion>& cases) {
  for (const Conversion& c : cases) {
    const std::optional<Extended> got = converted(c.text);
    const bool right =
        got.has_value() == c.expected.has_value() && (!got || sameBits(*got, *c.expected));
    EXPECT_TRUE(right) << "textToReal(\"" << shortened(c.text) << "\") gave " << show(got)
                       << ", expected " << show(c.expected);
  }
}

// The extended value with the given fields; the explicit integer bit is set
// exactly when the exponent field is not zero, as arithmetic produces it.
Extended fromFields(bool negative, unsigned exponentField, std::uint64_t fraction) {
  std::uint64_t significand = fraction & ~(std::uint64_t{1} << 63);
  if (exponentField != 0) significand |= std::uint64_t{1} << 63;
  return fromBits({negative, static_cast<std::uint16_t>(exponentField), significand});
}

TEST(TextToReal, EdgeCasesAndSyntax) {
  expectConversions({
      // One value written in every accepted way.
      {"3", 3.0L},
      {"3.0", 3.0L},
      {"+3", 3.0L},
      {"30e-1", 3.0L},
      {"0.3E1", 3.0L},
      {"-3", -3.0L},
      {"003.000", 3.0L},
      {"3.e0", 3.0L},
      {"300E-0002", 3.0L},
      // Mantissas with a point at either end, or only a point.
      {".5", 0.5L},
      {"5.", 5.0L},
      {".", 0.0L},
      {"+.", 0.0L},
      {"-.", -0.0L},
      {"-0", -0.0L},
      {".e7", 0.0L},
      {"-.5", -0.5L},
      {"0.1", 0.1L},
      // Not numbers.
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"1e-", std::nullopt},
      {"2,5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"12a", std::nullopt},
      {"e5", std::nullopt},
      {"-e5", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"1e--1", std::nullopt},
      {"1e1.5", std::nullopt},
      {"1e5e5", std::nullopt},
      {"1d5", std::nullopt},
      {"1.5f", std::nullopt},
      // Forms only the library parsers know.
      {"0x1p3", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"-inf", std::nullopt},
      {"infinity", std::nullopt},
      {"nan", std::nullopt},
      {"NAN", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"\t1", std::nullopt},
      {"1\n", std::nullopt},
      {std::string("1\0", 2), std::nullopt},
      // The written exponent's range, and overflow of the value.
      {"1e5000", std::nullopt},
      {"1e4998", std::nullopt},
      {"1e4932", 1e4932L},
      {"1e4933", std::nullopt},
      {"-1e4933", std::nullopt},
      {"1e-4998", 0.0L},
      {"-1e-4998", -0.0L},
      {"1e-4999", std::nullopt},
      {"0e4998", 0.0L},
      {"0e4999", std::nullopt},
      {"0.0001e4936", 1e4932L},
      {"100000e-4998", 0.0L},
      {"1e99999999999999999999", std::nullopt},
      {"1e-99999999999999999999", std::nullopt},
      {"1e00000000000000000003", 1000.0L},
      // Underflow: subnormals, rounding to the smallest one or to zero.
      {"1e-4940", 1e-4940L},
      {"2e-4951", Limits::denorm_min()},
      {"1e-4951", 0.0L},
      {"3.36210314311209350626e-4932", Limits::min()},
      // Hexadecimal exponents: 32-bit two's complement, then the sign.
      {"1E$A", 1e10L},
      {"1e$a", 1e10L},
      {"1e+$A", 1e10L},
      {"1e-$A", 1e-10L},
      {"1e$FFFFFFFF", 0.1L},
      {"1e-$FFFFFFFF", 10.0L},
      {"1e$0", 1.0L},
      {"1e$0000000000000001", 10.0L},  // leading zeros are not significant
      // The ends of the 32 bits, either sign: -(-2^31) is 2^31 whatever the
      // width of long.
      {"1e$7FFFFFFF", std::nullopt},
      {"1e-$7FFFFFFF", std::nullopt},
      {"1e$80000000", std::nullopt},
      {"1e-$80000000", std::nullopt},
      {"1E-$80000000", std::nullopt},
      {"1e+$80000000", std::nullopt},
      {"1e-$80000001", std::nullopt},
      {"1e-$0000000080000000", std::nullopt},
      {"1e-$FFFFFFFE", 100.0L},
      {"1e$FFFFFFFFFFFFFFFF", std::nullopt},
      {"1e-$FFFFFFFFFFFFFFFF", std::nullopt},
      {"1e-$FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", std::nullopt},
      {"1e-$100000000", std::nullopt},
      {"1e$100000000", std::nullopt},
      {"0e$123456789", std::nullopt},
      {"1e$1386", std::nullopt},       // 4998: overflow
      {"1e$FFFFEC7A", 0.0L},           // -4998
      {"1e-$FFFFEC7A", std::nullopt},  // 4998: overflow
      {"1e$FFFFEC79", std::nullopt},   // -4999
      {"1e$", std::nullopt},
      {"1e-$", std::nullopt},
      {"1e$G", std::nullopt},
      {"1e$-1", std::nullopt},
      {"1e$$1", std::nullopt},
      {"1$A", std::nullopt},
      {"1e$0x1", std::nullopt},
  });
}

// The largest finite extended is (2^64 - 1) * 2^16320; values from halfway to
// the next power of two, (2^65 - 1) * 2^16319 =
// 1.18973149535723176505351158982948866796625400469556721895649927756249918...e4932,
// overflow (the halfway point itself rounds to the even significand 2^64).
TEST(TextToReal, NearOverflow) {
  expectConversions({
      {"1.18973149535723176502e4932", Limits::max()},
      {"-1.18973149535723176502e4932", -Limits::max()},
      {"1.1897314953572317650535e4932", Limits::max()},
      {"1.1897314953572317650536e4932", std::nullopt},
      {"-1.1897314953572317650536e4932", std::nullopt},
      {"1.19e4932", std::nullopt},
      {"0.0000011897314953572317650535e4938", Limits::max()},
      {"11897314953572317650536e4910", std::nullopt},
  });
}

// Long mantissas, compared with values known without a conversion: a value
// padded with zeros, and ties between neighbouring extended values decided
// by a digit far behind them.
TEST(TextToReal, LongMantissas) {
  // `text`, then `filler` up to `size` characters in all, ending with `tail`.
  const auto pad = [](std::string text, std::size_t size, char filler, std::string_view tail = "") {
    text.append(size - text.size() - tail.size(), filler);
    return text + std::string(tail);
  };
  // 1 + 2^-64, exactly halfway between 1 and the next extended 1 + 2^-63.
  const std::string halfway = "1.0000000000000000000542101086242752217003726400434970855712890625";
  // The halfway point above the largest finite extended, cut after 248
  // decimals (the next digit is 8), so just below it.
  const std::string overflowHalfway =
      "1.1897314953572317650535115898294886679662540046955672189564992775624991818517272047604"
      "494429045704613843305676461674432866625552674894879302363251360976543423772324175364890"
      "8036202958495124648560574092817813661123067421904850038181180520787720310726";
  ASSERT_EQ(overflowHalfway.size(), 250u);
  std::string belowHalfway = halfway;  // then 9s: just below halfway
  belowHalfway.back() = '4';
  std::string overflowAbove = overflowHalfway;  // one more in the last decimal
  ++overflowAbove.back();

  expectConversions({
      {pad("1.5", 255, '0'), 1.5L},
      {pad("-1.5", 255, '0'), -1.5L},
      {pad("", 255, '0', "3"), 3.0L},
      {pad("0.", 255, '0', "1"), 1e-253L},
      {pad("1", 255, '0', "e-0250"), 0.01L},
      {pad("3", 255, '0'), 3e254L},
      {pad(".", 255, '0', "1e4998"), 1e4749L},
      {pad(".", 255, '9'), 1.0L},
      {pad(halfway, 255, '0'), 1.0L},
      {pad(halfway, 255, '0', "1"), 1.0L + 0x1p-63L},
      {pad(halfway.substr(0, halfway.size() - 1) + "4", 255, '9'), 1.0L},
      {pad("-" + halfway, 255, '0', "1"), -1.0L - 0x1p-63L},
      {overflowHalfway + "e4932", Limits::max()},
      {overflowAbove + "e4932", std::nullopt},
      // Longer than any text the checker reads, still converted whole.
      {pad(halfway, 1000, '0', "1"), 1.0L + 0x1p-63L},
      {pad("0.", 1000, '0', "1e4998"), 1e4005L},
      // Longer than any halfway point: the digits beyond the first 12000
      // count only as being there.
      {pad(halfway, 30000, '0'), 1.0L},
      {pad(halfway, 30000, '0', "1"), 1.0L + 0x1p-63L},
      {pad("-" + belowHalfway, 30000, '9'), -1.0L},
      {pad(".", 30000, '9'), 1.0L},
      {pad("0.", 30000, '1'), 1.0L / 9},
  });
}

TEST(RealToText, Table) {
  struct Case {
    Extended value;
    std::string_view text;
  };
  const Case cases[] = {
      {15, " 1.50000000000000E+0001"},
      {-3, "-3.00000000000000E+0000"},
      {0.1L, " 1.00000000000000E-0001"},
      {2.0L / 3, " 6.66666666666667E-0001"},
      {-2.0L / 3, "-6.66666666666667E-0001"},
      {1e15L - 0.5L, " 1.00000000000000E+0015"},
      {1e300L, " 1.00000000000000E+0300"},
      {0, " 0.00000000000000E+0000"},
      {-0.0L, "-0.00000000000000E+0000"},
      {1.5e-300L, " 1.50000000000000E-0300"},
      {-123456789012345.6L, "-1.23456789012346E+0014"},
      // The digits are rounded at 18 digits first: ...4999 becomes ...5000,
      // which then rounds up at the 16th digit.
      {1.000000000000004999L, " 1.00000000000001E+0000"},
      {1.000000000000004899L, " 1.00000000000000E+0000"},
      {9.999999999999994999L, " 1.00000000000000E+0001"},
      {9.999999999999994899L, " 9.99999999999999E+0000"},
      {-9.999999999999995L, "-1.00000000000000E+0001"},
      {999999.99999999995L, " 1.00000000000000E+0006"},
      {Limits::max(), " 1.18973149535723E+4932"},
      {-Limits::max(), "-1.18973149535723E+4932"},
      {Limits::min(), " 3.36210314311209E-4932"},
      {Limits::denorm_min(), " 3.64519953188247E-4951"},
      {-3 * Limits::denorm_min(), "-1.09355985956474E-4950"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(realToText(c.value).view(), c.text) << "realToText(" << show(c.value) << ")";
  }
}

// The fields of m * 2^e, which must be an extended value exactly.
ExtendedBits exactBits(std::uint64_t m, int e) {
  const int shift = std::countl_zero(m);
  const int biased = 63 - shift + e + 16383;
  if (biased <= 0) return {false, 0, m << (e + 16445)};
  return {false, static_cast<std::uint16_t>(biased), m << shift};
}

// Exact ties at the 19th digit go to the even 18th; a carry out of the first
// digit raises the exponent.  The expected digits are exact decimal
// arithmetic's, so they hold on every platform.
TEST(SignificantDigits, TiesToEvenAndTheEnds) {
  struct Case {
    std::uint64_t m;
    int e;
    const char* digits;
    long exponent;
  };
  const Case cases[] = {
      {1000000000000000005, 0, "100000000000000000", 18},
      {1000000000000000015, 0, "100000000000000002", 18},
      {1000000000000000025, 0, "100000000000000002", 18},
      {246913578024691357, -1, "123456789012345678", 17},   // ...678.5
      {246913578024691355, -1, "123456789012345678", 17},   // ...677.5
      {7999999999999999999, -3, "100000000000000000", 18},  // 10^18 - 0.125
      {0xCCCCCCCCCCCCCCCD, -67, "100000000000000000", -1},  // 0.1
      {1, -16445, "364519953188247460", -4951},
      {3, -16445, "109355985956474238", -4950},
      {std::uint64_t{1} << 63, -16445, "336210314311209351", -4932},
      {~std::uint64_t{0}, 16320, "118973149535723177", 4932},
  };
  for (const Case& c : cases) {
    const SignificantDigits got = toSignificantDigits(exactBits(c.m, c.e));
    EXPECT_EQ(std::string(got.digits, 18), c.digits) << c.m << " * 2^" << c.e;
    EXPECT_EQ(got.exponent, c.exponent) << c.m << " * 2^" << c.e;
  }
  const SignificantDigits zero = toSignificantDigits(ExtendedBits{true, 0, 0});
  EXPECT_EQ(std::string(zero.digits, 18), "000000000000000000");
  EXPECT_EQ(zero.exponent, 0);
}

// Any count of digits from 1 to 21, rounded once from the exact value: a
// carry out of the first digit at one count and none at the next, ties to
// even, and the ends of the range.
TEST(SignificantDigits, EveryCountRoundsOnce) {
  struct Case {
    std::uint64_t m;
    int e;
    int count;
    const char* digits;
    long exponent;
  };
  const Case cases[] = {
      // 1e-5 read: 9.99999999999999999994891...e-6
      {0xA7C5AC471B478423, -80, 1, "1", -5},
      {0xA7C5AC471B478423, -80, 19, "1000000000000000000", -5},
      {0xA7C5AC471B478423, -80, 20, "99999999999999999999", -6},
      {0xA7C5AC471B478423, -80, 21, "999999999999999999995", -6},
      // 0.1 read: 0.100000000000000000001355...
      {0xCCCCCCCCCCCCCCCD, -67, 1, "1", -1},
      {0xCCCCCCCCCCCCCCCD, -67, 20, "10000000000000000000", -1},
      {0xCCCCCCCCCCCCCCCD, -67, 21, "100000000000000000001", -1},
      // 2305843009213693952.25 and .75: exact ties at the 21st digit.
      {0x8000000000000001, -2, 20, "23058430092136939522", 18},
      {0x8000000000000003, -2, 20, "23058430092136939528", 18},
      {0x8000000000000001, -2, 21, "230584300921369395225", 18},
      {1, -16445, 1, "4", -4951},
      {1, -16445, 21, "364519953188247460253", -4951},
      {~std::uint64_t{0}, 16320, 1, "1", 4932},
      {~std::uint64_t{0}, 16320, 3, "119", 4932},
      {~std::uint64_t{0}, 16320, 21, "118973149535723176502", 4932},
  };
  for (const Case& c : cases) {
    const SignificantDigits got = toSignificantDigits(exactBits(c.m, c.e), c.count);
    const std::string where = std::to_string(c.m) + " * 2^" + std::to_string(c.e) + " to " +
                              std::to_string(c.count) + " digits";
    const auto count = static_cast<std::size_t>(c.count);
    const auto rest = static_cast<std::size_t>(kMostSignificantDigits) - count;
    EXPECT_EQ(std::string(got.digits, count), c.digits) << where;
    EXPECT_EQ(std::string(got.digits + count, rest), std::string(rest, '0')) << where;
    EXPECT_EQ(got.exponent, c.exponent) << where;
  }
}

TEST(RealToText, NonFiniteValuesGiveTwentyThreeCharacters) {
  for (const Extended x :
       {Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(), -Limits::quiet_NaN()}) {
    const Text t = realToText(x);
    EXPECT_EQ(t.size(), 23u) << show(x);
    EXPECT_EQ(t[0], isNegative(x) ? '-' : ' ') << show(x);
  }
}

// Random bit patterns over the whole finite range, a tenth of them subnormal:
// the text reads back to the value within 15 significant digits, that is half
// a unit of the 15th digit (plus the spacing of subnormals).
TEST(RealToText, RoundTripThroughTextToReal) {
  std::mt19937_64 random(20240603);
  for (int k = 0; k < 50000; ++k) {
    const bool negative = (random() & 1) != 0;
    const unsigned exponentField = random() % 10 == 0 ? 0 : 1 + random() % 0x7FFE;
    const Extended x = fromFields(negative, exponentField, random());
    const Text t = realToText(x);
    ASSERT_EQ(t.size(), 23u) << show(x);
    ASSERT_EQ(t[0], negative ? '-' : ' ') << show(x);
    const std::optional<Extended> back = converted(t.view().substr(negative ? 0 : 1));
    ASSERT_TRUE(back.has_value()) << t.view();
    const Extended bound = absolute(x) * 5.0000001e-15L + Limits::denorm_min();
    ASSERT_LE(absolute(*back - x), bound) << show(x) << " -> " << t.view() << " -> " << show(back);
  }
}

// readReal on a file of numbers separated by every kind of blank.
class ReadRealTest : public testing::Test {
 protected:
  void TearDown() override { run_->closeStreams(); }

  ReadStream& open(std::string_view bytes) {
    name_ = dir_.write("answer.txt", bytes);
    runInProcess(*run_, [&] { run_->answerStream.open(name_.c_str(), StreamRole::Answer); });
    return run_->answerStream;
  }

  TempDir dir_;
  std::string name_;
  std::unique_ptr<::Run> run_ = newRun();
};

TEST_F(ReadRealTest, TheBlankAfterANumberStaysCurrent) {
  ReadStream& s = open(" \r\n\t12.5\t-3\n.5\r\n7 1e$A\r-0");
  struct Step {
    Extended value;
    unsigned char next;
  };
  const Step steps[] = {{12.5L, '\t'}, {-3, '\n'},    {0.5L, '\r'},
                        {7, ' '},      {1e10L, '\r'}, {-0.0L, END_CHAR}};
  for (const Step& step : steps) {
    Extended value = 1;
    const InProcessResult r = runInProcess(*run_, [&] { value = s.readReal(); });
    ASSERT_FALSE(r.exited) << "reading " << show(step.value) << ": " << r.console;
    EXPECT_TRUE(sameBits(value, step.value)) << show(value) << ", expected " << show(step.value);
    if (step.next == END_CHAR) {
      EXPECT_TRUE(s.eof());
    } else {
      EXPECT_EQ(s.curChar(), step.next) << "after " << show(step.value);
    }
  }
}

}  // namespace
