#include "support/extended_cases.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "reals/extended_format.h"

namespace {

std::uint16_t clampExponent(long e) {
  return static_cast<std::uint16_t>(std::clamp(e, 0L, 0x7FFEL));
}

// The integer bit as arithmetic sets it: exactly for a nonzero exponent field.
ExtendedBits finite(bool negative, std::uint16_t exponent, std::uint64_t significand) {
  significand = exponent == 0 ? significand & ~kIntegerBit : significand | kIntegerBit;
  return {negative, exponent, significand};
}

SoftExtended soft(const ExtendedBits& b) {
  return SoftExtended::fromFields(b.negative, b.exponent, b.significand);
}

}  // namespace

ExtendedBits softResult(const ExtendedCase& c) {
  const SoftExtended r = applyOperation(c.operation, soft(c.a), soft(c.b));
  return {r.negative(), r.exponent(), r.significand()};
}

#ifdef CHECK_HAVE_X87
long double x87Value(const ExtendedBits& bits) {
  long double x = 0;
  std::memcpy(&x, &bits.significand, 8);
  const auto top = static_cast<std::uint16_t>((bits.negative ? 0x8000 : 0) | bits.exponent);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &top, 2);
  return x;
}

ExtendedBits x87Bits(long double value) {
  ExtendedBits bits;
  std::memcpy(&bits.significand, &value, 8);
  std::uint16_t top;
  std::memcpy(&top, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
  bits.negative = (top & 0x8000) != 0;
  bits.exponent = top & 0x7FFF;
  return bits;
}

ExtendedBits x87Result(const ExtendedCase& c) {
  return x87Bits(applyOperation(c.operation, x87Value(c.a), x87Value(c.b)));
}
#endif

const char* operationSign(ExtendedOperation operation) {
  switch (operation) {
    case ExtendedOperation::Add:
      return "+";
    case ExtendedOperation::Subtract:
      return "-";
    case ExtendedOperation::Multiply:
      return "*";
    case ExtendedOperation::Divide:
      return "/";
  }
  return "?";
}

std::string showBits(const ExtendedBits& bits) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s%04X:%016" PRIX64, bits.negative ? "-" : "+",
                static_cast<unsigned>(bits.exponent), bits.significand);
  return buffer;
}

std::uint64_t ExtendedCaseGenerator::significandPattern() {
  switch (below(10)) {
    case 0:
    case 1: {  // the top bit and a few others: products and sums that are exact or ties
      const std::uint64_t first = below(4) == 0 ? 0 : std::uint64_t{1} << below(63);
      const std::uint64_t second = below(2) == 0 ? 0 : std::uint64_t{1} << below(63);
      return kIntegerBit | first | second;
    }
    case 2:  // a run of ones from the top
      return ~std::uint64_t{0} << below(64);
    case 3:  // a run of ones at the bottom
      return kIntegerBit | ~std::uint64_t{0} >> (1 + below(63));
    case 4: {  // a small integer in the top bits
      const std::uint64_t integer = below(1u << 12) | 1;
      return integer << (52 + below(12)) | kIntegerBit;
    }
    default:
      return bits();
  }
}

// Each draw is a statement of its own: the order in which the operands of one
// expression are evaluated is unspecified, and the tables of expected bits
// need the same cases from every compiler.
ExtendedBits ExtendedCaseGenerator::operand() {
  const bool negative = below(2) == 0;
  const std::uint64_t kind = below(100);
  // A finite value with the biased exponent `e` (clamped to the finite range).
  const auto finiteAt = [&](long e) {
    const std::uint16_t exponent = clampExponent(e);
    return finite(negative, exponent, significandPattern());
  };
  if (kind < 20) return finiteAt(1 + static_cast<long>(below(0x7FFE)));
  if (kind < 45) return finiteAt(kExponentBias - 80 + static_cast<long>(below(161)));
  if (kind < 57) {  // subnormal: a random significand or a few low bits
    std::uint64_t s = 0;
    if (below(2) == 0) {
      s = bits();
    } else {
      s = bits();
      s >>= 1 + below(63);
    }
    return finite(negative, 0, s);
  }
  if (kind < 65) return finiteAt(1 + static_cast<long>(below(130)));
  if (kind < 73) return finiteAt(0x7FFE - static_cast<long>(below(130)));
  if (kind < 80) return finiteAt(0x3FEE - 3 + static_cast<long>(below(7)));
  if (kind < 86) return {negative, 0, 0};
  if (kind < 90) return {negative, 0x7FFF, kIntegerBit};
  if (kind < 96) {  // NaNs: quiet or signalling, random payloads, the default NaN
    switch (below(4)) {
      case 0:
        return {negative, 0x7FFF, 0xC000000000000000u};
      case 1:
        return {negative, 0x7FFF, kIntegerBit | (std::uint64_t{1} << 62) | (bits() >> 2)};
      default:
        return {negative, 0x7FFF, kIntegerBit | ((bits() >> 2) | 1)};
    }
  }
  if (!unsupported_) return finite(negative, clampExponent(kExponentBias), significandPattern());
  switch (below(4)) {
    case 0: {  // an unnormal
      const std::uint16_t exponent = clampExponent(1 + static_cast<long>(below(0x7FFE)));
      return {negative, exponent, bits() & ~kIntegerBit};
    }
    case 1:  // a pseudo-denormal
      return {negative, 0, bits() | kIntegerBit};
    case 2:  // a pseudo-infinity
      return {negative, 0x7FFF, 0};
    default:  // a pseudo-NaN
      return {negative, 0x7FFF, (bits() & ~kIntegerBit) | 1};
  }
}

ExtendedBits ExtendedCaseGenerator::related(const ExtendedBits& a, ExtendedOperation operation) {
  if (a.exponent == 0x7FFF || (a.exponent != 0 && (a.significand & kIntegerBit) == 0))
    return operand();
  const bool negative = below(2) == 0;
  const long e = a.exponent;
  switch (below(8)) {
    case 0:
      return a;
    case 1:
      return {!a.negative, a.exponent, a.significand};
    case 2: {  // a few units apart
      const std::uint64_t step = below(8);
      const std::uint64_t s = below(2) == 0 ? a.significand + step : a.significand - step;
      return finite(negative, a.exponent, s == 0 ? 1 : s);
    }
    case 3: {  // shifted by up to 70 binades, mostly few
      const long shift = below(2) == 0 ? static_cast<long>(below(4)) : static_cast<long>(below(71));
      const std::uint16_t exponent = clampExponent(below(2) == 0 ? e - shift : e + shift);
      return finite(negative, exponent, significandPattern());
    }
    case 4: {  // about |a| * EPS: the tolerance bound
      const std::uint16_t exponent = clampExponent(e - 17 + static_cast<long>(below(3)));
      return finite(negative, exponent, significandPattern());
    }
    default: {
      // The result lands near the subnormal range or the overflow bound.
      const long target = below(2) == 0 ? 1 - 66 + static_cast<long>(below(132))
                                        : 0x7FFE - 3 + static_cast<long>(below(6));
      long other = e;
      if (operation == ExtendedOperation::Multiply) other = target - e + kExponentBias;
      if (operation == ExtendedOperation::Divide) other = e - target + kExponentBias;
      if (operation == ExtendedOperation::Add || operation == ExtendedOperation::Subtract) {
        other = target;
      }
      return finite(negative, clampExponent(other), significandPattern());
    }
  }
}

ExtendedCase ExtendedCaseGenerator::next() {
  ExtendedCase c;
  c.operation = static_cast<ExtendedOperation>(below(4));
  c.a = operand();
  c.b = below(10) < 4 ? operand() : related(c.a, c.operation);
  if (below(2) == 0) std::swap(c.a, c.b);
  return c;
}
