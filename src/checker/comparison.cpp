#include "checker/comparison.h"

bool differs(Extended a, Extended b) {
  const Extended d = absolute(a - b);
  if (EPS > d) return false;
  // The bound is relative to the reference's magnitude, so negative values
  // get the same tolerance as positive ones.
  if (absolute(a) * EPS > d) return false;
  return true;
}
