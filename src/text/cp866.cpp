#include "text/cp866.h"

Text utf8ToCp866(std::string_view utf8) {
  Text out;
  for (std::size_t i = 0; i < utf8.size() && !out.full();) {
    const long cp = cp866_detail::decodeUtf8(utf8, i);
    const int b = cp < 0 ? -1 : cp866_detail::fromCodePoint(static_cast<char32_t>(cp));
    out.append(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

namespace {

// The glyphs of `text` as UTF-8; CR and LF stay themselves when
// `keepLineBreaks`.
std::size_t glyphsUtf8(std::string_view text, char* out, bool keepLineBreaks) {
  char* const start = out;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (keepLineBreaks && (b == '\r' || b == '\n')) {
      *out++ = c;
    } else {
      out += cp866_detail::encodeUtf8(cp866_detail::kGlyphs[b], out);
    }
  }
  return static_cast<std::size_t>(out - start);
}

}  // namespace

std::size_t toScreenUtf8(std::string_view text, char* out) { return glyphsUtf8(text, out, true); }

std::size_t toGlyphsUtf8(std::string_view text, char* out) { return glyphsUtf8(text, out, false); }
