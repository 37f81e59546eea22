#include "reals/big_integer.h"

#include <algorithm>

#include "reals/leading_zeros.h"

namespace {

constexpr unsigned kLimbBits = 32;

}  // namespace

BigInteger::BigInteger(std::uint64_t value) {
  while (value != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(value));
    value >>= kLimbBits;
  }
}

void BigInteger::trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

std::size_t BigInteger::bitLength() const {
  if (limbs_.empty()) return 0;
  return limbs_.size() * kLimbBits - static_cast<std::size_t>(leadingZeros(limbs_.back()));
}

std::uint64_t BigInteger::bits(std::size_t position, unsigned count) const {
  std::uint64_t result = 0;
  const std::size_t first = position / kLimbBits;
  const unsigned offset = position % kLimbBits;
  // At most three limbs hold 64 bits that start inside a limb.
  for (std::size_t k = 0; k < 3; ++k) {
    const std::size_t index = first + k;
    if (index >= limbs_.size()) break;
    const std::uint64_t limb = limbs_[index];
    const long shift = static_cast<long>(k * kLimbBits) - static_cast<long>(offset);
    if (shift >= 64) break;
    result |= shift >= 0 ? limb << shift : limb >> -shift;
  }
  return count >= 64 ? result : result & ((std::uint64_t{1} << count) - 1);
}

bool BigInteger::anyBitBelow(std::size_t position) const {
  const std::size_t whole = std::min(position / kLimbBits, limbs_.size());
  for (std::size_t k = 0; k < whole; ++k) {
    if (limbs_[k] != 0) return true;
  }
  const unsigned rest = position % kLimbBits;
  return whole < limbs_.size() && rest != 0 &&
         (limbs_[whole] & ((std::uint32_t{1} << rest) - 1)) != 0;
}

void BigInteger::multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : limbs_) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> kLimbBits;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  trim();
}

void BigInteger::appendDigits(std::string_view digits) {
  // Nine digits at a time: 10^9 fits a limb.
  constexpr std::uint32_t kPowers[] = {1,      10,      100,      1000,      10000,
                                       100000, 1000000, 10000000, 100000000, 1000000000};
  std::size_t k = 0;
  while (k < digits.size()) {
    const std::size_t take = std::min<std::size_t>(9, digits.size() - k);
    std::uint32_t chunk = 0;
    for (std::size_t j = 0; j < take; ++j)
      chunk = chunk * 10 + static_cast<std::uint32_t>(digits[k + j] - '0');
    multiplyAdd(kPowers[take], chunk);
    k += take;
  }
}

namespace {

// n = n * 5^exponent, one limb's worth of fives at a time.
void multiplyBySmallPowerOfFive(BigInteger& n, std::size_t exponent) {
  constexpr std::uint32_t kFiveTo13 = 1220703125;  // the largest power of five in a limb
  for (; exponent >= 13; exponent -= 13) n.multiplyAdd(kFiveTo13);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  n.multiplyAdd(rest);
}

// 5^(kStep * k), made on first use and kept: the conversions need powers of
// five up to some 5^5200, and most of the work of a multiplication by one is
// then a single product.  The checker has one thread.
constexpr std::size_t kStep = 128;

const BigInteger& largePowerOfFive(std::size_t k) {
  static std::vector<BigInteger> powers{BigInteger(1)};
  while (powers.size() <= k) {
    BigInteger next = powers.back();
    multiplyBySmallPowerOfFive(next, kStep);
    powers.push_back(next);
  }
  return powers[k];
}

}  // namespace

void BigInteger::multiplyByPowerOfFive(std::size_t exponent) {
  if (exponent >= kStep) {
    *this = *this * largePowerOfFive(exponent / kStep);
    exponent %= kStep;
  }
  multiplyBySmallPowerOfFive(*this, exponent);
}

void BigInteger::shiftLeft(std::size_t count) {
  if (limbs_.empty()) return;
  const std::size_t whole = count / kLimbBits;
  const unsigned rest = count % kLimbBits;
  if (rest != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint32_t next = limb >> (kLimbBits - rest);
      limb = limb << rest | carry;
      carry = next;
    }
    if (carry != 0) limbs_.push_back(carry);
  }
  limbs_.insert(limbs_.begin(), whole, 0);
}

std::uint32_t BigInteger::divideSmall(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t k = limbs_.size(); k-- > 0;) {
    const std::uint64_t current = remainder << kLimbBits | limbs_[k];
    limbs_[k] = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  trim();
  return static_cast<std::uint32_t>(remainder);
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  BigInteger product;
  if (a.isZero() || b.isZero()) return product;
  product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
  for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    const std::uint64_t ai = a.limbs_[i];
    for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
      const std::uint64_t t = ai * b.limbs_[j] + product.limbs_[i + j] + carry;
      product.limbs_[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> kLimbBits;
    }
    product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  product.trim();
  return product;
}

int compare(const BigInteger& a, const BigInteger& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t k = a.limbs_.size(); k-- > 0;) {
    if (a.limbs_[k] != b.limbs_[k]) return a.limbs_[k] < b.limbs_[k] ? -1 : 1;
  }
  return 0;
}

// Long division of normalised limbs, one quotient limb at a time, each
// estimated from the top two limbs and corrected at most twice.
void divide(const BigInteger& dividend, const BigInteger& divisor, BigInteger& quotient,
            BigInteger& remainder) {
  if (compare(dividend, divisor) < 0) {
    remainder = dividend;
    quotient = BigInteger();
    return;
  }
  const std::size_t n = divisor.limbs_.size();
  if (n == 1) {
    quotient = dividend;
    remainder = BigInteger(quotient.divideSmall(divisor.limbs_[0]));
    return;
  }
  const std::size_t m = dividend.limbs_.size() - n;
  const auto shift = static_cast<unsigned>(leadingZeros(divisor.limbs_.back()));
  const auto shifted = [shift](const std::vector<std::uint32_t>& from, std::size_t extra) {
    std::vector<std::uint32_t> to(from.size() + extra, 0);
    std::uint32_t carry = 0;
    for (std::size_t k = 0; k < from.size(); ++k) {
      to[k] = from[k] << shift | carry;
      carry = shift == 0 ? 0 : from[k] >> (kLimbBits - shift);
    }
    if (extra != 0) to[from.size()] = carry;
    return to;
  };
  const std::vector<std::uint32_t> v = shifted(divisor.limbs_, 0);
  std::vector<std::uint32_t> u = shifted(dividend.limbs_, 1);
  quotient.limbs_.assign(m + 1, 0);
  constexpr std::uint64_t kBase = std::uint64_t{1} << kLimbBits;
  for (std::size_t j = m + 1; j-- > 0;) {
    const std::uint64_t top = std::uint64_t{u[j + n]} << kLimbBits | u[j + n - 1];
    std::uint64_t qhat = top / v[n - 1];
    std::uint64_t rhat = top % v[n - 1];
    while (qhat >= kBase || qhat * v[n - 2] > (rhat << kLimbBits | u[j + n - 2])) {
      --qhat;
      rhat += v[n - 1];
      if (rhat >= kBase) break;
    }
    // u[j..j+n] -= qhat * v
    std::int64_t borrow = 0;
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t product = qhat * v[i] + carry;
      carry = product >> kLimbBits;
      const std::int64_t t =
          std::int64_t{u[i + j]} - borrow - static_cast<std::int64_t>(product & (kBase - 1));
      u[i + j] = static_cast<std::uint32_t>(t);
      borrow = t < 0 ? 1 : 0;
    }
    const std::int64_t t = std::int64_t{u[j + n]} - borrow - static_cast<std::int64_t>(carry);
    u[j + n] = static_cast<std::uint32_t>(t);
    if (t < 0) {
      // qhat was one too large: add the divisor back.
      --qhat;
      std::uint64_t sum = 0;
      for (std::size_t i = 0; i < n; ++i) {
        sum += std::uint64_t{u[i + j]} + v[i];
        u[i + j] = static_cast<std::uint32_t>(sum);
        sum >>= kLimbBits;
      }
      u[j + n] = static_cast<std::uint32_t>(u[j + n] + sum);
    }
    quotient.limbs_[j] = static_cast<std::uint32_t>(qhat);
  }
  quotient.trim();
  remainder.limbs_.assign(n, 0);
  for (std::size_t k = 0; k < n; ++k) {
    remainder.limbs_[k] = u[k] >> shift | (shift == 0 ? 0 : u[k + 1] << (kLimbBits - shift));
  }
  remainder.trim();
}
