#include "jury/solve.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "checker/parser.h"
#include "checker/tokens.h"
#include "reals/decimal.h"
#include "reals/shortest_text.h"
#include "run/startup.h"
#include "support/extended_cases.h"
#include "support/in_process.h"
#include "support/jury_lines.h"
#include "support/sound_given.h"
#include "support/temp_dir.h"

namespace {

std::string bitsText(Extended v) {
  const ExtendedBits b = toBits(v);
  char s[64];
  std::snprintf(s, sizeof s, "%c%04X:%016llX", b.negative ? '-' : '+', b.exponent,
                static_cast<unsigned long long>(b.significand));
  return s;
}

// The value of every tree of items i..j, in the checker's arithmetic.
std::vector<Extended> allTrees(const GivenExpression& items, std::size_t i, std::size_t j) {
  if (i == j) return {items.value(i)};
  std::vector<Extended> values;
  for (std::size_t k = i; k < j; ++k) {
    const std::vector<Extended> left = allTrees(items, i, k);
    const std::vector<Extended> right = allTrees(items, k + 1, j);
    const char op = items.operatorAfter(k);
    for (const Extended a : left) {
      for (const Extended b : right) {
        values.push_back(op == '+' ? a + b : op == '-' ? a - b : a * b);
      }
    }
  }
  return values;
}

// The value the checker's parser gives `expression` against the given line.
class ParsedValue {
 public:
  ParsedValue() : output_(dir_.file("output.txt")), empty_(dir_.write("empty.txt", "")) {}

  std::optional<Extended> operator()(const std::string& line, const std::string& expression) {
    dir_.write("output.txt", expression);
    Extended value = 0;
    const char* argv[] = {"check", empty_.c_str(), output_.c_str(), empty_.c_str()};
    const auto run = newRun();
    Check check(*run);
    const InProcessResult r = runInProcess(*run, [&] {
      startup(*run, 4, argv);
      startExpression(check, Text(line), false);
      value = parseExpression(check);
    });
    if (r.exited || check.tokenKind != End) return std::nullopt;
    return value;
  }

 private:
  TempDir dir_;
  std::string output_;
  std::string empty_;
};

TEST(Solve, MaximaAndTheirTreesOfAFewLines) {
  struct Case {
    const char* line;
    const char* maximum;
    const char* expression;
  };
  const Case cases[] = {
      {"2 + 3 * 4", "20", "(2+3)*4"},
      {"7", "7", "7"},
      {"007.50", "7.5", "007.50"},
      // The best tree needs the smallest value of a range (3-4).
      {"1 - 2 * 3 - 4", "3", "1-2*(3-4)"},
      // A negative difference times a negative minimum.
      {"1 - 9 * 1 - 9", "73", "1-9*(1-9)"},
      {"8 - 4 - 2 - 1", "7", "8-(4-2-1)"},
      {"2 * 3 * 4 + 1", "30", "2*3*(4+1)"},
      {"0.5 * 4 - 1", "1.5", "0.5*(4-1)"},
      {"0 * 5 - 3", "0", "0*(5-3)"},
      {"3 - 3", "0", "3-3"},
      {".5 * .5", "0.25", ".5*.5"},
      {"1 - 2 - 3 * 4 - 5", "16", "1-(2-3*4-5)"},
      // Equal trees: the one grouped as written.
      {"2 * 3 * 4", "24", "2*3*4"},
      {"1 + 2 + 3", "6", "1+2+3"},
      // A line worth its maximum as written stays as written, also where
      // operators of other precedence meet.
      {"0+0*0", "0", "0+0*0"},
      {"1+0*1", "1", "1+0*1"},
      {"1*1+1*1", "2", "1*1+1*1"},
      {"0 - 0 * 0 - 0", "0", "0-0*0-0"},
      {"2 * 3 + 4 * 5", "70", "2*(3+4)*5"},
      // A minimum is replaced only by a strictly smaller one: the first split
      // that reaches it is kept.
      {"1 - 3 * 4 + 3 * 3 * 0", "1", "1-3*(4+3)*3*0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Solution s = solve(soundGiven(c.line));
    EXPECT_EQ(shortestText(s.maximum).view(), c.maximum);
    EXPECT_EQ(s.expression, c.expression);
  }
}

// The dynamic programming against every tree, on random lines of up to 9
// numbers; the tree it writes evaluates, through the checker's own parser,
// to the maximum's very bits, and the maximum's text reads back to them.
TEST(Solve, EqualsTheBestOfAllTreesOnRandomLines) {
  std::mt19937_64 random(20261225);
  ParsedValue parsed;
  constexpr int kLines = 6000;
  long trees = 0;
  int zeroTies = 0;
  int parsedTrees = 0;
  for (int n = 0; n < kLines; ++n) {
    const std::string line = randomJuryLine(random, 9);
    SCOPED_TRACE("line \"" + line + "\"");
    const GivenExpression items = soundGiven(line);
    const std::vector<Extended> values = allTrees(items, 0, items.numbers() - 1);
    trees += static_cast<long>(values.size());
    Extended best = values[0];
    for (const Extended v : values) {
      if (v > best) best = v;
    }
    const Solution s = solve(items);
    ASSERT_TRUE(s.maximum == best) << bitsText(s.maximum) << " vs all trees' " << bitsText(best);
    // Of +0 and -0 the trees may give either; any other maximum is one value.
    if (best == 0 && !sameBits(s.maximum, best))
      ++zeroTies;
    else
      ASSERT_TRUE(sameBits(s.maximum, best));
    // The parser runs on files: every third line is enough to show the trees.
    if (n % 3 == 0) {
      const std::optional<Extended> value = parsed(line, s.expression);
      ASSERT_TRUE(value.has_value()) << s.expression;
      ASSERT_TRUE(sameBits(*value, s.maximum))
          << s.expression << ": " << bitsText(*value) << " vs " << bitsText(s.maximum);
      ++parsedTrees;
    }
    const Optional<Extended> back = textToReal(shortestText(s.maximum).view());
    ASSERT_TRUE(back && sameBits(*back, s.maximum)) << shortestText(s.maximum).view();
  }
  std::cout << "[ brute force ] " << kLines << " lines, " << trees
            << " trees evaluated; maxima equal on every line (" << zeroTies
            << " where +0 and -0 tie); " << parsedTrees
            << " written trees parsed to the same bits\n";
}

// Rounding is not associative: the tree that is best keeps the parentheses
// that group it, even among equal operators.
TEST(Solve, KeepsTheParenthesesOfAProductThatRoundsBetter) {
  ParsedValue parsed;
  std::mt19937_64 random(7);
  int regrouped = 0;
  for (int n = 0; n < 3000 && regrouped == 0; ++n) {
    std::string line;
    for (int k = 0; k < 4; ++k) {
      if (k > 0) line += '*';
      line += std::to_string(random() % 1000000007);
    }
    const Solution s = solve(soundGiven(line));
    if (s.expression.find('(') == std::string::npos) continue;
    ++regrouped;
    SCOPED_TRACE(line + " -> " + s.expression);
    const std::optional<Extended> flat = parsed(line, line);
    ASSERT_TRUE(flat.has_value());
    EXPECT_TRUE(s.maximum > *flat);
    const std::optional<Extended> value = parsed(line, s.expression);
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(sameBits(*value, s.maximum));
  }
  EXPECT_EQ(regrouped, 1) << "no product of four numbers rounded better when regrouped";
}

TEST(Solve, TheLongestLineIsSolvedAndItsTreeParses) {
  std::string line = "9";
  for (int k = 1; k < 128; ++k) {
    line += "+-*"[k % 3];
    line += static_cast<char>('1' + k % 9);
  }
  ASSERT_EQ(line.size(), 255u);
  const Solution s = solve(soundGiven(line));
  ParsedValue parsed;
  const std::optional<Extended> value = parsed(line, s.expression);
  ASSERT_TRUE(value.has_value()) << s.expression;
  EXPECT_TRUE(sameBits(*value, s.maximum));
}

// The maximum alone (QDUOJ's jury's maximum, without allocating) is the
// solver's, bit for bit: on random lines of up to 40 numbers with spaces as
// a jury writes them, and on the longest line.
TEST(SolveMaximum, TheSolversMaximumBitForBit) {
  std::mt19937_64 random(20261226);
  std::vector<std::string> lines = {"7", " 2 + 3 * 4 ", "1 - 2 - 3", "007 * .5 - 5."};
  for (int n = 0; n < 2000; ++n) lines.push_back(randomJuryLine(random, 40));
  std::string longest = "9";
  for (int k = 1; k < 128; ++k) {
    longest += "+-*"[k % 3];
    longest += static_cast<char>('1' + k % 9);
  }
  lines.push_back(longest);
  for (const std::string& line : lines) {
    const GivenExpression given = soundGiven(line);
    const Extended solved = solve(given).maximum;
    const Extended alone = solveMaximum(given);
    ASSERT_TRUE(sameBits(alone, solved))
        << "line \"" << line << "\": " << bitsText(alone) << " vs " << bitsText(solved);
  }
}

}  // namespace
