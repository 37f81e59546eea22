#include "platform/on_heap.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// An object that asks for more than the fundamental alignment, as a read
// stream's buffer does, and counts its lives.
struct alignas(64) Wide {
  Wide(int& lives, int value) : lives(lives), value(value) { ++lives; }
  ~Wide() { --lives; }
  int& lives;
  int value;
  unsigned char buffer[200];
};

// Every object is made from its arguments at its own alignment, and
// destroyed with its holder.
TEST(OnHeap, MakesTheObjectAlignedAndDestroysIt) {
  int lives = 0;
  {
    const OnHeap<Wide> first(lives, 7);
    const OnHeap<Wide> second(lives, 8);
    EXPECT_EQ(lives, 2);
    EXPECT_EQ(first->value, 7);
    EXPECT_EQ((*second).value, 8);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&*first) % 64, 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&*second) % 64, 0u);
    first->value = 9;
    EXPECT_EQ(first->value, 9);
  }
  EXPECT_EQ(lives, 0);
}

}  // namespace
