#include "jury/solved_answer.h"

#include "checker/check.h"
#include "checker/given_expression.h"
#include "checker/main_flow.h"
#include "checker/parser.h"
#include "jury/solve.h"

void runCheckerWithSolvedAnswer(Run& run) {
  Check check(run);
  const GivenExpression& line = readGivenLine(check);
  beginCheck(check, line, solveMaximum(line));
  endCheck(check, parseExpression(check));
}
