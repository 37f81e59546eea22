// The true maximum of a given line over every parenthesisation, in the
// checker's own arithmetic, and one parenthesisation that attains it.
//
// Every operation of a tree is one Extended operation, rounded to nearest as
// the checker's parser rounds it.  Interval dynamic programming keeps the
// largest and the smallest value of every range of items: a sum takes
// max + max (min + min), a difference max - min (min - max), a product the
// best of its four corner products.  Rounding to nearest is monotone and each
// corner is the value of some tree, so this is exactly the largest of the
// rounded values of all trees, not an approximation of it.
//
// A line whose value as written (as the parser groups it, without
// parentheses) is already the maximum, to the bit, is written as it stands.
// Otherwise ties keep the first candidate met: ranges are split at their last
// operator first, and a product's corners are tried in the order max*max,
// max*min, min*max, min*min; a later candidate replaces the one kept only
// when it is strictly larger (strictly smaller for the minimum), so of +0 and
// -0 the first one found stays.
#pragma once

#include <string>

#include "checker/given_expression.h"
#include "reals/extended.h"

struct Solution {
  Extended maximum = 0;
  // The tree that attains it, with exactly the parentheses that make the
  // checker's parser evaluate that tree (so `a*(b*c)` keeps its own, rounding
  // not being associative) and no others.  The numbers are written as the
  // line writes them.
  std::string expression;
};

// The solution for the given line `given`.  Time grows as the cube of the
// number of its numbers, memory as its square (about 600 KiB for
// GivenExpression::kMaxNumbers); a memory shortage throws std::bad_alloc,
// unless a new handler ends the process first (the tools install one:
// jury/tools.cpp).
Solution solve(const GivenExpression& given);

// The maximum alone of the given line `given`: what solve(given).maximum
// is, bit for bit, by the same programme, without allocating: its table
// (about 260 KiB for GivenExpression::kMaxNumbers) is one in static storage,
// which the process has from its start, so that it runs in any memory the
// process starts in.  Never fails.  Not reentrant: one call at a time in a
// process.
Extended solveMaximum(const GivenExpression& given);
