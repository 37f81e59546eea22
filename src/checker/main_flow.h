// The checker's main flow: reads the three values and decides the verdict.
//
// J is the jury's maximum (first real of the answer file), C the claimed
// value (first real of the output file), V the value of the contestant's
// expression, which follows C in the output file.  "J ~ C" means that
// differs(J, C) is false.
//
// J and C are read first, so their failures come first; then the given line
// is checked whole (checkGivenExpression): a broken one is a failure.
//
//   expression faulty             J ~ C: partial credit "Значение правильное. " + fault
//                                 else:  wrong answer with the fault's message
//   sound, not J ~ V, V > J       failure, whatever C: the contestant's expression beats
//                                 the jury's maximum, so the answer file is wrong
//                                 ("Ответ участника лучше ответа жюри! Проверьте файл ответа.")
//   sound, not J ~ C, J ~ V       partial credit "Выражение правильное! А его значение
//                                 указано неверно!"
//   sound, not C ~ V              as a fault "Облом! Выданное в первой строке значение
//                                 не совпадает со значением выражения " + realToText(V)
//   sound, C ~ V, not J ~ C, C > J  failure as above (the same check on C, kept after
//                                 the one on V)
//   sound, C ~ V, not J ~ C, C <= J wrong answer "Э-э, батенька! Это не максимум!"
//   sound, J ~ C, C ~ V           ok
#pragma once

#include "checker/check.h"
#include "checker/given_expression.h"
#include "reals/extended.h"
#include "run/run.h"
#include "text/text.h"

// The check up to the contestant's expression: reads J from the answer
// stream and C from the output stream, then the given expression (the first
// line of the input stream) into `check` with startExpression, which checks
// it whole and reads the first token.  Its faults end the run.
void beginCheck(Check& check);

// beginCheck for a judge that passes no answer (QDUOJ), whose jury's
// maximum the caller solved from the given line: `givenLine` is the first
// line of the input stream as readGivenLine returned it, and `juryMaximum`
// its maximum.  Reads C from the output stream, then starts the expression on
// `givenLine` as beginCheck does.  Its faults end the run.
void beginCheck(Check& check, const GivenExpression& givenLine, Extended juryMaximum);

// The given line for a judge that passes no answer: the first line of the
// input stream, checked whole (checkGivenExpression), before C is read: the
// jury's maximum is made from it, so its faults come first, as an answer
// file's do.  Its faults end the run; the items returned live in `check`.
const GivenExpression& readGivenLine(Check& check);

// The check after the expression was parsed to the value `v`: the
// expression must be complete on both sides, then the three values decide
// the verdict as above.  Ends the run.
[[noreturn]] void endCheck(Check& check, Extended v);

// The whole check of a run after its start-up: beginCheck, parseExpression,
// endCheck.  Ends the run.
[[noreturn]] void runChecker(Run& run);
