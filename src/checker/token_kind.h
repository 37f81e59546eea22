// The kinds of token of the contestant's expression.
#pragma once

#include <cstdint>

enum TokenKind : std::uint8_t {
  Number = 1,
  Plus = 2,
  Times = 3,
  Minus = 4,
  Open = 5,   // "("
  Close = 6,  // ")"
  End = 7,    // no more tokens
};

// Whether a token of this kind is matched against the given expression: the
// numbers and the operators, not the parentheses or the end.
constexpr bool isMatched(TokenKind kind) { return kind >= Number && kind <= Minus; }
