/*
 * Decimal output peels nine digits at a time off a copy by repeated division, and addition
 * rebuilds its sum from 32-bit limbs.
 */
#include "support/big_integer_text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

std::string toDecimal(const BigInteger& n) {
  if (n.isZero()) return "0";
  const BigInteger billion(1000000000);
  BigInteger rest = n;
  std::string reversed;
  while (!rest.isZero()) {
    BigInteger quotient, remainder;
    divide(rest, billion, quotient, remainder);
    rest = quotient;
    std::uint64_t chunk = remainder.low64();
    // Lower chunks keep their leading zeros while the top one stops at its last nonzero digit:
    // 5000000007 appends 700000000, then 5.
    for (int k = 0; k < 9 && (chunk != 0 || !rest.isZero()); ++k) {
      reversed += static_cast<char>('0' + chunk % 10);
      chunk /= 10;
    }
  }
  return std::string(reversed.rbegin(), reversed.rend());
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
  // The sum's 32-bit limbs, least significant first, then built from the top.
  const std::size_t length = std::max(a.bitLength(), b.bitLength()) + 1;
  std::vector<std::uint32_t> limbs;
  // The length is one bit more than the longer operand, so the last carry still gets a limb.
  std::uint64_t carry = 0;
  for (std::size_t position = 0; position < length; position += 32) {
    const std::uint64_t t = a.bits(position, 32) + b.bits(position, 32) + carry;
    limbs.push_back(static_cast<std::uint32_t>(t));
    carry = t >> 32;
  }
  BigInteger sum;
  for (std::size_t k = limbs.size(); k-- > 0;) {
    sum.shiftLeft(32);
    sum.multiplyAdd(1, limbs[k]);
  }
  return sum;
}
