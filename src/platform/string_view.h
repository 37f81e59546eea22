// A view of characters held elsewhere: a pointer and a length, in C++14.
//
// The checker's texts are mostly literals and parts of buffers it already
// holds; a view names them without copying or allocating.  A view does not own
// its characters: they must outlive it.  It holds bytes, whatever their
// encoding (UTF-8 or code page 866), and compares them byte by byte.
//
// Every function but those that touch std::string is constexpr, so views of
// literals may be built and examined at compile time.  No function throws:
// positions past the end are clamped.
//
// Where the standard library has std::string_view (C++17 and later: the
// tests, the tools), a view converts to and from one implicitly, compares
// with one, and is written to a std::ostream.
#pragma once

#include <cstddef>
#include <string>
#if __cplusplus >= 201703L
#include <iosfwd>
#include <string_view>
#include <type_traits>
#endif

// The position `find` gives for a character that is not there.
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
// The count `substr` takes for "everything up to the end".
constexpr std::size_t kWhole = static_cast<std::size_t>(-1);

class StringView {
 public:
  // The empty view.
  constexpr StringView() : data_(""), size_(0) {}
  // The NUL-terminated text at `text`, its NUL excluded; nullptr gives the
  // empty view.
  constexpr StringView(const char* text)  // NOLINT: implicit, as literals are
      : data_(text == nullptr ? "" : text), size_(lengthOf(text)) {}
  // The `size` characters from `data` (which may hold NULs); `data` may be
  // nullptr only when `size` is 0.
  constexpr StringView(const char* data, std::size_t size)
      : data_(data == nullptr ? "" : data), size_(size) {}
  // The characters of `text`, valid while it is neither changed nor destroyed.
  StringView(const std::string& text)  // NOLINT: implicit, as std::string_view
      : data_(text.data()), size_(text.size()) {}
#if __cplusplus >= 201703L
  // The characters of `view`.
  constexpr StringView(std::string_view view)  // NOLINT: implicit, a bridge
      : data_(view.data() == nullptr ? "" : view.data()), size_(view.size()) {}
  constexpr operator std::string_view() const { return {data_, size_}; }  // NOLINT: a bridge
#endif

  // The first character; never nullptr, even for the empty view.
  constexpr const char* data() const { return data_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  // The character at `pos`, which must be below size().
  constexpr const char& operator[](std::size_t pos) const { return data_[pos]; }
  constexpr const char* begin() const { return data_; }
  constexpr const char* end() const { return data_ + size_; }
  // The first and the last character; the view must not be empty.
  constexpr const char& front() const { return data_[0]; }
  constexpr const char& back() const { return data_[size_ - 1]; }

  // The characters from `pos` on, at most `count` of them (kWhole: up to the
  // end).  A `pos` past the end gives the empty view at the end; a `count`
  // past the end stops at the end.
  constexpr StringView substr(std::size_t pos, std::size_t count = kWhole) const {
    const std::size_t start = pos < size_ ? pos : size_;
    const std::size_t rest = size_ - start;
    return StringView(data_ + start, count < rest ? count : rest);
  }

  // The position of the first `c` at `from` or after; kNotFound when there is
  // none (a `from` at or past the end included).
  constexpr std::size_t find(char c, std::size_t from = 0) const {
    for (std::size_t i = from; i < size_; ++i) {
      if (data_[i] == c) return i;
    }
    return kNotFound;
  }

  // Whether the view begins, or ends, with `part` (the empty part: always).
  constexpr bool startsWith(StringView part) const {
    return part.size_ <= size_ && sameCharacters(data_, part.data_, part.size_);
  }
  constexpr bool endsWith(StringView part) const {
    return part.size_ <= size_ &&
           sameCharacters(data_ + (size_ - part.size_), part.data_, part.size_);
  }

  // A copy of the characters (allocates).
  std::string str() const { return std::string(data_, size_); }

  // Whether two views hold the same characters (their places may differ).  A
  // `const char*` or a std::string converts to a view on either side.
  friend constexpr bool operator==(StringView a, StringView b) {
    return a.size_ == b.size_ && sameCharacters(a.data_, b.data_, a.size_);
  }
  friend constexpr bool operator!=(StringView a, StringView b) { return !(a == b); }

 private:
  // Whether `count` characters at `a` and at `b` are the same bytes.
  static constexpr bool sameCharacters(const char* a, const char* b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }

  static constexpr std::size_t lengthOf(const char* text) {
    std::size_t length = 0;
    if (text != nullptr) {
      while (text[length] != '\0') ++length;
    }
    return length;
  }

  const char* data_;
  std::size_t size_;
};

#if __cplusplus >= 201703L
// A view and a std::string_view, in either order, which the conversions each
// way would make ambiguous.  Templates that take exactly these two types, so
// that nothing else compares differently (a literal compares as a view with a
// view, and as a std::string_view with a std::string_view).
template <class A, class B>
using EnableForViewAndStdView = std::enable_if_t<
    (std::is_same<A, StringView>::value && std::is_same<B, std::string_view>::value) ||
    (std::is_same<A, std::string_view>::value && std::is_same<B, StringView>::value)>;
template <class A, class B, class = EnableForViewAndStdView<A, B>>
constexpr bool operator==(A a, B b) {
  return StringView(a) == StringView(b);
}
template <class A, class B, class = EnableForViewAndStdView<A, B>>
constexpr bool operator!=(A a, B b) {
  return !(StringView(a) == StringView(b));
}

// The characters of `view`, as a std::string_view is written.
template <class Char, class Traits>
std::basic_ostream<Char, Traits>& operator<<(std::basic_ostream<Char, Traits>& out,
                                             StringView view) {
  return out << std::string_view(view);
}
#endif
