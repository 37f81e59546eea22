// What the tests need of BigInteger besides the conversions' operations: its
// decimal digits and sums.
#pragma once

#include <string>

#include "reals/big_integer.h"

// The decimal digits of `n`, without leading zeros ("0" for zero).
std::string toDecimal(const BigInteger& n);

// a + b.
BigInteger operator+(const BigInteger& a, const BigInteger& b);
