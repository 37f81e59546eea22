// Operands for holding the software extended arithmetic against a referee
// (the x87 itself, or MPFR): random cases weighted towards the places where
// an implementation goes wrong.
#pragma once

#include <cfloat>
#include <cstdint>
#include <random>
#include <string>

#include "reals/extended.h"

enum class ExtendedOperation : std::uint8_t { Add, Subtract, Multiply, Divide };

struct ExtendedCase {
  ExtendedOperation operation;
  ExtendedBits a;
  ExtendedBits b;
};

// The result of the case in software.
ExtendedBits softResult(const ExtendedCase& c);

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))
#define CHECK_HAVE_X87 1
// The x87's long double with the given fields, and back.
long double x87Value(const ExtendedBits& bits);
ExtendedBits x87Bits(long double value);

// The result of the case on the x87.
ExtendedBits x87Result(const ExtendedCase& c);
#endif

// `a` combined with `b` by `operation`, in either real type.
template <typename Real>
Real applyOperation(ExtendedOperation operation, Real a, Real b) {
  switch (operation) {
    case ExtendedOperation::Add:
      return a + b;
    case ExtendedOperation::Subtract:
      return a - b;
    case ExtendedOperation::Multiply:
      return a * b;
    case ExtendedOperation::Divide:
      return a / b;
  }
  return a;
}

// What a pair of operands decides in the checker besides the result, one bit
// each: the six comparisons and the two bounds of the tolerant comparison.
template <typename Real>
unsigned decisions(Real a, Real b, Real eps) {
  const Real d = a - b;
  const Real distance = d < 0 ? -d : d;
  const Real magnitude = a < 0 ? -a : a;
  return (a == b) | (a != b) << 1 | (a < b) << 2 | (a <= b) << 3 | (a > b) << 4 | (a >= b) << 5 |
         (eps > distance) << 6 | (magnitude * eps > distance) << 7;
}

// The operation's sign: "+", "-", "*" or "/".
const char* operationSign(ExtendedOperation operation);

// The fields as text for failure messages and tables, e.g. "-3FFF:8000000000000000".
std::string showBits(const ExtendedBits& bits);

// Whether `a` and `b` have the same fields: -0 is not 0, and a NaN is only
// its own bits.
inline bool sameBits(Extended a, Extended b) { return toBits(a) == toBits(b); }

// Random cases, the same for the same seed on every platform (the generator
// and the distributions are written out here, not taken from the library).
// The mix: operands over the whole range, near 1, subnormal and tiny, near
// the largest finite values, near the tolerance bound EPS, zeros,
// infinities and NaNs, and (with `unsupported`) fields no x87 operation
// produces; second operands related to the first (equal, negated, a few
// units apart, shifted by up to 70 binades) for exact ties and cancellation,
// or placed so that the product or quotient lands near the subnormal range or
// the overflow bound.
class ExtendedCaseGenerator {
 public:
  explicit ExtendedCaseGenerator(std::uint64_t seed, bool unsupported = true)
      : random_(seed), unsupported_(unsupported) {}

  ExtendedCase next();

  // One operand of the mix.
  ExtendedBits operand();

 private:
  std::uint64_t bits() { return random_(); }
  // Uniform in [0, n).
  std::uint64_t below(std::uint64_t n) { return random_() % n; }
  std::uint64_t significandPattern();
  ExtendedBits related(const ExtendedBits& a, ExtendedOperation operation);

  std::mt19937_64 random_;
  bool unsupported_;
};
