// The expression rules as plain recursion, for comparing with the real parser.
//
// Recurses once per "(": use it on shallow inputs only.
#pragma once

#include "checker/check.h"
#include "reals/extended.h"

// Same contract as parseExpression.
Extended referenceParseExpression(Check& check);
