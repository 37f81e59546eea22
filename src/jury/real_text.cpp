#include "jury/real_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "reals/decimal.h"

// Helpers in a namespace of their own: every source may share one
// translation unit with the others (the single-file build).
namespace jury_real_text {

// The exact decimal digits of |value|: value = 0.d1d2d3... * 10^(point)
// with d1 not zero, no trailing zeros.  Empty digits for zero.
struct ExactDecimal {
  std::string digits;
  long point = 0;
};

// An unsigned integer in base 10^9, least significant limb first.
class Decimal9 {
 public:
  explicit Decimal9(std::uint64_t value) {
    while (value != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    }
  }

  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }

  // this *= base^count, `stepCount` factors at a time (base^stepCount must
  // stay below 2^32).
  void multiplyByPower(std::uint32_t base, unsigned stepCount, long count) {
    std::uint32_t big = 1;
    for (unsigned k = 0; k < stepCount; ++k) big *= base;
    for (; count >= static_cast<long>(stepCount); count -= stepCount) multiply(big);
    for (; count > 0; --count) multiply(base);
  }

  std::string text() const {
    if (limbs_.empty()) return "0";
    std::string out = std::to_string(limbs_.back());
    for (std::size_t k = limbs_.size() - 1; k-- > 0;) {
      const std::string part = std::to_string(limbs_[k]);
      out.append(9 - part.size(), '0');
      out += part;
    }
    return out;
  }

 private:
  static constexpr std::uint32_t kBase = 1000000000;
  std::vector<std::uint32_t> limbs_;
};

ExactDecimal exactDecimal(const ExtendedBits& bits) {
  ExactDecimal out;
  if (bits.significand == 0) return out;
  // value = significand * 2^power
  const long power = (bits.exponent == 0 ? 1L : static_cast<long>(bits.exponent)) - 16383 - 63;
  Decimal9 n(bits.significand);
  long scale = 0;  // value = n * 10^scale
  if (power >= 0) {
    n.multiplyByPower(2, 29, power);
  } else {
    n.multiplyByPower(5, 13, -power);
    scale = power;
  }
  out.digits = n.text();
  out.point = static_cast<long>(out.digits.size()) + scale;
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

// `exact` rounded to `count` significant digits, to nearest, ties to even.
ExactDecimal rounded(const ExactDecimal& exact, std::size_t count) {
  if (exact.digits.size() <= count) return exact;
  ExactDecimal out{exact.digits.substr(0, count), exact.point};
  const char next = exact.digits[count];
  // The digits after `next` are not all zero unless `next` is the last one
  // (there are no trailing zeros).
  const bool moreAfter = exact.digits.size() > count + 1;
  const bool odd = ((out.digits.back() - '0') & 1) != 0;
  const bool up = next > '5' || (next == '5' && (moreAfter || odd));
  if (up) {
    std::size_t k = out.digits.size();
    while (k > 0 && out.digits[k - 1] == '9') out.digits[--k] = '0';
    if (k == 0) {
      out.digits.insert(out.digits.begin(), '1');
      out.digits.pop_back();
      ++out.point;
    } else {
      ++out.digits[k - 1];
    }
  }
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

std::string format(bool negative, const ExactDecimal& d) {
  std::string out = negative ? "-" : "";
  if (d.digits.empty()) return out + "0";
  const long exponent = d.point - 1;  // of the first digit
  const long size = static_cast<long>(d.digits.size());
  if (exponent >= -6 && exponent <= 20) {
    if (d.point <= 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-d.point), '0');
      out += d.digits;
    } else if (d.point >= size) {
      out += d.digits;
      out.append(static_cast<std::size_t>(d.point - size), '0');
    } else {
      out += d.digits.substr(0, static_cast<std::size_t>(d.point));
      out += '.';
      out += d.digits.substr(static_cast<std::size_t>(d.point));
    }
    return out;
  }
  out += d.digits[0];
  if (size > 1) {
    out += '.';
    out += d.digits.substr(1);
  }
  out += exponent < 0 ? "e-" : "e+";
  out += std::to_string(exponent < 0 ? -exponent : exponent);
  return out;
}

bool sameBits(const ExtendedBits& a, const ExtendedBits& b) {
  return a.negative == b.negative && a.exponent == b.exponent && a.significand == b.significand;
}

}  // namespace jury_real_text

std::string shortestText(Extended value) {
  using namespace jury_real_text;
  const ExtendedBits bits = toBits(value);
  const ExactDecimal exact = exactDecimal(bits);
  std::string text;
  for (std::size_t count = 1; count <= 21; ++count) {
    text = format(bits.negative, rounded(exact, count));
    const std::optional<Extended> back = textToReal(text);
    if (back && sameBits(toBits(*back), bits)) return text;
  }
  return text;
}
