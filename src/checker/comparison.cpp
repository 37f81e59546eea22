#include "checker/comparison.h"

#include "run/verdict.h"
#include "text/cp866.h"
#include "text/language.h"

bool valueWrong = false;

bool differs(Extended a, Extended b) {
  const Extended d = absolute(a - b);
  if (EPS > d) return false;
  // The bound is relative to the reference's magnitude, so negative values
  // get the same tolerance as positive ones.
  if (absolute(a) * EPS > d) return false;
  return true;
}

void expressionError(const Text& message) {
  if (valueWrong) quit(WrongAnswer, message);
  quit(PartiallyCorrect, Text(cp866("Значение правильное. ", "The value is right. ")) + message);
}
