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

#include "platform/string_view.h"
#include "text/cp866.h"
#include "text/text.h"

enum class Language : std::uint8_t { Russian, English };

namespace cp866_detail {

template <std::size_t N, std::size_t M>
struct Bilingual {
  Literal<N> russian;
  Literal<M> english;

  // The text in `language`.
  constexpr StringView in(Language language) const {
    return language == Language::English ? StringView(english) : StringView(russian);
  }
};

// A message in Russian (a UTF-8 literal, converted to code page 866 as
// cp866("...") converts it) and in English (printable ASCII).  A character
// outside those sets, or a missing English text, reaches a throw, which a
// constant evaluation cannot pass: made a constant, as cp866("...", "...")
// makes it, such a message does not compile.
template <std::size_t N, std::size_t M>
constexpr Bilingual<N, M> convert(const char (&russian)[N], const char (&english)[M]) {
  if (M < 2) throw "a message needs its English text";  // a compile error
  Bilingual<N, M> out;
  out.russian = convert(russian);
  for (std::size_t i = 0; i + 1 < M; ++i) {
    const char c = english[i];
    if (c < ' ' || c > '~') throw "an English text must be printable ASCII";  // a compile error
    out.english.bytes[out.english.size++] = c;
  }
  return out;
}

}  // namespace cp866_detail

// The value of cp866("русский текст", "English text") as a constant
// expression, for the initialiser of a constexpr variable only, as
// cp866Constant("...") (text/cp866.h).
template <std::size_t N, std::size_t M>
constexpr cp866_detail::Bilingual<N, M> cp866Constant(const char (&russian)[N],
                                                      const char (&english)[M]) {
  return cp866_detail::convert(russian, english);
}
