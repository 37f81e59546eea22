// Unsigned integers in fixed storage, for the exact decimal conversions.
//
// The conversions between decimal text and Extended decide every rounding by
// exact integer arithmetic: a mantissa of up to a few hundred digits times or
// over a power of ten of up to some 16 600 bits.  This is a plain schoolbook
// implementation on 32-bit limbs, fast enough at these sizes and the same on
// every platform.
//
// Every value lives in the object itself (kCapacity limbs, about 5 KB), so
// that no conversion allocates memory: the checker judges within a tight
// memory limit whatever the numbers.  The capacity holds every value of the
// conversions of a text of any length: the mantissa is cut to 12 001
// significant digits (below 2^39 867), and the largest divisor, 5^16 951, has
// 39 360 bits.  It also holds the exact value of every extended value scaled
// to an integer (below 2^38 250).  An operation whose result would not fit is
// a fault of the caller (not checked).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/string_view.h"

class BigInteger {
 public:
  static constexpr std::size_t kCapacity = 1252;  // limbs of 32 bits: 40 064 bits

  BigInteger() : size_(0) {}
  explicit BigInteger(std::uint64_t value);
  BigInteger(const BigInteger& other) : size_(0) { *this = other; }
  // Copies only the limbs in use.
  BigInteger& operator=(const BigInteger& other);

  bool isZero() const { return size_ == 0; }

  // The number of bits up to the highest set bit; 0 for zero.
  std::size_t bitLength() const;

  // The `count` bits (at most 64) from bit `position` upwards, as an integer;
  // bits above the highest set bit are zero.
  std::uint64_t bits(std::size_t position, unsigned count) const;

  // Whether any bit below bit `position` is set.
  bool anyBitBelow(std::size_t position) const;

  // The value when it is below 2^64; otherwise its low 64 bits.
  std::uint64_t low64() const { return bits(0, 64); }

  // this = this * 10^digits.size() + digits, `digits` being '0' to '9' only
  // (not checked).
  void appendDigits(StringView digits);

  // this = this * factor + addend.
  void multiplyAdd(std::uint32_t factor, std::uint32_t addend = 0);

  // this = this * 5^exponent.
  void multiplyByPowerOfFive(std::size_t exponent);

  // this = this * 2^count.
  void shiftLeft(std::size_t count);

  // this = this * b, b being `size` limbs of 32 bits, least significant
  // first (they may be this number's own).
  void multiplyBy(const std::uint32_t* b, std::size_t size);

  // this = this / divisor rounded down; gives the remainder.  The divisor
  // must not be zero (not checked).
  std::uint32_t divideSmall(std::uint32_t divisor);

  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);

  // Negative, zero or positive as a < b, a == b, a > b.
  friend int compare(const BigInteger& a, const BigInteger& b);
  friend bool operator==(const BigInteger& a, const BigInteger& b) { return compare(a, b) == 0; }

  // quotient = dividend / divisor rounded down, remainder = the rest.  The
  // divisor must not be zero (not checked).
  friend void divide(const BigInteger& dividend, const BigInteger& divisor, BigInteger& quotient,
                     BigInteger& remainder);

 private:
  void trim();

  std::size_t size_;                  // limbs in use, no zero limb on top
  std::uint32_t limbs_[kCapacity];    // least significant first
};
