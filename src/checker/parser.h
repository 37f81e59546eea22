// The parser of the contestant's expression.
//
//   expression = term { ("+" | "-") term }
//   term       = factor { "*" factor }
//   factor     = number | "(" expression ")"
//
// Left to right within a level, usual precedence, no unary minus, no
// division; all arithmetic in Extended with round-to-nearest.  Tokens come
// from nextToken, which matches each one as it is read, so a mismatch ends the
// run before the parser sees the token.
#pragma once

#include "checker/check.h"
#include "reals/extended.h"

// Parses an expression from the current token on and returns its value; the
// token after it is current.  Faults end the run through expressionError:
//   "В выражении не согласованы скобки"   an expression in "(" not followed by ")"
//   "Все, конечно, хорошо, но вот выражение кончилось раньше времени"
//                                         the end where a factor should start
//   "Бред в выражении"                    an operator or ")" where a factor should start
//
// It gives exactly what the three recursive rules above would give with an
// unlimited stack, for parentheses nested to any depth, in memory that does
// not grow with the depth.
Extended parseExpression(Check& check);
