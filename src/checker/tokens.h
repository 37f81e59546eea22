// Tokens of the contestant's expression, each matched against the given one.
//
// The contestant may only add parentheses to the given expression: every
// number and operator read from the run's output stream is matched at once
// against the next item of the given expression, and any difference ends the
// run through expressionError.  Parentheses are not matched; the parser
// checks their balance.
#pragma once

#include "checker/check.h"
#include "checker/given_expression.h"
#include "platform/string_view.h"
#include "text/text.h"

// Parses `line` as the given expression into `check` (givenParse), whole,
// before any token is matched against it, so that a broken input file is
// always the jury's failure and never the contestant's fault.  The first
// fault (GivenParse) ends the run:
//   "Проверьте входной файл!"              a run of digits and "." that is not a number
//   "Внимательно проверьте входной файл!"  anything else out of place: an empty line, a
//                                          missing number or operator, a tab, a letter
// Returns the items of the sound line, which `check` holds.
const GivenExpression& checkGivenExpression(Check& check, StringView line);

// The one set-up of the checker's state for reading the contestant's
// expression from the output stream: `line` as the given expression, checked
// whole first (checkGivenExpression, which may end the run), the cursor at
// its first item, valueWrong := `claimedWrong` (whether the claimed value
// differs from the jury's), and the first token read.
void startExpression(Check& check, const Text& line, bool claimedWrong);
// The same on a given line already checked: `given` is what
// checkGivenExpression returned for `check`.
void startExpression(Check& check, const GivenExpression& given, bool claimedWrong);

// Reads the next token of the output stream into tokenKind and tokenValue and
// matches it (numbers and operators).  At the end of the stream the token is
// End, never matched.  A number is a run of digits, ".", "E", "e", and "+" or
// "-" right after "E" or "e"; it keeps its first 255 characters.
//   "Число в выражениии не является числом. Странно, да?"  a number that is not one
//   "Нечто странное в выражении...."                      any other character
void nextToken(Check& check);

// Matches the current token against the next item of givenExpression.
//   "Не то число <n> в выражении! Обманываете-с!"   the given item is the number n
//   "Ваше выражение длиннее исходного! Бардак!"      the given expression is done
//   "В исходном выражении +. А у вас что?!"           (and likewise * and -)
void matchGiven(Check& check);

// Whether every item of the given expression has been matched.
bool givenMatched(const Check& check);
