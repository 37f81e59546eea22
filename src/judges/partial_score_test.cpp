#include "judges/partial_score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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

// A judge that rounds the share to `places` places, a half up, shows these
// shares below full as they are; from 1 - 5 x 10^-(places + 1) on, below 1,
// the largest share of nine digits that it still rounds down.
TEST(PartialScore, KeptBelowFullWhereAJudgeRounds) {
  const struct {
    const char* text;
    int places;
    const char* kept;
  } cases[] = {
      {"0", 2, "0"},
      {"0.5", 2, "0.5"},
      {"0.99", 2, "0.99"},
      {"0.994", 2, "0.994"},
      {"0.994999999", 2, "0.994999999"},
      {"0.995", 2, "0.994999999"},
      {"0.9950", 2, "0.994999999"},
      {"0.9999", 2, "0.994999999"},
      {"0.999999999", 2, "0.994999999"},
      {"1", 2, "1"},
      {"0.94", 1, "0.94"},
      {"0.949999999", 1, "0.949999999"},
      {"0.95", 1, "0.949999999"},
      {"0.995", 1, "0.949999999"},
      {"1", 1, "1"},
      {"0.99999999", 8, "0.99999999"},
      {"0.999999996", 8, "0.999999994"},
      {"0.999999994", 8, "0.999999994"},
      {"0.999999995", 8, "0.999999994"},
  };
  for (const auto& c : cases) {
    const Optional<PartialScore> share = PartialScore::parse(c.text);
    ASSERT_TRUE(share.hasValue()) << c.text;
    const PartialScore kept = share->keptBelowFull(c.places);
    EXPECT_EQ(kept.text(), c.kept) << c.text << " to " << c.places << " places";
    // The text and the fraction are one share.
    const Optional<PartialScore> again = PartialScore::parse(kept.text());
    ASSERT_TRUE(again.hasValue()) << kept.text();
    EXPECT_EQ(again->numerator(), kept.numerator()) << kept.text();
    EXPECT_EQ(again->denominator(), kept.denominator()) << kept.text();
  }
  static_assert(PartialScore::parse("0.995")->keptBelowFull(2).numerator() == 994999999,
                "kept at compile time too");
}

// Rounded to `places` places, a half up, as such a judge does in integers:
// no share below 1 reaches full, a share that stays below full is kept as it
// is, and a larger share never shows less.
TEST(PartialScore, KeptBelowFullNeverFullAndInOrder) {
  constexpr std::uint32_t kNine = 1000000000;
  for (int places = 1; places <= 8; ++places) {
    std::uint64_t unit = 1;  // 10^places
    for (int i = 0; i < places; ++i) unit *= 10;
    // floor(share x unit + 1/2), exactly.
    const auto rounded = [unit](const PartialScore& share) {
      return (2 * std::uint64_t{share.numerator()} * unit + share.denominator()) /
             (2 * std::uint64_t{share.denominator()});
    };
    // Shares of nine digits: a sweep of the whole range, every one around
    // the step to full and every one just below 1.
    const std::uint32_t step = kNine - static_cast<std::uint32_t>(5 * (kNine / unit / 10));
    std::vector<std::uint32_t> shares;
    for (std::uint32_t d = 0; d < kNine; d += 7919) shares.push_back(d);
    for (std::uint32_t d = step - 2000; d < std::min(step + 2000, kNine); ++d) shares.push_back(d);
    for (std::uint32_t d = kNine - 2000; d < kNine; ++d) shares.push_back(d);
    std::sort(shares.begin(), shares.end());
    std::uint32_t previous = 0;
    for (const std::uint32_t digits : shares) {
      std::string text = std::to_string(digits);
      text = "0." + std::string(9 - text.size(), '0') + text;
      const PartialScore share = *PartialScore::parse(text);
      const PartialScore kept = share.keptBelowFull(places);
      SCOPED_TRACE(text + " to " + std::to_string(places) + " places");
      ASSERT_LT(rounded(kept), unit);
      ASSERT_GE(kept.numerator(), previous);
      ASSERT_EQ(kept.denominator(), kNine);
      if (rounded(share) < unit) {
        ASSERT_EQ(kept.numerator(), digits);
      }
      previous = kept.numerator();
    }
    EXPECT_EQ(PartialScore::parse("1")->keptBelowFull(places).text(), "1");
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
