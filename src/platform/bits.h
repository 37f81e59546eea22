// Bit counts of unsigned integers, in C++14.
//
// The same results as C++20's std::countr_zero, std::countr_one,
// std::countl_zero and std::popcount (a count over no set bit is the type's
// width), for unsigned types of up to 64 bits.  Every function is constexpr,
// computed with the builtins of g++ and clang (one instruction where the
// processor has one); other compilers are not targets.
#pragma once

#include <limits>
#include <type_traits>

#if !defined(__GNUC__) && !defined(__clang__)
#error "the bit counts need the builtins of g++ or clang"
#endif

namespace bits {

template <typename U>
constexpr void checkType() {
  static_assert(std::is_unsigned<U>::value && std::numeric_limits<U>::digits <= 64,
                "an unsigned type of up to 64 bits");
}

// The number of zero bits below the lowest set bit; the width for 0.
template <typename U>
constexpr int countrZero(U x) {
  checkType<U>();
  if (x == 0) return std::numeric_limits<U>::digits;
  if (std::numeric_limits<U>::digits <= std::numeric_limits<unsigned>::digits) {
    return __builtin_ctz(static_cast<unsigned>(x));
  }
  return __builtin_ctzll(static_cast<unsigned long long>(x));
}

// The number of one bits below the lowest zero bit; the width for all ones.
template <typename U>
constexpr int countrOne(U x) {
  return countrZero(static_cast<U>(~x));
}

// The number of zero bits above the highest set bit; the width for 0.
template <typename U>
constexpr int countlZero(U x) {
  checkType<U>();
  constexpr int width = std::numeric_limits<U>::digits;
  if (x == 0) return width;
  if (width <= std::numeric_limits<unsigned>::digits) {
    return __builtin_clz(static_cast<unsigned>(x)) - (std::numeric_limits<unsigned>::digits - width);
  }
  return __builtin_clzll(static_cast<unsigned long long>(x)) -
         (std::numeric_limits<unsigned long long>::digits - width);
}

// The number of set bits.
template <typename U>
constexpr int popcount(U x) {
  checkType<U>();
  if (std::numeric_limits<U>::digits <= std::numeric_limits<unsigned>::digits) {
    return __builtin_popcount(static_cast<unsigned>(x));
  }
  return __builtin_popcountll(static_cast<unsigned long long>(x));
}

}  // namespace bits
