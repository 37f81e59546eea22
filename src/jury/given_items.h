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

// Calls onNumber(text) for each number of `line` (a StringView into it, as
// written) and onOperator(c) for each operator, in the line's order; the
// spaces are dropped.  `line` must be sound (checkGivenExpression accepts
// it; not checked again).  Allocates nothing.
template <class OnNumber, class OnOperator>
void forEachGivenItem(StringView line, OnNumber&& onNumber, OnOperator&& onOperator) {
  std::size_t start = 0;
  std::size_t length = 0;
  const auto flush = [&] {
    if (length != 0) onNumber(line.substr(start, length));
    length = 0;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '+' || c == '-' || c == '*') {
      flush();
      onOperator(c);
    } else if (c != ' ') {
      if (length == 0) start = i;
      ++length;
    } else {
      flush();
    }
  }
  flush();
}

// The value of the number `text` of a given line, as the checker's matching
// converts it.
Extended givenValue(StringView text);

// The items of `line`, which must be sound (checkGivenExpression accepts it;
// not checked again): the spaces dropped, every number converted as the
// checker's matching converts it.
GivenItems readGivenItems(StringView line);
