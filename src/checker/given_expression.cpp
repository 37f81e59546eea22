#include "checker/given_expression.h"

#include "platform/optional.h"
#include "reals/decimal.h"

namespace {

// Whether `c` may stand in a number of the given expression: a digit or ".".
constexpr bool isGivenNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

constexpr bool isGivenOperator(char c) { return c == '+' || c == '-' || c == '*'; }

}  // namespace

void GivenParse::parse(StringView line) {
  GivenExpression& given = expression_;
  given.line_ = Text(line);
  given.numbers_ = 0;
  const StringView s = given.line_.view();
  std::size_t i = 0;
  for (;;) {
    while (i < s.size() && s[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < s.size() && isGivenNumberChar(s[i])) ++i;
    if (i == start) {
      fault_ = {GivenFault::NumberExpected, start + 1};
      return;
    }
    const Optional<Extended> value = textToReal(s.substr(start, i - start));
    if (!value) {
      fault_ = {GivenFault::NotANumber, start + 1};
      return;
    }
    // Number k starts at 2k or later (k numbers and k operators before it),
    // and the line is at most kMaxLength long: k < kMaxNumbers.
    const std::size_t k = given.numbers_++;
    given.start_[k] = static_cast<std::uint8_t>(start);
    given.length_[k] = static_cast<std::uint8_t>(i - start);
    given.values_[k] = *value;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i == s.size()) {
      fault_ = GivenLineFault();
      return;
    }
    if (!isGivenOperator(s[i])) {
      fault_ = {GivenFault::OperatorExpected, i + 1};
      return;
    }
    given.operatorStart_[k] = static_cast<std::uint8_t>(i);
    given.operators_[k] = s[i];
    ++i;
  }
}
