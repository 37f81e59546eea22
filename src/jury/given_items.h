// The jury's tools: the problem's whole data (solving, verifying, validating
// and generating input lines) with the checker's own rules and arithmetic.
//
// This layer stands above the checker and may use every layer below it: the
// checker's whole-line check of the given line, its parser and its tolerant
// comparison, the reals and their conversions, the read streams and quit.
//
// This file: the items of a given line, the numbers and operators that the
// contestant may only parenthesise.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/string_view.h"
#include "reals/extended.h"

// The most numbers a valid line holds: one digit each, joined by operators,
// in 255 characters.
constexpr std::size_t kMaxItems = 128;

struct GivenItems {
  // The numbers as written in the line ("007", ".5", "5." stay so) and their
  // values as the checker reads them; one more number than operators.
  std::vector<std::string> texts;
  std::vector<Extended> values;
  // The operators between them: '+', '-' or '*'.
  std::string operators;
};

// The items of `line`, which must be sound (checkGivenExpression accepts it;
// not checked again): the spaces dropped, every number converted as the
// checker's matching converts it.
GivenItems readGivenItems(StringView line);
