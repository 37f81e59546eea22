// A value that may be absent, in C++14: the checker's "a number, or none".
//
// Optional<T> holds a T and whether it is there.  It is for small,
// default-constructible literal types (integers, enumerations, plain structs):
// the T is always constructed, with its default value while absent, so an
// Optional is a literal type too and works in constant expressions (a
// static_assert may build and examine one).  Nothing allocates and nothing
// throws.
#pragma once

// The "no value" marker: `Optional<int> none = kNone;`.
struct NoneType {};
constexpr NoneType kNone{};

template <class T>
class Optional {
 public:
  // Absent.
  constexpr Optional() : value_(), present_(false) {}
  constexpr Optional(NoneType) : value_(), present_(false) {}  // NOLINT: implicit, as kNone
  // Present, holding a copy of `value`.
  constexpr Optional(const T& value) : value_(value), present_(true) {}  // NOLINT: implicit

  // Whether a value is there.
  constexpr bool hasValue() const { return present_; }
  constexpr explicit operator bool() const { return present_; }

  // The value.  When absent: T's default value (defined, but the caller
  // should have asked hasValue()).
  constexpr const T& operator*() const { return value_; }
  constexpr T& operator*() { return value_; }
  constexpr const T* operator->() const { return &value_; }
  constexpr T* operator->() { return &value_; }

  // The value when present, otherwise `fallback`.
  constexpr T valueOr(const T& fallback) const { return present_ ? value_ : fallback; }

 private:
  T value_;
  bool present_;
};
