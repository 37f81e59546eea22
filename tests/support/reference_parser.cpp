/*
 * Computes an expression while reading it, with one function per precedence level: expressions add
 * and subtract terms, terms multiply factors, and a factor is a number or a bracketed expression.
 * They share the current token in `check`: it must be loaded before the first call, and each
 * function leaves there the first token it did not use.
 */
#include "support/reference_parser.h"

#include "checker/check.h"
#include "checker/tokens.h"
#include "text/cp866.h"

namespace {

Extended parseFactor(Check& check) {
  if (check.tokenKind == Open) {
    nextToken(check);
    const Extended r = referenceParseExpression(check);
    if (check.tokenKind != Close)
      expressionError(check, cp866("В выражении не согласованы скобки"));
    nextToken(check);
    return r;
  }
  if (check.tokenKind == Number) {
    const Extended r = check.tokenValue;
    nextToken(check);
    return r;
  }
  if (check.tokenKind == End) {
    expressionError(check,
                    cp866("Все, конечно, хорошо, но вот выражение кончилось раньше времени"));
  }
  // expressionError must not return, as there is no value to give back here.
  expressionError(check, cp866("Бред в выражении"));
}

Extended parseTerm(Check& check) {
  Extended r = parseFactor(check);
  while (check.tokenKind == Times) {
    nextToken(check);
    r = r * parseFactor(check);
  }
  return r;
}

}  // namespace

Extended referenceParseExpression(Check& check) {
  Extended r = parseTerm(check);
  while (check.tokenKind == Plus || check.tokenKind == Minus) {
    const bool plus = check.tokenKind == Plus;
    nextToken(check);
    const Extended t = parseTerm(check);
    // Folding from the left keeps subtraction right: 8 - 3 - 2 is (8 - 3) - 2 = 3.
    r = plus ? r + t : r - t;
  }
  return r;
}
