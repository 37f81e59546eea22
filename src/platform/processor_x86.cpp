// Processor features of x86-64, read with CPUID and XGETBV.
#include <cpuid.h>

#include <cstdint>

#include "platform/processor.h"

namespace processor {
namespace {

struct Features {
  bool avx2 = false;
  bool avx512Bw = false;
};

bool osSavesVectorState(std::uint64_t stateBits) {
  unsigned a, b, c, d;
  if (!__get_cpuid(1, &a, &b, &c, &d) || (c & bit_OSXSAVE) == 0) return false;
  std::uint32_t low, high;
  __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  const std::uint64_t xcr0 = std::uint64_t{high} << 32 | low;
  return (xcr0 & stateBits) == stateBits;
}

Features detect() {
  unsigned a, b, c, d;
  if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return {};
  const bool bmi = (b & bit_BMI) != 0 && (b & bit_BMI2) != 0;
  unsigned a1, b1, c1, d1;
  const bool popcnt = __get_cpuid(1, &a1, &b1, &c1, &d1) && (c1 & bit_POPCNT) != 0;
  if (!bmi || !popcnt) return {};
  // XCR0: SSE and AVX state (bits 1, 2); opmask and the upper ZMM state (5 to 7).
  Features f;
  f.avx512Bw = (b & bit_AVX512F) != 0 && (b & bit_AVX512BW) != 0 && osSavesVectorState(0xE6);
  f.avx2 = (b & bit_AVX2) != 0 && osSavesVectorState(0x06);
  return f;
}

const Features& features() {
  static const Features f = detect();
  return f;
}

}  // namespace

bool hasAvx2() { return features().avx2; }
bool hasAvx512Bw() { return features().avx512Bw; }

}  // namespace processor
