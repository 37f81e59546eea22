// The checker's state for one run, and its policy for faults of the
// contestant's expression.
//
// The checker layer (src/checker/) is the task: the tolerant comparison, the
// given expression, the tokens of the contestant's expression matched
// against it, the parser and the main flow.  It stands on the run layer.
#pragma once

#include <cstddef>

#include "checker/given_expression.h"
#include "checker/token_kind.h"
#include "reals/extended.h"
#include "run/run.h"
#include "text/text.h"

// What the checker reads and decides in one run.  The main flow makes one
// per run; the run must outlive it.
struct Check {
  explicit Check(Run& run) : run(run) {}

  Run& run;
  Extended juryMaximum = 0;   // the first real of the answer file
  Extended claimedValue = 0;  // the first real of the output file
  // Whether the claimed maximum differs from the jury's; set before the
  // expression is read.
  bool valueWrong = false;
  // The given line as startExpression (or readGivenLine) parsed it; once it
  // is sound, givenExpression is its items, which the tokens are matched
  // against (nullptr before).
  GivenParse givenParse;
  const GivenExpression* givenExpression = nullptr;
  // The next unmatched item of givenExpression (GivenExpression::items()
  // when every item has matched).
  std::size_t givenItem = 0;
  TokenKind tokenKind = End;
  // The value of the current Number token.  Once the number has matched, it
  // is the given number's value: the expression is evaluated with the given
  // expression's own numbers, so a rewritten number cannot move the value.
  Extended tokenValue = 0;
};

// Reports a fault of the contestant's expression and ends the run: a wrong
// answer with `message` when the claimed maximum was wrong, otherwise partial
// credit (code 6) with "Значение правильное. " + message.
[[noreturn]] void expressionError(Check& check, const Text& message);
template <std::size_t N, std::size_t M>
[[noreturn]] void expressionError(Check& check, const cp866_detail::Bilingual<N, M>& message) {
  expressionError(check, check.run.say(message));
}
