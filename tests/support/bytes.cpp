/*
 * Escapes the input byte by byte into one string.
 */
#include "support/bytes.h"

std::string printable(std::string_view bytes, std::size_t limit) {
  std::string out;
  // Unsigned, so bytes from 0x80 up compare above 0x20 and are copied, not escaped.
  for (unsigned char c : bytes.substr(0, limit)) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c >= 0x20 && c != 0x7F) {
      out += static_cast<char>(c);
    } else {
      static const char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  if (bytes.size() > limit) out += "... (" + std::to_string(bytes.size()) + " bytes)";
  return out;
}
