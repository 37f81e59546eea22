#include "jury/generate.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "jury/validate.h"

namespace {

// Every family's lines are valid input files within their length, for many
// seeds and lengths, and the seeds give different lines.
TEST(Generate, EveryLineIsValidAndWithinItsLength) {
  for (std::size_t f = 0; f < kGeneratorFamilyCount; ++f) {
    const GeneratorFamily& family = kGeneratorFamilies[f];
    std::set<std::string> lines;
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
      const std::size_t length = seed < 200 ? kLongestLine : 1 + seed % kLongestLine;
      const std::string line = family.make(seed, length);
      SCOPED_TRACE(family.name.str() + " " + std::to_string(seed) + " " + std::to_string(length) +
                   ": \"" + line + "\"");
      ASSERT_LE(line.size(), length);
      const auto fault = findInputFault(line + "\n", false);
      ASSERT_FALSE(fault.hasValue()) << "column " << fault->column;
      lines.insert(line);
    }
    EXPECT_GT(lines.size(), 300u) << family.name.str();
  }
}

// The same bytes on every platform: the generator's own arithmetic, nothing
// of the library's.  (This suite runs on each platform's build.)
TEST(Generate, TheSameLinesEverywhere) {
  struct Case {
    const char* family;
    std::uint64_t seed;
    std::size_t length;
    const char* line;
  };
  const Case cases[] = {
      {"random", 7, 60, "5 - 5 - 4 + 039.3 - 5.5 - 5"},
      {"longest", 1, 21, "5-0*1*5+0-7-4-6*5*4+6"},
      {"decimals", 3, 40, "6.5202 + .1 - 87. * 85.4 * 978.96 * 0.7"},
      {"anti-double", 5, 255, "1000005004700090004-1000005004700090000"},
      {"largest", 2, 80,
       "999999999999999999999999999999999999999999999*99999999999999999999999999*8*9*1*4"},
  };
  for (const Case& c : cases) {
    const GeneratorFamily* family = generatorFamily(c.family);
    ASSERT_NE(family, nullptr) << c.family;
    EXPECT_EQ(family->make(c.seed, c.length), c.line) << c.family << " " << c.seed;
  }
  EXPECT_EQ(generatorFamily("no such family"), nullptr);
}

TEST(Generate, TheLongestLineHasAllItsCharacters) {
  const GeneratorFamily* longest = generatorFamily("longest");
  ASSERT_NE(longest, nullptr);
  for (std::uint64_t seed = 0; seed < 50; ++seed) {
    EXPECT_EQ(longest->make(seed, kLongestLine).size(), kLongestLine);
  }
}

}  // namespace
