#include "jury/solved_answer.h"

#include "checker/check.h"
#include "checker/given_expression.h"
#include "checker/main_flow.h"
#include "checker/parser.h"
#include "judges/protocol.h"
#include "jury/solve.h"

void runJudgesCheck(Run& run) {
  switch (run.settings.judge->answer) {
    case AnswerSource::SolvedFromInput:
      runCheckerWithSolvedAnswer(run);
    case AnswerSource::File:
      break;
  }
  runChecker(run);
}

void runCheckerWithSolvedAnswer(Run& run) {
  Check check(run);
  const GivenExpression& line = readGivenLine(check);
  beginCheck(check, line, solveMaximum(line));
  endCheck(check, parseExpression(check));
}
