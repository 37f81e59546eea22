// The shortest decimal text of a value: how the jury writes a real in an
// answer file, so that the checker reads back exactly the value it wrote.
#pragma once

#include "reals/extended.h"
#include "text/text.h"

// The shortest decimal text (fewest significant digits, at most 21, which
// always suffice for the 64-bit significand) that textToReal reads back to
// exactly `value`, sign included: "20", "0.1", "-0", "1.5e-7", "1e+21".  Among
// texts of that many digits, the one nearest to `value` (ties to even).
// Plain positional form while the decimal exponent lies in -6..20, the
// scientific form d[.ddd]e+N / d[.ddd]e-N outside it: at most 30 characters.
// `value` must be finite (not checked); never fails.  Should a value not read
// back at all (fields no arithmetic produces, e.g. a pseudo-denormal), the
// text of 21 digits.
Text shortestText(Extended value);
