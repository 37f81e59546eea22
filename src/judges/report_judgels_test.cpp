/*
 * Checks percentText on shares parsed from decimal text, including zero, one, trailing zeros and
 * nine-digit fractions.
 */
#include "judges/report_judgels.h"

#include <gtest/gtest.h>

#include <string>

#include "judges/partial_score.h"

namespace {

// The percentage Judgels reads after "OK": 100 x P exactly, in the shortest
// decimal text.
TEST(JudgelsPercentage, HundredTimesTheShareExactly) {
  // For "0.005" the share is 5/1000: 5 x 100 gives "500", padded to "0500", pointed as "0.500" and
  // trimmed to "0.5".
  const struct {
    const char* share;
    const char* percent;
  } cases[] = {
      {"0", "0"},          {"1", "100"},         {"0.29", "29"},
      {"0.5", "50"},       {"0.05", "5"},        {"0.125", "12.5"},
      {"0.005", "0.5"},    {"0.000", "0"},       {"0.250", "25"},
      {"0.999999999", "99.9999999"},             {"0.000000001", "0.0000001"},
      {"0.100000000", "10"},
  };
  for (const auto& c : cases) {
    const Optional<PartialScore> share = PartialScore::parse(c.share);
    // Stops the test here, because the next line dereferences the share.
    ASSERT_TRUE(share.hasValue()) << c.share;
    EXPECT_EQ(std::string(percentText(*share).view()), c.percent) << c.share;
  }
}

}  // namespace
