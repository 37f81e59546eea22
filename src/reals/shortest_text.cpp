#include "reals/shortest_text.h"

#include <cstddef>
#include <cstdint>

#include "platform/optional.h"
#include "reals/decimal.h"
#include "text/integer_text.h"

namespace {

// Appends the `count` characters at `chars` to `text`.
void appendChars(Text& text, const char* chars, long count) {
  for (long k = 0; k < count; ++k) text.append(chars[k]);
}

// `size` significant digits (the first not zero, unless it is the only one),
// the first of weight 10^exponent, with the sign: positional while the
// exponent lies in -6..20, scientific outside.
Text shortestForm(bool negative, const char* digits, long size, long exponent) {
  Text text;
  if (negative) text.append('-');
  if (exponent >= -6 && exponent <= 20) {
    // `point` digits stand before the decimal point.
    const long point = exponent + 1;
    if (point <= 0) {
      text.append('0');
      text.append('.');
      for (long k = point; k < 0; ++k) text.append('0');
      appendChars(text, digits, size);
    } else if (point >= size) {
      appendChars(text, digits, size);
      for (long k = size; k < point; ++k) text.append('0');
    } else {
      appendChars(text, digits, point);
      text.append('.');
      appendChars(text, digits + point, size - point);
    }
    return text;
  }
  text.append(digits[0]);
  if (size > 1) {
    text.append('.');
    appendChars(text, digits + 1, size - 1);
  }
  text.append('e');
  text.append(exponent < 0 ? '-' : '+');
  const Text magnitude =
      unsignedText(static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent));
  appendChars(text, magnitude.data(), static_cast<long>(magnitude.size()));
  return text;
}

}  // namespace

Text shortestText(Extended value) {
  const ExtendedBits bits = toBits(value);
  Text text;
  for (int count = 1; count <= kMostSignificantDigits; ++count) {
    const SignificantDigits rounded = toSignificantDigits(bits, count);
    long size = count;
    while (size > 1 && rounded.digits[size - 1] == '0') --size;
    text = shortestForm(bits.negative, rounded.digits, size, rounded.exponent);
    const Optional<Extended> back = textToReal(StringView(text.data(), text.size()));
    if (back.hasValue() && toBits(*back) == bits) return text;
  }
  return text;
}
