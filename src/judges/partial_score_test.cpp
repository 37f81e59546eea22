/*
 * Checks that a share is parsed from its exact written forms, kept as an unreduced decimal
 * fraction, and multiplied without rounding error. The parameterised cases go through parse and
 * then `of`, the fraction cases through the numerator and denominator, and the last test covers
 * the refused spellings and the default share.
 */
#include "judges/partial_score.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct ShareCase {
  std::string text;
  std::uint64_t full;
  std::uint64_t score;  // floor(share x full)
};

class PartialScoreOf : public testing::TestWithParam<ShareCase> {};

// Exact in integers where a binary fraction is not: 0.29 of 100 is 29.
TEST_P(PartialScoreOf, FloorOfTheShareExactly) {
  const ShareCase& c = GetParam();
  // The share keeps a view of c.text rather than a copy; that is sound here because `c` refers to
  // the parameter, which outlives the test body.
  const Optional<PartialScore> share = PartialScore::parse(c.text);
  ASSERT_TRUE(share.hasValue()) << c.text;
  EXPECT_EQ(share->of(c.full), c.score) << c.text << " of " << c.full;
  EXPECT_EQ(share->text(), c.text);
  // Zero is recognised by these two spellings alone, so a new case such as "0.00" must be added to
  // this condition too.
  EXPECT_EQ(share->positive(), c.text != "0" && c.text != "0.000") << c.text;
}

// The cases near 10^18 show why `of` splits `full`: multiplying it by nine digits at once would
// overflow 64 bits. For 0.29 of 999999999999999999, q is 9999999999999999 and r is 99, so the
// score is 289999999999999971 + 2871 / 100 = 289999999999999999.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartialScoreOf,
    testing::Values(ShareCase{"0", 100, 0}, ShareCase{"1", 100, 100}, ShareCase{"0.29", 100, 29},
                    ShareCase{"0.57", 100, 57}, ShareCase{"0.000", 100, 0},
                    ShareCase{"0.5", 3, 1}, ShareCase{"0.999999999", 1, 0},
                    ShareCase{"0.000000001", 1000000000, 1},
                    ShareCase{"0.29", 999999999999999999u, 289999999999999999u},
                    ShareCase{"1", 999999999999999999u, 999999999999999999u},
                    ShareCase{"0.999999999", 999999999999999999u, 999999998999999999u}));

// The share as the fraction of its digits over the power of ten they are
// written to, which DMOJ's "partial X/Y" shows.
TEST(PartialScore, FractionOfItsDigits) {
  const struct {
    const char* text;
    std::uint32_t numerator;
    std::uint32_t denominator;
  } cases[] = {{"0", 0, 1},          {"1", 1, 1},          {"0.29", 29, 100},
               {"0.5", 5, 10},       {"0.050", 50, 1000},  {"0.000", 0, 1000},
               {"0.999999999", 999999999, 1000000000}};
  for (const auto& c : cases) {
    const Optional<PartialScore> share = PartialScore::parse(c.text);
    ASSERT_TRUE(share.hasValue()) << c.text;
    EXPECT_EQ(share->numerator(), c.numerator) << c.text;
    EXPECT_EQ(share->denominator(), c.denominator) << c.text;
  }
}

TEST(PartialScore, WrittenOtherwiseIsNone) {
  // Ten digits after the point are refused because the scale 10^10 would not fit 32 bits; "0."
  // fails the minimum length of 3, and "0.5 " fails at the blank, which is no digit.
  for (const char* text : {"", "2", "1.0", "1.", "0.", ".5", "00", "01", "0.1234567890", "0,5",
                           "-0", "+0.5", "0.5 ", " 0.5", "1e-1", "0x1"}) {
    EXPECT_FALSE(PartialScore::parse(text).hasValue()) << '"' << text << '"';
  }
  static_assert(PartialScore::parse("0.25").hasValue(), "parsed at compile time too");
  EXPECT_EQ(PartialScore().text(), "0");
  EXPECT_FALSE(PartialScore().positive());
}

}  // namespace
