/*
 * Checks a contestant's output against a jury maximum that is either read from an answer file or
 * solved from the input.
 */
#include "jury/solved_answer.h"

#include "checker/check.h"
#include "checker/given_expression.h"
#include "checker/main_flow.h"
#include "checker/parser.h"
#include "judges/protocol.h"
#include "jury/solve.h"

void runJudgesCheck(Run& run) {
  // Does not return, so the line below runs only for other sources.
  if (run.settings.judge->answer == AnswerSource::SolvedFromInput) runCheckerWithSolvedAnswer(run);
  runChecker(run);
}

void runCheckerWithSolvedAnswer(Run& run) {
  Check check(run);
  const GivenExpression& line = readGivenLine(check);
  beginCheck(check, line, solveMaximum(line));
  endCheck(check, parseExpression(check));
}
