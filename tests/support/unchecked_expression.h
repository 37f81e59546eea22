// The checker's set-up for the contestant's expression without the whole-line
// check of the given expression first, so that tests reach the matcher's own
// handling of a broken given line (which the main flow never lets it meet).
#pragma once

#include "checker/check.h"
#include "text/text.h"

// startExpression without checkGivenExpression: `line` as the given
// expression, the cursor at its start, valueWrong := `claimedWrong`, and the
// first token read.
void startUncheckedExpression(Check& check, const Text& line, bool claimedWrong);
