// Text: a byte string of at most 255 characters.
//
// The text layer (src/text/) holds the checker's texts: this type, code page
// 866 and its compile-time literals (cp866.h), the messages' two languages
// (language.h) and integers written as text (integer_text.h).  Beneath it
// are only the C++ standard library and the platform's StringView and
// Optional (platform/string_view.h, platform/optional.h); every layer above it
// may use it.
//
// Comments, descriptions, words, lines and the names shown in messages are all
// texts.  Every append keeps only the first 255 characters: what does not fit
// is dropped silently, never an error.  Bytes are code page 866; a text does
// no decoding.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/string_view.h"

namespace cp866_detail {
template <std::size_t N>
struct Literal;
}  // namespace cp866_detail

class Text {
 public:
  static constexpr std::size_t kCapacity = 255;

  constexpr Text() = default;
  constexpr Text(StringView s) { append(s); }             // NOLINT: implicit by design
  constexpr Text(const char* s) : Text(StringView(s)) {}  // NOLINT
  // The bytes of cp866("...") (text/cp866.h); a message of two languages
  // (text/language.h) becomes a text in one of them: .in(language).
  template <std::size_t N>
  constexpr Text(const cp866_detail::Literal<N>& literal)  // NOLINT: implicit by design
      : Text(StringView(literal)) {}

  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr bool full() const { return size_ == kCapacity; }
  constexpr const char* data() const { return data_; }
  constexpr char operator[](std::size_t i) const { return data_[i]; }
  constexpr StringView view() const { return {data_, size_}; }
  constexpr operator StringView() const { return view(); }  // NOLINT
#if __cplusplus >= 201703L
  // Where the standard library has std::string_view (the tests, the tools).
  constexpr operator std::string_view() const { return {data_, size_}; }  // NOLINT: a bridge
#endif

  constexpr void clear() { size_ = 0; }

  // Appends `c` unless the text is full.
  constexpr void append(char c) {
    if (size_ < kCapacity) data_[size_++] = c;
  }

  // Appends as much of `s` as fits.
  constexpr Text& append(StringView s) {
    for (char c : s) {
      if (size_ == kCapacity) break;
      data_[size_++] = c;
    }
    return *this;
  }

  constexpr Text& operator+=(StringView s) { return append(s); }
  constexpr Text& operator+=(char c) {
    append(c);
    return *this;
  }

  friend constexpr Text operator+(Text a, StringView b) { return a.append(b); }
  friend constexpr Text operator+(Text a, char b) {
    a.append(b);
    return a;
  }
  friend constexpr bool operator==(const Text& a, const Text& b) { return a.view() == b.view(); }

 private:
  char data_[kCapacity] = {};
  std::uint8_t size_ = 0;
};
