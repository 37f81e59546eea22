// Integers as decimal text and back, for verdict codes, points, scores and
// the numbers of a command line.
#pragma once

#include <cstdint>

#include "platform/optional.h"
#include "platform/string_view.h"
#include "text/text.h"

// The decimal text of `value`, without padding.  Never fails.
constexpr Text unsignedText(std::uint64_t value) {
  char digits[20] = {};
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  Text text;
  while (n > 0) text.append(digits[--n]);
  return text;
}

// The signed decimal text of `value`, without padding.  Never fails.
constexpr Text decimalText(int value) {
  const std::uint64_t magnitude =
      value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  return value < 0 ? Text("-") + unsignedText(magnitude) : unsignedText(magnitude);
}

// The value of `text` written as decimal digits alone; nothing when it is
// empty, holds anything else, or exceeds 2^64 - 1.
constexpr Optional<std::uint64_t> unsignedValue(StringView text) {
  if (text.empty()) return kNone;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return kNone;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return kNone;
    value = value * 10 + digit;
  }
  return value;
}
