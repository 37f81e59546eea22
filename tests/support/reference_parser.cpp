#include "support/reference_parser.h"

#include "checker/comparison.h"
#include "checker/tokens.h"
#include "text/cp866.h"

namespace {

Extended parseFactor() {
  if (tokenKind == Open) {
    nextToken();
    const Extended r = referenceParseExpression();
    if (tokenKind != Close) expressionError(cp866("В выражении не согласованы скобки"));
    nextToken();
    return r;
  }
  if (tokenKind == Number) {
    const Extended r = tokenValue;
    nextToken();
    return r;
  }
  if (tokenKind == End) {
    expressionError(cp866("Все, конечно, хорошо, но вот выражение кончилось раньше времени"));
  }
  expressionError(cp866("Бред в выражении"));
}

Extended parseTerm() {
  Extended r = parseFactor();
  while (tokenKind == Times) {
    nextToken();
    r = r * parseFactor();
  }
  return r;
}

}  // namespace

Extended referenceParseExpression() {
  Extended r = parseTerm();
  while (tokenKind == Plus || tokenKind == Minus) {
    const bool plus = tokenKind == Plus;
    nextToken();
    const Extended t = parseTerm();
    r = plus ? r + t : r - t;
  }
  return r;
}
