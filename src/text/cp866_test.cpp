#include "text/cp866.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Shows bytes as hexadecimal, for failure messages.
std::string hex(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    if (!out.empty()) out += ' ';
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

static_assert(std::string_view(cp866("ok")) == "ok");
static_assert(std::string_view(cp866("АЯапряЁё")) == "\x80\x9F\xA0\xAF\xE0\xEF\xF0\xF1");

// The constant of C++14, where cp866(...) is none: the same bytes.
constexpr auto kFailText = cp866Constant("ОШИБКА");
static_assert(StringView(kFailText) == "\x8E\x98\x88\x81\x8A\x80", "a constant in code page 866");
static_assert(Text(kFailText).size() == 6, "a constant text");

TEST(Cp866, LiteralsAreConvertedAtCompileTime) {
  EXPECT_EQ(std::string_view(cp866("ОШИБКА")), "\x8E\x98\x88\x81\x8A\x80");
  EXPECT_EQ(std::string_view(cp866("Э-э, №1 ░█")),
            "\x9D-\xED, \xFC"
            "1 \xB0\xDB");
  EXPECT_EQ(Text(cp866("WA Неверный ответ")).size(), 17u);
}

TEST(Cp866, Utf8ToCp866) {
  struct Case {
    std::string utf8;
    std::string cp866;
  };
  const Case cases[] = {
      {"", ""},
      {"answer.txt", "answer.txt"},
      {"/tmp/ответ.txt", "/tmp/\xAE\xE2\xA2\xA5\xE2.txt"},
      {"ЁЖЯёжя", "\xF0\x86\x9F\xF1\xA6\xEF"},
      {"░▒▓│┤╡┐└┘┌█▄▌▐▀", "\xB0\xB1\xB2\xB3\xB4\xB5\xBF\xC0\xD9\xDA\xDB\xDC\xDD\xDE\xDF"},
      {"ЄєЇїЎў°∙·√№¤■\u00A0", "\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF"},
      {"\x01\t\r\n\x1a\x1b\x7f", "\x01\t\r\n\x1a\x1b\x7f"},  // control bytes are themselves
      // Characters the code page lacks: one "?" each, whatever their length.
      {"résumé", "r?sum?"},
      {"€5", "?5"},
      {"a😀b", "a?b"},
      {"Ǆ", "?"},
      // Ill-formed sequences: one "?" per maximal subpart, the longest run
      // that starts a well-formed sequence (at least one byte).
      {"out\xe2\x82.txt", "out?.txt"},
      {"\xf0\x9f\x98", "?"},    // a 4-byte sequence cut short
      {"\xc0\xaf", "??"},       // overlong "/": C0 never starts a sequence
      {"\xed\xa0\x80", "???"},  // a surrogate: ED then only 80-9F
      {"\x80", "?"},
      {"a\xbf"
       "b",
       "a?b"},
      {"\xd0", "?"},
      {"\xd0"
       "a",
       "?a"},
      {"\xe2\x82"
       "A",
       "?A"},
      {"\xe2\x82", "?"},
      {"\xe0\x80\xaf", "???"},  // overlong: E0 then only A0-BF
      {"\xe0\xa0", "?"},
      {"\xf0\x80\x80\x80", "????"},  // overlong: F0 then only 90-BF
      {"\xf4\x90\x80\x80", "????"},  // beyond U+10FFFF: F4 then only 80-8F
      {"\xf4\x8f\xbf", "?"},         // the start of U+10FFFF, cut short
      {"\xf5\x80", "??"},
      {"\xf8\x88\x80\x80\x80", "?????"},
      {"\xff\xfe", "??"},
      {"\xd0\xd0\x96", "?\x86"},       // a cut sequence, then a whole one
      {"\xe2\x82\xe2\x82\xac", "??"},  // a cut sequence, then one the code page lacks
      {"\xf0\x9f\x98"
       "\xd0\x96",
       "?\x86"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8ToCp866(c.utf8).view(), c.cp866) << hex(c.utf8);
  }
}

TEST(Cp866, Utf8ToCp866KeepsThe255FirstCharacters) {
  std::string zhe;
  for (int i = 0; i < 300; ++i) zhe += "ж";
  EXPECT_EQ(utf8ToCp866(zhe).view(), std::string(255, '\xA6'));
  EXPECT_EQ(utf8ToCp866(std::string(254, 'a') + "жж").view(), std::string(254, 'a') + "\xA6");
  EXPECT_EQ(utf8ToCp866(std::string(254, 'a') + "\xe2\x82").view(), std::string(254, 'a') + "?");
  EXPECT_EQ(utf8ToCp866(std::string(255, 'a') + "€").view(), std::string(255, 'a'));
}

// The glyphs a text screen draws for each byte, as UTF-8.
std::string glyphs(int from, int to) {
  std::string out;
  for (int b = from; b < to; ++b) {
    char utf8[3];
    out.append(utf8, cp866_detail::encodeUtf8(cp866_detail::kGlyphs[b], utf8));
  }
  return out;
}

TEST(Cp866, GlyphsOfEveryByte) {
  EXPECT_EQ(glyphs(0x00, 0x20), " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼");
  EXPECT_EQ(glyphs(0x20, 0x7F),
            " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
            "abcdefghijklmnopqrstuvwxyz{|}~");
  EXPECT_EQ(glyphs(0x7F, 0x80), "⌂");
  EXPECT_EQ(glyphs(0x80, 0xB0), "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмноп");
  EXPECT_EQ(glyphs(0xB0, 0xE0), "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀");
  EXPECT_EQ(glyphs(0xE0, 0x100), "рстуфхцчшщъыьэюяЁёЄєЇїЎў°∙·√№¤■\u00A0");
}

// The screen's glyphs of the upper half are all different and lead back to
// their own byte, so converting a name never picks a wrong character.
TEST(Cp866, UpperHalfGlyphsLeadBackToTheirBytes) {
  for (int b = 0x80; b < 0x100; ++b) {
    EXPECT_EQ(cp866_detail::fromCodePoint(cp866_detail::kGlyphs[b]), b) << "byte " << b;
  }
}

}  // namespace
