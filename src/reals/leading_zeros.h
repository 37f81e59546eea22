// The number of leading zero bits of a word, for normalising significands and
// limbs.
//
// Constexpr with the compilers the product supports (g++ and clang): their
// builtins count at compile time as well as at run time.
#pragma once

#include <cstdint>

// The zero bits above the highest set bit of `word`; 64 for 0.
constexpr int leadingZeros(std::uint64_t word) {
  return word == 0 ? 64 : __builtin_clzll(word);
}

// The zero bits above the highest set bit of `word`; 32 for 0.
constexpr int leadingZeros(std::uint32_t word) {
  return word == 0 ? 32 : __builtin_clz(word);
}
