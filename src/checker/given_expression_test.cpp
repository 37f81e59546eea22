#include "checker/given_expression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reals/decimal.h"
#include "support/bytes.h"
#include "support/extended_cases.h"
#include "support/extended_io.h"

namespace {

// The items of a parsed line as "text@pos" for a number and "op@pos" for an
// operator, in the line's order.
std::string itemsText(const GivenExpression& given) {
  std::string out;
  for (std::size_t k = 0; k < given.numbers(); ++k) {
    if (k > 0) {
      out += ' ';
      out += given.operatorAfter(k - 1);
      out += '@' + std::to_string(given.operatorPos(k - 1)) + ' ';
    }
    out += std::string(given.text(k)) + '@' + std::to_string(given.numberPos(k));
  }
  return out;
}

// The line 1+1+...+1 with `operators` pluses.
std::string onesLine(int operators) {
  std::string s = "1";
  for (int i = 0; i < operators; ++i) s += "+1";
  return s;
}

// Every fault of a given line at its position, and the items of every sound
// one: the numbers as written with their values, the operators, where each
// stands.
TEST(GivenExpression, ItemsOrTheFirstFault) {
  using F = GivenFault;
  struct Case {
    std::string line;
    F fault;
    std::size_t pos;                       // of the fault
    std::string items = "";                // of a sound line, when not empty
    std::vector<long double> values = {};  // of a sound line's numbers, when not empty
  };
  const std::string ones127 = onesLine(127);  // 255 characters, 128 numbers
  const Case cases[] = {
      {"2 + 3 * 4", F::None, 0, "2@1 +@3 3@5 *@7 4@9", {2, 3, 4}},
      {"2+3*4", F::None, 0, "2@1 +@2 3@3 *@4 4@5", {2, 3, 4}},
      {"  7  ", F::None, 0, "7@3", {7}},
      {"007.50", F::None, 0, "007.50@1", {7.5}},
      {"1 - .5 * 5. + . - 0.25", F::None, 0, "1@1 -@3 .5@5 *@8 5.@10 +@13 .@15 -@17 0.25@19",
       {1, 0.5, 5, 0, 0.25}},
      {std::string(254, '9'), F::None, 0, std::string(254, '9') + "@1", {}},
      {ones127, F::None, 0, "", {}},
      // A longer line is read by its first 255 characters.
      {ones127 + "+x", F::None, 0, "", {}},
      {"", F::NumberExpected, 1},
      {"   ", F::NumberExpected, 4},
      {"2 + 3 *", F::NumberExpected, 8},
      {onesLine(126) + "+ ", F::NumberExpected, 256},  // 255 characters
      {"+ 2", F::NumberExpected, 1},
      {"-2 + 3", F::NumberExpected, 1},
      {"2 ++ 3", F::NumberExpected, 4},
      {"2 + (3)", F::NumberExpected, 5},
      {"x + 1.2.3", F::NumberExpected, 1},
      {"2 +\t3", F::NumberExpected, 4},
      {"2 3 + 4", F::OperatorExpected, 3},
      {"2\t+ 3", F::OperatorExpected, 2},
      {"1e1 + 2", F::OperatorExpected, 2},
      {"2 + 3 $ 4", F::OperatorExpected, 7},
      {"2 / 3", F::OperatorExpected, 3},
      {"2 + 3 * 4 x", F::OperatorExpected, 11},
      {"2 + 3 x 1.2.3", F::OperatorExpected, 7},
      {"1..2", F::NotANumber, 1},
      {"2 + 1.2.3", F::NotANumber, 5},
      {"1.2.3 + x", F::NotANumber, 1},
      {"2 + 3 * 4 + 1.2.3", F::NotANumber, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("line \"" + printable(c.line) + "\"");
    const GivenParse parse{StringView(c.line)};
    EXPECT_EQ(parse.fault().kind, c.fault);
    EXPECT_EQ(parse.fault().pos, c.pos);
    const GivenExpression* given = parse.expression();
    ASSERT_EQ(given != nullptr, c.fault == F::None);
    if (given == nullptr) continue;
    if (!c.items.empty()) {
      EXPECT_EQ(itemsText(*given), c.items);
    }
    EXPECT_EQ(given->items(), 2 * given->numbers() - 1);
    if (!c.values.empty()) {
      ASSERT_EQ(given->numbers(), c.values.size());
      for (std::size_t k = 0; k < c.values.size(); ++k) {
        EXPECT_EQ(toLongDouble(given->value(k)), c.values[k]) << "number " << k;
      }
    }
    // Every value is the number's text converted, bit for bit; the arrays
    // hold the same items.
    for (std::size_t k = 0; k < given->numbers(); ++k) {
      const Optional<Extended> value = textToReal(given->text(k));
      ASSERT_TRUE(value.hasValue());
      EXPECT_TRUE(sameBits(given->value(k), *value)) << "number " << k;
      EXPECT_TRUE(sameBits(given->values()[k], *value)) << "number " << k;
      if (k + 1 < given->numbers()) {
        EXPECT_EQ(given->operators()[k], given->operatorAfter(k));
      }
    }
  }
  // The longest sound line holds the most numbers, the last at 255.
  const GivenParse longest{StringView(ones127)};
  ASSERT_NE(longest.expression(), nullptr);
  EXPECT_EQ(longest.expression()->numbers(), GivenExpression::kMaxNumbers);
  EXPECT_EQ(longest.expression()->numberPos(127), 255u);
  EXPECT_EQ(longest.expression()->operatorPos(126), 254u);
  const GivenParse longer{StringView(ones127 + "+x")};
  ASSERT_NE(longer.expression(), nullptr);
  EXPECT_EQ(longer.expression()->numbers(), GivenExpression::kMaxNumbers);
}

// A parse in place replaces what was parsed before; a copy of the items is
// the same line, whatever is parsed after it.
TEST(GivenExpression, ParsedAgainAndCopied) {
  GivenParse parse;
  EXPECT_EQ(parse.fault().kind, GivenFault::NumberExpected);
  EXPECT_EQ(parse.fault().pos, 1u);
  EXPECT_EQ(parse.expression(), nullptr);
  parse.parse("12 * 3");
  ASSERT_NE(parse.expression(), nullptr);
  const GivenExpression copy = *parse.expression();
  parse.parse("1 +");
  EXPECT_EQ(parse.expression(), nullptr);
  EXPECT_EQ(parse.fault().kind, GivenFault::NumberExpected);
  EXPECT_EQ(parse.fault().pos, 4u);
  EXPECT_EQ(itemsText(copy), "12@1 *@4 3@6");
  parse.parse("5");
  ASSERT_NE(parse.expression(), nullptr);
  EXPECT_EQ(itemsText(*parse.expression()), "5@1");
  EXPECT_EQ(parse.fault().pos, 0u);
}

}  // namespace
