/*
 * Converts UTF-8 to code page 866 for use inside the program, and code page 866 back to UTF-8
 * glyphs for display.
 */
#include "text/cp866.h"

Text utf8ToCp866(StringView utf8) {
  Text out;
  // There is no step here because nextCp866Byte advances i by at least one byte, even on bad
  // input.
  for (std::size_t i = 0; i < utf8.size() && !out.full();) {
    const int b = cp866_detail::nextCp866Byte(utf8, i);
    out.append(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

namespace {

// The glyphs of `text` as UTF-8; CR and LF stay themselves when
// `keepLineBreaks`.
std::size_t glyphsUtf8(StringView text, char* out, bool keepLineBreaks) {
  char* const start = out;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (keepLineBreaks && (b == '\r' || b == '\n')) {
      *out++ = c;
    } else {
      // Byte 0x80 is U+0410 and becomes two bytes, D0 90.
      out += cp866_detail::encodeUtf8(cp866_detail::kGlyphs[b], out);
    }
  }
  return static_cast<std::size_t>(out - start);
}

}  // namespace

std::size_t toScreenUtf8(StringView text, char* out) { return glyphsUtf8(text, out, true); }

std::size_t toGlyphsUtf8(StringView text, char* out) { return glyphsUtf8(text, out, false); }
