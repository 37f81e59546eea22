/*
 * Walks the given line by 1-based position, expecting number and operator in turn, and returns at
 * the first fault.
 */
#include "checker/given_expression.h"

#include "reals/decimal.h"

Text givenNumberFrom(const GivenExpression& given, std::size_t& pos) {
  Text number;
  // The marker is no number character, so the loop also stops at the line's end.
  for (; isGivenNumberChar(given.at(pos)); ++pos) number.append(given.at(pos));
  return number;
}

GivenLineFault findGivenFault(const GivenExpression& given) {
  std::size_t pos = 1;
  for (;;) {
    while (given.at(pos) == ' ') ++pos;
    // The marker "$" stands past the line's end: no number there.
    if (pos > given.size() || !isGivenNumberChar(given.at(pos)))
      return {GivenFault::NumberExpected, pos};
    // givenNumberFrom moves pos past the number, so its start is kept for the report.
    const std::size_t start = pos;
    if (!textToReal(givenNumberFrom(given, pos))) return {GivenFault::NotANumber, start};
    while (given.at(pos) == ' ') ++pos;
    if (pos > given.size()) return {};
    const char o = given.at(pos);
    // For "1+" the loop comes round with pos 3, past size 2, and reports NumberExpected there.
    if (o != '+' && o != '*' && o != '-') return {GivenFault::OperatorExpected, pos};
    ++pos;
  }
}
