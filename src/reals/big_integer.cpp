#include "reals/big_integer.h"

#include <algorithm>

#include "platform/bits.h"

namespace {

constexpr unsigned kLimbBits = 32;

}  // namespace

BigInteger::BigInteger(std::uint64_t value) : size_(0) {
  while (value != 0) {
    limbs_[size_++] = static_cast<std::uint32_t>(value);
    value >>= kLimbBits;
  }
}

BigInteger& BigInteger::operator=(const BigInteger& other) {
  if (this != &other) {
    std::copy(other.limbs_, other.limbs_ + other.size_, limbs_);
    size_ = other.size_;
  }
  return *this;
}

void BigInteger::trim() {
  while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

std::size_t BigInteger::bitLength() const {
  if (size_ == 0) return 0;
  return size_ * kLimbBits - static_cast<std::size_t>(bits::countlZero(limbs_[size_ - 1]));
}

std::uint64_t BigInteger::bits(std::size_t position, unsigned count) const {
  std::uint64_t result = 0;
  const std::size_t first = position / kLimbBits;
  const unsigned offset = position % kLimbBits;
  // At most three limbs hold 64 bits that start inside a limb.
  for (std::size_t k = 0; k < 3; ++k) {
    const std::size_t index = first + k;
    if (index >= size_) break;
    const std::uint64_t limb = limbs_[index];
    const long shift = static_cast<long>(k * kLimbBits) - static_cast<long>(offset);
    if (shift >= 64) break;
    result |= shift >= 0 ? limb << shift : limb >> -shift;
  }
  return count >= 64 ? result : result & ((std::uint64_t{1} << count) - 1);
}

bool BigInteger::anyBitBelow(std::size_t position) const {
  const std::size_t whole = std::min(position / kLimbBits, size_);
  for (std::size_t k = 0; k < whole; ++k) {
    if (limbs_[k] != 0) return true;
  }
  const unsigned rest = position % kLimbBits;
  return whole < size_ && rest != 0 && (limbs_[whole] & ((std::uint32_t{1} << rest) - 1)) != 0;
}

void BigInteger::multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::size_t k = 0; k < size_; ++k) {
    const std::uint64_t product = std::uint64_t{limbs_[k]} * factor + carry;
    limbs_[k] = static_cast<std::uint32_t>(product);
    carry = product >> kLimbBits;
  }
  if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
  trim();
}

void BigInteger::appendDigits(StringView digits) {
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

void BigInteger::multiplyBy(const std::uint32_t* b, std::size_t size) {
  if (size_ == 0) return;
  if (size == 0) {
    size_ = 0;
    return;
  }
  std::uint32_t product[kCapacity];
  const std::size_t length = size_ + size;
  std::fill(product, product + length, 0);
  for (std::size_t i = 0; i < size_; ++i) {
    std::uint64_t carry = 0;
    const std::uint64_t ai = limbs_[i];
    for (std::size_t j = 0; j < size; ++j) {
      const std::uint64_t t = ai * b[j] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> kLimbBits;
    }
    product[i + size] = static_cast<std::uint32_t>(carry);
  }
  std::copy(product, product + length, limbs_);
  size_ = length;
  trim();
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

// 5^(kFiveStep * k) for k = 1 to kFivePowers, and for k = 64 and 128, made
// on first use and kept in fixed arrays: a multiplication by one of them is
// then most of the work of a multiplication by a large power of five.  The
// first ones reach 5^5248, beyond the powers that texts of 255 characters
// and the 23-character form need (up to 5^5253 is 5^5248 and a small rest);
// 5^8192 and 5^16384 serve longer texts and the exact value of the smallest
// subnormals.  The checker has one thread.
constexpr std::size_t kFiveStep = 128;
constexpr std::size_t kFivePowers = 41;

// The limbs of 5^(kFiveStep * k), at most: log2(5) < 2.322.
constexpr std::size_t fivePowerLimbs(std::size_t k) {
  return kFiveStep * k * 2322 / 1000 / kLimbBits + 2;
}
constexpr std::size_t fivePoolLimbs() {
  std::size_t total = 0;
  for (std::size_t k = 1; k <= kFivePowers; ++k) total += fivePowerLimbs(k);
  return total;
}

struct FivePowers {
  std::size_t made = 0;                     // 5^(kFiveStep * k) made for k = 1 to made
  std::size_t start[kFivePowers + 1] = {};  // where the limbs of power k begin
  std::size_t size[kFivePowers + 1] = {};
  std::uint32_t pool[fivePoolLimbs()];
  BigInteger last;  // the power `made`
  std::size_t size64 = 0, size128 = 0;  // 0 until made
  std::uint32_t pool64[fivePowerLimbs(64)];
  std::uint32_t pool128[fivePowerLimbs(128)];
};
FivePowers fivePowers;

// Stores the limbs of `n` at `to` and gives their number.
std::size_t storeLimbs(const BigInteger& n, std::uint32_t* to) {
  std::size_t limbs = 0;
  for (std::size_t position = 0; position < n.bitLength(); position += kLimbBits) {
    to[limbs++] = static_cast<std::uint32_t>(n.bits(position, kLimbBits));
  }
  return limbs;
}

// The limbs of 5^(kFiveStep * k), 1 <= k <= kFivePowers or k = 64 or 128;
// `size` is set to their number.
const std::uint32_t* largePowerOfFive(std::size_t k, std::size_t& size) {
  FivePowers& f = fivePowers;
  if (k == 64 || k == 128) {
    if (f.size64 == 0) {
      BigInteger square(1);
      std::size_t half = 0;
      const std::uint32_t* root = largePowerOfFive(32, half);
      square.multiplyBy(root, half);
      square.multiplyBy(root, half);
      f.size64 = storeLimbs(square, f.pool64);
    }
    if (k == 128 && f.size128 == 0) {
      BigInteger square(1);
      square.multiplyBy(f.pool64, f.size64);
      square.multiplyBy(f.pool64, f.size64);
      f.size128 = storeLimbs(square, f.pool128);
    }
    size = k == 64 ? f.size64 : f.size128;
    return k == 64 ? f.pool64 : f.pool128;
  }
  while (f.made < k) {
    if (f.made == 0) f.last = BigInteger(1);
    multiplyBySmallPowerOfFive(f.last, kFiveStep);
    const std::size_t index = ++f.made;
    const std::size_t start = index == 1 ? 0 : f.start[index - 1] + f.size[index - 1];
    f.start[index] = start;
    f.size[index] = storeLimbs(f.last, f.pool + start);
  }
  size = f.size[k];
  return f.pool + f.start[k];
}

}  // namespace

void BigInteger::multiplyByPowerOfFive(std::size_t exponent) {
  std::size_t steps = exponent / kFiveStep;
  while (steps > 0) {
    const std::size_t k = steps >= 128 ? 128 : steps >= 64 ? 64 : std::min(steps, kFivePowers);
    std::size_t size = 0;
    const std::uint32_t* power = largePowerOfFive(k, size);
    multiplyBy(power, size);
    steps -= k;
  }
  multiplyBySmallPowerOfFive(*this, exponent % kFiveStep);
}

void BigInteger::shiftLeft(std::size_t count) {
  if (size_ == 0) return;
  const std::size_t whole = count / kLimbBits;
  const unsigned rest = count % kLimbBits;
  if (rest != 0) {
    std::uint32_t carry = 0;
    for (std::size_t k = 0; k < size_; ++k) {
      const std::uint32_t next = limbs_[k] >> (kLimbBits - rest);
      limbs_[k] = limbs_[k] << rest | carry;
      carry = next;
    }
    if (carry != 0) limbs_[size_++] = carry;
  }
  if (whole != 0) {
    std::copy_backward(limbs_, limbs_ + size_, limbs_ + size_ + whole);
    std::fill(limbs_, limbs_ + whole, 0);
    size_ += whole;
  }
}

std::uint32_t BigInteger::divideSmall(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (std::size_t k = size_; k-- > 0;) {
    const std::uint64_t current = remainder << kLimbBits | limbs_[k];
    limbs_[k] = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  trim();
  return static_cast<std::uint32_t>(remainder);
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  BigInteger product = a;
  product.multiplyBy(b.limbs_, b.size_);
  return product;
}

int compare(const BigInteger& a, const BigInteger& b) {
  if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
  for (std::size_t k = a.size_; k-- > 0;) {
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
  const std::size_t n = divisor.size_;
  if (n == 1) {
    quotient = dividend;
    remainder = BigInteger(quotient.divideSmall(divisor.limbs_[0]));
    return;
  }
  const std::size_t m = dividend.size_ - n;
  const auto shift = static_cast<unsigned>(bits::countlZero(divisor.limbs_[n - 1]));
  // `from` shifted left by `shift` into `to`, with one more limb on top when
  // `extra`.
  const auto shifted = [shift](const std::uint32_t* from, std::size_t size, std::uint32_t* to,
                               bool extra) {
    std::uint32_t carry = 0;
    for (std::size_t k = 0; k < size; ++k) {
      to[k] = from[k] << shift | carry;
      carry = shift == 0 ? 0 : from[k] >> (kLimbBits - shift);
    }
    if (extra) to[size] = carry;
  };
  std::uint32_t v[BigInteger::kCapacity];
  std::uint32_t u[BigInteger::kCapacity + 1];
  shifted(divisor.limbs_, n, v, false);
  shifted(dividend.limbs_, dividend.size_, u, true);
  std::fill(quotient.limbs_, quotient.limbs_ + m + 1, 0);
  quotient.size_ = m + 1;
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
  for (std::size_t k = 0; k < n; ++k) {
    remainder.limbs_[k] = u[k] >> shift | (shift == 0 ? 0 : u[k + 1] << (kLimbBits - shift));
  }
  remainder.size_ = n;
  remainder.trim();
}
