// ByteBuilder: bytes appended into a fixed capacity, for the outputs longer
// than a Text (a judge's message line with its protocol's words around it, a
// result file of three lines).
//
// Every append keeps only what fits in the capacity, N bytes, and drops the
// rest silently, as Text does at its 255 characters; the callers size N for
// the longest output they make, so nothing is dropped there.  Nothing is
// allocated: the bytes live in the object.
#pragma once

#include <cstddef>

#include "platform/string_view.h"

template <std::size_t N>
class ByteBuilder {
 public:
  static constexpr std::size_t kCapacity = N;

  ByteBuilder& operator+=(StringView s) {
    for (std::size_t i = 0; i < s.size() && size_ < N; ++i) bytes_[size_++] = s[i];
    return *this;
  }
  ByteBuilder& operator+=(char c) {
    if (size_ < N) bytes_[size_++] = c;
    return *this;
  }

  std::size_t size() const { return size_; }
  StringView view() const { return StringView(bytes_, size_); }
  // Room for `count` more bytes at the end, to be filled by the caller, which
  // then says how many it wrote (grow); count <= room().
  char* end() { return bytes_ + size_; }
  std::size_t room() const { return N - size_; }
  void grow(std::size_t count) { size_ += count <= room() ? count : room(); }

 private:
  char bytes_[N];
  std::size_t size_ = 0;
};
