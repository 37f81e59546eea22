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

#include "reals/extended.h"

extern Extended juryMaximum;
extern Extended claimedValue;

// An expression parser: parses from the current token on, returns the value.
using ExpressionParser = Extended (*)();

// Reads the given expression (the first line of the input stream), sets the
// checker's state for it (startExpression, with valueWrong from juryMaximum
// and claimedValue), parses the contestant's expression with `parse`, checks
// that both are complete and that the value agrees; returns only when all of
// that holds.
void checkExpression(ExpressionParser parse);

// The whole check after start-up; ends the run through quit.  Tests may pass
// another parser to compare it with the real one.
[[noreturn]] void runChecker(ExpressionParser parse = nullptr);
