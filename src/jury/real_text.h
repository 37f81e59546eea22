// A real as the jury writes it in an answer file: the shortest decimal text
// that reads back to the same value.
#pragma once

#include <string>

#include "reals/extended.h"

// The shortest decimal text (fewest significant digits, at most 21, which
// always suffice for the 64-bit significand) that textToReal reads back to
// exactly `value`, sign included: "20", "0.1", "-0", "1.5e-7", "1e+21".  Among
// texts of that many digits, the one nearest to `value` (ties to even).
// Plain positional form while the decimal exponent lies in -6..20, the
// scientific form d[.ddd]e+N / d[.ddd]e-N outside it, so that the text never
// nears the 255 characters that the checker reads of a word.  `value` must be
// finite (not checked); never fails.
std::string shortestText(Extended value);
