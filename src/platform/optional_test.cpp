/*
 * Checks Optional at compile time, where the static_asserts build, read and change one in constant
 * expressions, and again at run time with ints and a small struct. A failed static_assert stops
 * the build before a test can run.
 */
#include "platform/optional.h"

#include <gtest/gtest.h>

namespace {

// An Optional works in constant expressions.
constexpr Optional<int> kThree = 3;
constexpr Optional<int> kNothing = kNone;
static_assert(kThree.hasValue() && *kThree == 3 && kThree.valueOr(7) == 3, "a value");
static_assert(!kNothing.hasValue() && !kNothing && kNothing.valueOr(7) == 7, "no value");
static_assert(!Optional<int>().hasValue(), "absent by default");

// Goes from absent to 4 to 5, so assignment and the non-const operator* must both be constexpr.
constexpr int changed() {
  Optional<int> value;
  value = 4;
  *value += 1;
  return *value;
}
static_assert(changed() == 5, "a value changed in place");

// Defaults other than zero tell T's own default apart from zeroed memory.
struct Pair {
  int first = 1;
  int second = 2;
};

TEST(Optional, HoldsAValueOrNone) {
  struct Case {
    const char* what;
    Optional<int> value;
    bool present;
    int valueOrMinusOne;
  };
  // The 0 row shows that presence does not depend on the value; in the -1 row the value equals the
  // fallback, so only hasValue() separates it from none.
  const Case cases[] = {
      {"default", Optional<int>(), false, -1},
      {"kNone", kNone, false, -1},
      {"0", 0, true, 0},
      {"42", 42, true, 42},
      {"-1", -1, true, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.hasValue(), c.present) << c.what;
    EXPECT_EQ(static_cast<bool>(c.value), c.present) << c.what;
    EXPECT_EQ(c.value.valueOr(-1), c.valueOrMinusOne) << c.what;
    if (c.present) {
      EXPECT_EQ(*c.value, c.valueOrMinusOne) << c.what;
    }
  }
}

TEST(Optional, AnAbsentValueIsTheTypesDefault) {
  const Optional<int> none;
  EXPECT_EQ(*none, 0);
  const Optional<Pair> pair = kNone;
  EXPECT_EQ(pair->first, 1);
  EXPECT_EQ(pair->second, 2);
}

TEST(Optional, ChangesThroughItsAccessors) {
  Optional<Pair> pair = Pair{};
  pair->first = 10;
  (*pair).second = 20;
  EXPECT_TRUE(pair.hasValue());
  EXPECT_EQ(pair->first, 10);
  EXPECT_EQ(pair->second, 20);
  pair = kNone;
  EXPECT_FALSE(pair.hasValue());
  // A fresh Pair replaces the earlier 10, so first is 1 again.
  pair = Pair{};
  EXPECT_TRUE(pair.hasValue());
  EXPECT_EQ(pair->first, 1);
}

}  // namespace
