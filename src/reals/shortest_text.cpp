#include "reals/shortest_text.h"

#include <optional>

#include "reals/decimal.h"
#include "text/integer_text.h"

namespace {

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
      text.append("0.");
      for (long k = point; k < 0; ++k) text.append('0');
      text.append(std::string_view(digits, static_cast<std::size_t>(size)));
    } else if (point >= size) {
      text.append(std::string_view(digits, static_cast<std::size_t>(size)));
      for (long k = size; k < point; ++k) text.append('0');
    } else {
      text.append(std::string_view(digits, static_cast<std::size_t>(point)));
      text.append('.');
      text.append(std::string_view(digits + point, static_cast<std::size_t>(size - point)));
    }
    return text;
  }
  text.append(digits[0]);
  if (size > 1) {
    text.append('.');
    text.append(std::string_view(digits + 1, static_cast<std::size_t>(size - 1)));
  }
  text.append(exponent < 0 ? "e-" : "e+");
  text.append(unsignedText(static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent)));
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
    const std::optional<Extended> back = textToReal(text);
    if (back && toBits(*back) == bits) return text;
  }
  return text;
}
