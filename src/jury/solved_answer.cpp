#include "jury/solved_answer.h"

#include <new>

#include "checker/check.h"
#include "checker/main_flow.h"
#include "checker/parser.h"
#include "jury/given_items.h"
#include "jury/solve.h"
#include "reals/extended.h"
#include "run/verdict.h"
#include "text/cp866.h"
#include "text/text.h"

void runCheckerWithSolvedAnswer(Run& run) {
  Check check(run);
  const Text line = readGivenLine(check);
  Extended maximum = 0;
  try {
    maximum = solve(readGivenItems(line)).maximum;
  } catch (const std::bad_alloc&) {
    run.quit(Fail, cp866("Не хватает памяти", "Out of memory"));
  }
  beginCheck(check, line, maximum);
  endCheck(check, parseExpression(check));
}
