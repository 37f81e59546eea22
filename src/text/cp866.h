// Code page 866, the checker's own character set.
//
// Every text inside the checker is code page 866 bytes, as the testing system
// expects them in the result file.  The Russian messages are written in the
// source as UTF-8 literals and turned into code page 866 at compile time by
// `cp866("...")`; a literal with a character the code page lacks does not
// compile.  Names that come from the system (file names, the program's own
// path) arrive as UTF-8 and are converted at run time by `utf8ToCp866`.
#pragma once

#include <cstddef>

#include "platform/string_view.h"
#include "text/text.h"

namespace cp866_detail {

// Unicode code point drawn by a text screen for each byte of code page 866.
// The control bytes 0x01-0x1F and 0x7F have glyphs of their own there.
constexpr char32_t kGlyphs[256] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x20,   0x21,   0x22,   0x23,   0x24,   0x25,   0x26,   0x27,    // 20
    0x28,   0x29,   0x2A,   0x2B,   0x2C,   0x2D,   0x2E,   0x2F,    //
    0x30,   0x31,   0x32,   0x33,   0x34,   0x35,   0x36,   0x37,    // 30
    0x38,   0x39,   0x3A,   0x3B,   0x3C,   0x3D,   0x3E,   0x3F,    //
    0x40,   0x41,   0x42,   0x43,   0x44,   0x45,   0x46,   0x47,    // 40
    0x48,   0x49,   0x4A,   0x4B,   0x4C,   0x4D,   0x4E,   0x4F,    //
    0x50,   0x51,   0x52,   0x53,   0x54,   0x55,   0x56,   0x57,    // 50
    0x58,   0x59,   0x5A,   0x5B,   0x5C,   0x5D,   0x5E,   0x5F,    //
    0x60,   0x61,   0x62,   0x63,   0x64,   0x65,   0x66,   0x67,    // 60
    0x68,   0x69,   0x6A,   0x6B,   0x6C,   0x6D,   0x6E,   0x6F,    //
    0x70,   0x71,   0x72,   0x73,   0x74,   0x75,   0x76,   0x77,    // 70
    0x78,   0x79,   0x7A,   0x7B,   0x7C,   0x7D,   0x7E,   0x2302,  //
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  //
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  //
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // A0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  //
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  //
};

// The code page 866 byte for a code point, or -1 when the code page lacks it.
// Below 0x80 the byte is the code point itself (the control glyphs above are
// only how a screen draws those bytes, not their meaning).
constexpr int fromCodePoint(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  if (cp >= 0x0410 && cp <= 0x043F) return static_cast<int>(0x80 + (cp - 0x0410));
  if (cp >= 0x0440 && cp <= 0x044F) return static_cast<int>(0xE0 + (cp - 0x0440));
  for (int b = 0xB0; b < 0x100; ++b) {
    if (kGlyphs[b] == cp) return b;
  }
  return -1;
}

// Decodes one UTF-8 sequence at s[i], advancing i.  Returns the code point, or
// -1 for an ill-formed sequence; then i has moved past its maximal subpart:
// the longest run there that starts some well-formed sequence, and at least
// one byte (so "\xE2\x82" cut short is one subpart, "\xC0\xAF" two, and the
// surrogate "\xED\xA0\x80" three).
constexpr long decodeUtf8(StringView s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  long cp = 0;
  // The range of the byte after the lead; the later ones are always 80-BF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return -1;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size()) return -1;
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < low || b > high) return -1;
    cp = (cp << 6) | (b & 0x3F);
    ++i;
    low = 0x80;
    high = 0xBF;
  }
  return cp;
}

// Writes the UTF-8 form of `cp` (below 0x10000) to out; returns its length.
constexpr std::size_t encodeUtf8(char32_t cp, char* out) {
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    out[0] = static_cast<char>(0xC0 | (cp >> 6));
    out[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  out[0] = static_cast<char>(0xE0 | (cp >> 12));
  out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out[2] = static_cast<char>(0x80 | (cp & 0x3F));
  return 3;
}

// The code page 866 byte of the UTF-8 character at s[i], advancing i past it;
// -1 for an ill-formed sequence (then i has moved past its maximal subpart, as
// decodeUtf8 says) or a character the code page lacks.
constexpr int nextCp866Byte(StringView s, std::size_t& i) {
  const long cp = decodeUtf8(s, i);
  return cp < 0 ? -1 : fromCodePoint(static_cast<char32_t>(cp));
}

template <std::size_t N>
struct Literal {
  char bytes[N] = {};
  std::size_t size = 0;
  constexpr operator StringView() const { return {bytes, size}; }  // NOLINT: implicit by design
#if __cplusplus >= 201703L
  // Where the standard library has std::string_view (the tests, the tools).
  constexpr operator std::string_view() const { return {bytes, size}; }  // NOLINT: a bridge
#endif
};

// The code page 866 bytes of the UTF-8 literal `utf8`.  A character the code
// page lacks reaches the throw, which a constant evaluation cannot pass: made
// a constant, as cp866(...) makes it, such a literal does not compile.
template <std::size_t N>
constexpr Literal<N> convert(const char (&utf8)[N]) {
  Literal<N> out;
  const StringView s(utf8, N - 1);
  for (std::size_t i = 0; i < s.size();) {
    const int b = nextCp866Byte(s, i);
    if (b < 0) throw "character not in code page 866";  // a compile error
    out.bytes[out.size++] = static_cast<char>(b);
  }
  return out;
}

}  // namespace cp866_detail

// A UTF-8 string literal as code page 866 bytes, converted at compile time:
// cp866("...") for a text that is the same in every language, and
// cp866("русский текст", "English text") (text/language.h) for a message.
// The conversion initialises a constexpr variable, so it is done by the
// compiler whatever the context, and a literal it cannot convert does not
// compile.  The value converts to a StringView and to a Text.  In C++14 the
// value is no constant expression (a lambda's call cannot be one there): a
// constant that needs it initialises a constexpr variable with
// cp866Constant("...") (or cp866Constant("русский текст", "English text")).
#define cp866(...)                                                          \
  ([] {                                                                     \
    constexpr auto cp866_converted = ::cp866_detail::convert(__VA_ARGS__); \
    return cp866_converted;                                                 \
  }())

// The value of cp866(...) as a constant expression, for the initialiser of a
// constexpr variable only (`constexpr auto kName = cp866Constant("...");`):
// there it is converted at compile time and a literal it cannot convert does
// not compile.  Anywhere else the conversion could be left to run time; use
// cp866(...) there.
template <std::size_t N>
constexpr cp866_detail::Literal<N> cp866Constant(const char (&utf8)[N]) {
  return cp866_detail::convert(utf8);
}

// The most UTF-8 bytes that toScreenUtf8 writes for one byte.
constexpr std::size_t kScreenBytesPerChar = 3;

// Writes `text` to `out` as UTF-8, each byte as the glyph a text screen draws
// for it: the control bytes 0x00-0x1F (but CR and LF, which stay line breaks)
// and 0x7F become visible symbols, so bytes copied from a contestant's file
// can never act as terminal control sequences.  `out` must have room for
// kScreenBytesPerChar * text.size() bytes.  Returns the number written.
std::size_t toScreenUtf8(StringView text, char* out);

// toScreenUtf8 with CR and LF drawn as their glyphs too, so that the text
// stays on one line.  The same room in `out`; returns the number written.
std::size_t toGlyphsUtf8(StringView text, char* out);

// Converts UTF-8 from the system (a file name, a path) to code page 866,
// keeping the first 255 characters.  A character the code page lacks becomes
// "?", and so does each maximal subpart of an ill-formed sequence (as the
// Unicode Standard recommends for substitution, and common decoders do).
Text utf8ToCp866(StringView utf8);
