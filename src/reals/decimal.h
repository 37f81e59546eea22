// Decimal text to Extended and back.
//
// `textToReal` decides whether a word is a number at all, so its syntax is
// exact and checked here (library parsers would also take hexadecimal
// floats, "inf", "nan", leading blanks and locale points):
//
//   [+|-] mantissa [exponent]
//   mantissa = digits [. digits] | . digits | digits . | .
//              (a lone point is a complete mantissa, value 0)
//   exponent = (E|e) [+|-] (digits | $ hexdigits)
//
// A hexadecimal exponent has at most 8 significant digits, read as a 32-bit
// two's-complement number and then negated for "-" (1e$A is 1e10, 1e$FFFFFFFF
// is 0.1, 1e-$80000000 is 10^2147483648: beyond the range below).
#pragma once

#include "platform/optional.h"
#include "platform/string_view.h"
#include "reals/extended.h"
#include "text/text.h"

// The extended value nearest to the decimal `text`.  Empty when `text` breaks
// the syntax above, when the written exponent lies outside -4998..4998, or
// when the value overflows the extended range.  The rounding is correct (to
// nearest, ties to even) and decided by exact integer arithmetic, never by
// the C library; values too small for the range become zero or subnormal
// without failure.  The texts
// the checker reads have at most 255 characters; longer ones are handled too.
Optional<Extended> textToReal(StringView text);

// The `count` significant decimal digits of a finite value, 1 <= count <=
// kMostSignificantDigits (not checked): its magnitude rounded to nearest,
// ties to even, as d.ddd... * 10^exponent, the digits beyond `count` "0" (all
// digits "0" and exponent 0 for zero).  18 by default, the digits of the
// 23-character form below; 21 digits always tell a value from its
// neighbours.  The result is exact: the rounding is decided by integer
// arithmetic on the value's bits, never by the C library.  For `bits` of an
// infinity or a NaN the result is unspecified.
constexpr int kMostSignificantDigits = 21;
struct SignificantDigits {
  char digits[kMostSignificantDigits];
  long exponent;
};
SignificantDigits toSignificantDigits(const ExtendedBits& bits, int count = 18);

// The 23-character scientific form: a sign position (blank, or "-" for
// negative values and negative zero), the first significant digit, ".", 14
// more digits, "E", the exponent's sign ("+" for zero) and 4 exponent digits.
// The digits are `toSignificantDigits` of the value, then rounded at the
// 16th digit (5 and above up; a carry out of the first digit
// raises the exponent).  Non-finite values give "INF" or "NAN" after the sign
// position, padded with blanks to 23 characters.
Text realToText(Extended value);
