/*
 * Puts the given line and its 1-based start into check before nextToken runs.
 */
#include "support/unchecked_expression.h"

#include "checker/tokens.h"

void startUncheckedExpression(Check& check, const Text& line, bool claimedWrong) {
  check.givenExpression = GivenExpression(line);
  check.givenPos = 1;
  check.valueWrong = claimedWrong;
  nextToken(check);
}
