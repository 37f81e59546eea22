/*
 * Picks the verdict from valueWrong; quit ends the run, so partial credit needs a right claim.
 */
#include "checker/check.h"

#include "text/cp866.h"
#include "text/language.h"

void expressionError(Check& check, const Text& message) {
  if (check.valueWrong) check.run.quit(WrongAnswer, message);
  check.run.quit(PartiallyCorrect,
                 check.run.say(cp866("Значение правильное. ", "The value is right. ")) + message);
}
