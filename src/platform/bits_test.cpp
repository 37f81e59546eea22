// The bit counts against C++20's own, for each width and the values at the
// edges of each count.
#include "platform/bits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

// Values whose counts lie at every edge: none and all bits set, one bit at
// each end, runs of ones from the bottom and from the top, and mixtures.
template <typename U>
std::vector<U> edgeValues() {
  constexpr int width = std::numeric_limits<U>::digits;
  std::vector<U> values = {U{0}, static_cast<U>(~U{0}), U{0x5A}, static_cast<U>(0xA5A5A5A5A5A5A5A5u)};
  for (int i = 0; i < width; ++i) {
    const U bit = static_cast<U>(U{1} << i);
    values.push_back(bit);
    values.push_back(static_cast<U>(~bit));
    values.push_back(static_cast<U>(bit - 1));            // ones below bit i
    values.push_back(static_cast<U>(~U{0} << i));         // ones from bit i up
    values.push_back(static_cast<U>((bit - 1) ^ U{0x3}));  // a hole at the bottom
  }
  return values;
}

template <typename U>
void expectSameAsStd() {
  for (const U x : edgeValues<U>()) {
    SCOPED_TRACE(testing::Message() << std::numeric_limits<U>::digits << " bits, x = 0x" << std::hex
                                    << static_cast<unsigned long long>(x));
    EXPECT_EQ(bits::countrZero(x), std::countr_zero(x));
    EXPECT_EQ(bits::countrOne(x), std::countr_one(x));
    EXPECT_EQ(bits::countlZero(x), std::countl_zero(x));
    EXPECT_EQ(bits::popcount(x), std::popcount(x));
  }
}

TEST(Bits, CountsEqualTheStandardOnesForEveryWidth) {
  expectSameAsStd<std::uint8_t>();
  expectSameAsStd<std::uint16_t>();
  expectSameAsStd<unsigned>();
  expectSameAsStd<unsigned long>();
  expectSameAsStd<unsigned long long>();
}

// Constants may be built from them.
static_assert(bits::countrZero(std::uint64_t{0}) == 64);
static_assert(bits::countrOne(0xFFFFu) == 16);
static_assert(bits::countlZero(std::uint16_t{1}) == 15);
static_assert(bits::popcount(~std::uint64_t{0}) == 64);

}  // namespace
