// Integers as decimal text, for verdict codes and points.
#pragma once

#include "text/text.h"

// The signed decimal text of `value`, without padding.  Never fails.
constexpr Text decimalText(int value) {
  char digits[12] = {};
  int n = 0;
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  Text text;
  if (value < 0) text.append('-');
  while (n > 0) text.append(digits[--n]);
  return text;
}
