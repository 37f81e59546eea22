// The language of the checker's messages.
//
// Every fixed message exists in Russian, the checker's own language, and in
// English.  A message is written once, where it is used, with both texts:
// cp866("русский текст", "English text").  Both are converted at compile
// time (the English text must be plain printable ASCII, which code page 866
// and UTF-8 share); which of them a run uses is chosen each time the message
// is turned into a text, by the run's language (.in(language)).  A message
// written with one text (cp866("...")) is the same in both languages; the
// sources hold no Russian message without its English text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/cp866.h"
#include "text/text.h"

enum class Language : std::uint8_t { Russian, English };

namespace cp866_detail {

template <std::size_t N, std::size_t M>
struct Bilingual {
  Literal<N> russian;
  Literal<M> english;

  // The text in `language`.
  constexpr std::string_view in(Language language) const {
    return language == Language::English ? std::string_view(english) : std::string_view(russian);
  }
};

}  // namespace cp866_detail

namespace cp866_detail {

// A message in Russian (a UTF-8 literal, converted to code page 866) and in
// English (printable ASCII).  Evaluated only through cp866("...", "..."),
// which makes it a constant: a character outside those sets, or a missing
// English text, reaches a throw, which a constant evaluation cannot pass.
template <std::size_t N, std::size_t M>
constexpr Bilingual<N, M> convert(const char (&russian)[N], const char (&english)[M]) {
  if (M < 2) throw "a message needs its English text";  // a compile error
  Bilingual<N, M> out;
  const std::string_view s(russian, N - 1);
  for (std::size_t i = 0; i < s.size();) {
    const long cp = decodeUtf8(s, i);
    const int b = cp < 0 ? -1 : fromCodePoint(static_cast<char32_t>(cp));
    if (b < 0) throw "character not in code page 866";  // a compile error
    out.russian.bytes[out.russian.size++] = static_cast<char>(b);
  }
  for (std::size_t i = 0; i + 1 < M; ++i) {
    const char c = english[i];
    if (c < ' ' || c > '~') throw "an English text must be printable ASCII";  // a compile error
    out.english.bytes[out.english.size++] = c;
  }
  return out;
}

}  // namespace cp866_detail
