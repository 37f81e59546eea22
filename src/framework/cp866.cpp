/*
 * Converts UTF-8 to CP866 text, putting '?' wherever no byte is found and stopping once the text
 * is full.
 */
#include "framework/cp866.h"

Text utf8ToCp866(std::string_view utf8) {
  Text out;
  for (std::size_t i = 0; i < utf8.size() && !out.full();) {
    const long cp = cp866_detail::decodeUtf8(utf8, i);
    const int b = cp < 0 ? -1 : cp866_detail::fromCodePoint(static_cast<char32_t>(cp));
    out.append(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}
