// The characters the streams and their scans know by name: the end of a
// file's data, the blanks and the line ends, and a set over byte values.
//
// The lowest file of the run's layer: the scans use it without the streams.
#pragma once

#include <initializer_list>

constexpr unsigned char END_CHAR = 26;

// A set over all 256 byte values.
class CharSet {
 public:
  constexpr CharSet() = default;
  constexpr CharSet(std::initializer_list<unsigned char> members) {
    for (unsigned char c : members) member_[c] = true;
  }
  constexpr bool contains(unsigned char c) const { return member_[c]; }

 private:
  bool member_[256] = {};
};

constexpr CharSet BLANKS{9, 10, 13, 32};
constexpr CharSet LINE_ENDS{10, 13};
