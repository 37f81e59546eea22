#include "run/read_scan.h"

#include <algorithm>

#if defined(CHECK_SCAN_SSE2)
#include <immintrin.h>
#endif

#include "platform/processor.h"
#include "run/char_set.h"

namespace {

inline bool isBlank(unsigned char c) { return BLANKS.contains(c); }

// ---- Plain byte loops: the reference every vector variant must equal, and
// the code on processors without one.

const unsigned char* firstNonBlankBytes(const unsigned char* p) {
  while (isBlank(*p)) ++p;
  return p;
}

// Consumes blanks and `c` while the count of `c` stays within `limit`; stops
// at the first other character or before the `c` that would exceed it.
const unsigned char* skipRunBytes(const unsigned char* p, unsigned char c, std::uint64_t& count,
                                  std::uint64_t limit) {
  for (;; ++p) {
    if (*p == c && c != END_CHAR) {
      if (count == limit) return p;
      ++count;
    } else if (!isBlank(*p)) {
      return p;
    }
  }
}

#if defined(CHECK_SCAN_SSE2)

// ---- SSE2, part of every x86-64 processor.  Used for the first block of
// every scan, so short runs (all of an ordinary test) never leave it.

using read_scan::detail::blankMask16;

inline unsigned byteMask16(const unsigned char* p, unsigned char c) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return static_cast<unsigned>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(c)))));
}

// Bit i set when byte i of the 64 at p is a blank.
inline std::uint64_t blankMask64Sse2(const unsigned char* p) {
  return std::uint64_t{blankMask16(p)} | std::uint64_t{blankMask16(p + 16)} << 16 |
         std::uint64_t{blankMask16(p + 32)} << 32 | std::uint64_t{blankMask16(p + 48)} << 48;
}

inline std::uint64_t byteMask64Sse2(const unsigned char* p, unsigned char c) {
  return std::uint64_t{byteMask16(p, c)} | std::uint64_t{byteMask16(p + 16, c)} << 16 |
         std::uint64_t{byteMask16(p + 32, c)} << 32 | std::uint64_t{byteMask16(p + 48, c)} << 48;
}

const unsigned char* firstNonBlankSse2(const unsigned char* p) {
  for (;;) {
    const std::uint64_t blanks = blankMask64Sse2(p);
    if (blanks != ~std::uint64_t{0}) return p + bits::countrOne(blanks);
    p += 64;
  }
}

const unsigned char* skipRunSse2(const unsigned char* p, unsigned char c, std::uint64_t& count,
                                 std::uint64_t limit) {
  if (c == END_CHAR) return skipRunBytes(p, c, count, limit);
  for (;;) {
    const std::uint64_t ofC = byteMask64Sse2(p, c);
    if ((ofC | blankMask64Sse2(p)) != ~std::uint64_t{0}) break;
    const auto n = static_cast<unsigned>(bits::popcount(ofC));
    if (limit - count < n) break;
    count += n;
    p += 64;
  }
  return skipRunBytes(p, c, count, limit);
}

// ---- AVX2 and AVX-512, chosen at run time.  The four blanks have four
// different low nibbles (9, 10, 13, 0), so one table lookup by the low nibble
// and one comparison with the byte itself classify 32 or 64 bytes.  Bytes of
// 128 and above look up 0 and so never match.
//
// After a first unaligned block, the loops go on from the next 64-byte
// boundary in steps of 128 bytes; the block holding the sentinel ends at most
// 127 bytes behind it, inside the padding.

#define CHECK_TARGET_AVX2 __attribute__((target("avx2,bmi,bmi2,popcnt")))
#define CHECK_TARGET_AVX512 __attribute__((target("avx512f,avx512bw,bmi,bmi2,popcnt")))

CHECK_TARGET_AVX2 inline __m256i blankTable256() {
  return _mm256_setr_epi8(' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0,  //
                          ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0);
}

CHECK_TARGET_AVX2 inline __m256i blanks256(__m256i v, __m256i table) {
  return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, v), v);
}

CHECK_TARGET_AVX2 inline std::uint64_t mask64(__m256i low, __m256i high) {
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(low)) |
         std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(high))} << 32;
}

// The first 64-byte boundary after p.
inline const unsigned char* alignedAfter(const unsigned char* p) {
  return reinterpret_cast<const unsigned char*>((reinterpret_cast<std::uintptr_t>(p) + 64) &
                                                ~std::uintptr_t{63});
}

CHECK_TARGET_AVX2 inline __m256i load256(const unsigned char* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

CHECK_TARGET_AVX2 const unsigned char* firstNonBlankAvx2(const unsigned char* p) {
  const __m256i table = blankTable256();
  std::uint64_t blanks = mask64(blanks256(load256(p), table), blanks256(load256(p + 32), table));
  if (blanks != ~std::uint64_t{0}) return p + bits::countrOne(blanks);
  p = alignedAfter(p);
  for (;;) {
    const __m256i b0 = blanks256(load256(p), table);
    const __m256i b1 = blanks256(load256(p + 32), table);
    const __m256i b2 = blanks256(load256(p + 64), table);
    const __m256i b3 = blanks256(load256(p + 96), table);
    const __m256i all = _mm256_and_si256(_mm256_and_si256(b0, b1), _mm256_and_si256(b2, b3));
    if (_mm256_movemask_epi8(all) != -1) {
      blanks = mask64(b0, b1);
      if (blanks != ~std::uint64_t{0}) return p + bits::countrOne(blanks);
      return p + 64 + bits::countrOne(mask64(b2, b3));
    }
    p += 128;
  }
}

// One block of 64 at p: false when it is not all blanks and `c`, or when its
// `c` would make the count exceed the limit; otherwise counts them.
CHECK_TARGET_AVX2 inline bool runBlock256(const unsigned char* p, __m256i table, __m256i ofC,
                                          std::uint64_t& count, std::uint64_t limit) {
  const __m256i v0 = load256(p);
  const __m256i v1 = load256(p + 32);
  const __m256i c0 = _mm256_cmpeq_epi8(v0, ofC);
  const __m256i c1 = _mm256_cmpeq_epi8(v1, ofC);
  const std::uint64_t inRun =
      mask64(_mm256_or_si256(c0, blanks256(v0, table)), _mm256_or_si256(c1, blanks256(v1, table)));
  if (inRun != ~std::uint64_t{0}) return false;
  const auto n = static_cast<unsigned>(bits::popcount(mask64(c0, c1)));
  if (limit - count < n) return false;
  count += n;
  return true;
}

CHECK_TARGET_AVX2 const unsigned char* skipRunAvx2(const unsigned char* p, unsigned char c,
                                                   std::uint64_t& count, std::uint64_t limit) {
  if (c == END_CHAR) return skipRunBytes(p, c, count, limit);
  const __m256i table = blankTable256();
  const __m256i ofC = _mm256_set1_epi8(static_cast<char>(c));
  if (!runBlock256(p, table, ofC, count, limit)) return skipRunBytes(p, c, count, limit);
  // The loop goes on from the next 64-byte boundary, inside the block just
  // counted: take back the `c` counted from there on, they are counted again.
  const unsigned char* next = alignedAfter(p);
  count -= static_cast<std::uint64_t>(std::count(next, p + 64, c));
  p = next;
  for (;;) {
    if (!runBlock256(p, table, ofC, count, limit)) return skipRunBytes(p, c, count, limit);
    if (!runBlock256(p + 64, table, ofC, count, limit)) {
      return skipRunBytes(p + 64, c, count, limit);
    }
    p += 128;
  }
}

CHECK_TARGET_AVX512 inline std::uint64_t blankMask512(__m512i v) {
  // The table of blankTable256 in every 16-byte lane, as 32-bit words.
  const __m512i table = _mm512_set4_epi32(0x00000D00, 0x000A0900, 0, 0x00000020);
  return _mm512_cmpeq_epi8_mask(_mm512_shuffle_epi8(table, v), v);
}

CHECK_TARGET_AVX512 const unsigned char* firstNonBlankAvx512(const unsigned char* p) {
  std::uint64_t blanks = blankMask512(_mm512_loadu_si512(p));
  if (blanks != ~std::uint64_t{0}) return p + bits::countrOne(blanks);
  p = alignedAfter(p);
  for (;;) {
    const std::uint64_t b0 = blankMask512(_mm512_load_si512(p));
    const std::uint64_t b1 = blankMask512(_mm512_load_si512(p + 64));
    if ((b0 & b1) != ~std::uint64_t{0}) {
      if (b0 != ~std::uint64_t{0}) return p + bits::countrOne(b0);
      return p + 64 + bits::countrOne(b1);
    }
    p += 128;
  }
}

CHECK_TARGET_AVX512 inline bool runBlock512(__m512i v, __m512i ofC, std::uint64_t& count,
                                            std::uint64_t limit) {
  const std::uint64_t isC = _mm512_cmpeq_epi8_mask(v, ofC);
  if ((isC | blankMask512(v)) != ~std::uint64_t{0}) return false;
  const auto n = static_cast<unsigned>(bits::popcount(isC));
  if (limit - count < n) return false;
  count += n;
  return true;
}

CHECK_TARGET_AVX512 const unsigned char* skipRunAvx512(const unsigned char* p, unsigned char c,
                                                       std::uint64_t& count, std::uint64_t limit) {
  if (c == END_CHAR) return skipRunBytes(p, c, count, limit);
  const __m512i ofC = _mm512_set1_epi8(static_cast<char>(c));
  if (!runBlock512(_mm512_loadu_si512(p), ofC, count, limit)) {
    return skipRunBytes(p, c, count, limit);
  }
  const unsigned char* next = alignedAfter(p);
  count -= static_cast<std::uint64_t>(std::count(next, p + 64, c));
  p = next;
  for (;;) {
    if (!runBlock512(_mm512_load_si512(p), ofC, count, limit)) {
      return skipRunBytes(p, c, count, limit);
    }
    if (!runBlock512(_mm512_load_si512(p + 64), ofC, count, limit)) {
      return skipRunBytes(p + 64, c, count, limit);
    }
    p += 128;
  }
}

#undef CHECK_TARGET_AVX2
#undef CHECK_TARGET_AVX512

read_scan::Isa detectIsa() {
  if (processor::hasAvx512Bw()) return read_scan::Isa::Avx512;
  if (processor::hasAvx2()) return read_scan::Isa::Avx2;
  return read_scan::Isa::Sse2;
}

#elif defined(CHECK_SCAN_NEON)

// ---- NEON, part of every aarch64 processor.  Blocks of 64 bytes as four
// vectors; a block is first tested whole (the minimum of its bytes), and only
// the block where a run ends is turned into a bit mask.  The block holding
// the sentinel ends at most 63 bytes behind it, inside the padding.

using read_scan::detail::blanks16;

struct Block64 {
  uint8x16_t v[4];
};

inline Block64 load64(const unsigned char* p) {
  return {{vld1q_u8(p), vld1q_u8(p + 16), vld1q_u8(p + 32), vld1q_u8(p + 48)}};
}

// Whether every byte of the four masks is 0xFF.
inline bool allSet(const Block64& m) {
  return vminvq_u8(vandq_u8(vandq_u8(m.v[0], m.v[1]), vandq_u8(m.v[2], m.v[3]))) == 0xFF;
}

// Bit i set when byte i of the 64 masks is set: each byte keeps its bit of
// weight i mod 8, and three rounds of pairwise sums gather eight of them.
inline std::uint64_t bitMask64(const Block64& m) {
  alignas(16) static constexpr unsigned char kWeights[16] = {1, 2, 4, 8, 16, 32, 64, 128,
                                                             1, 2, 4, 8, 16, 32, 64, 128};
  const uint8x16_t weights = vld1q_u8(kWeights);
  const uint8x16_t low = vpaddq_u8(vandq_u8(m.v[0], weights), vandq_u8(m.v[1], weights));
  const uint8x16_t high = vpaddq_u8(vandq_u8(m.v[2], weights), vandq_u8(m.v[3], weights));
  const uint8x16_t quarters = vpaddq_u8(low, high);
  return vgetq_lane_u64(vreinterpretq_u64_u8(vpaddq_u8(quarters, quarters)), 0);
}

inline Block64 blanks64(const Block64& b) {
  return {{blanks16(b.v[0]), blanks16(b.v[1]), blanks16(b.v[2]), blanks16(b.v[3])}};
}

const unsigned char* firstNonBlankNeon(const unsigned char* p) {
  for (;;) {
    const Block64 blanks = blanks64(load64(p));
    if (!allSet(blanks)) return p + bits::countrOne(bitMask64(blanks));
    p += 64;
  }
}

const unsigned char* skipRunNeon(const unsigned char* p, unsigned char c, std::uint64_t& count,
                                 std::uint64_t limit) {
  if (c == END_CHAR) return skipRunBytes(p, c, count, limit);
  const uint8x16_t ofC = vdupq_n_u8(c);
  for (;;) {
    const Block64 b = load64(p);
    const Block64 blanks = blanks64(b);
    const Block64 isC = {{vceqq_u8(b.v[0], ofC), vceqq_u8(b.v[1], ofC), vceqq_u8(b.v[2], ofC),
                          vceqq_u8(b.v[3], ofC)}};
    const Block64 inRun = {{vorrq_u8(isC.v[0], blanks.v[0]), vorrq_u8(isC.v[1], blanks.v[1]),
                            vorrq_u8(isC.v[2], blanks.v[2]), vorrq_u8(isC.v[3], blanks.v[3])}};
    if (!allSet(inRun)) break;
    // Each byte of the sum is minus the number of `c` among its four.
    const uint8x16_t sum = vaddq_u8(vaddq_u8(isC.v[0], isC.v[1]), vaddq_u8(isC.v[2], isC.v[3]));
    const unsigned n = vaddvq_u8(vreinterpretq_u8_s8(vnegq_s8(vreinterpretq_s8_u8(sum))));
    if (limit - count < n) break;
    count += n;
    p += 64;
  }
  return skipRunBytes(p, c, count, limit);
}

read_scan::Isa detectIsa() { return read_scan::Isa::Neon; }

#else

read_scan::Isa detectIsa() { return read_scan::Isa::Bytes; }

#endif  // CHECK_SCAN_SSE2, CHECK_SCAN_NEON

read_scan::Isa detectedIsa() {
  static const read_scan::Isa isa = detectIsa();
  return isa;
}

// The variant the streams use for long scans; chosen on first use.
bool isaChosen = false;
read_scan::Isa chosenIsa = read_scan::Isa::Bytes;

read_scan::Isa activeIsa() {
  if (!isaChosen) {
    chosenIsa = detectedIsa();
    isaChosen = true;
  }
  return chosenIsa;
}

}  // namespace

namespace read_scan {

bool available(Isa isa) {
#if defined(CHECK_SCAN_SSE2)
  return isa <= detectedIsa();
#elif defined(CHECK_SCAN_NEON)
  return isa == Isa::Bytes || isa == Isa::Neon;
#else
  return isa == Isa::Bytes;
#endif
}

Isa active() { return activeIsa(); }

bool use(Isa isa) {
  if (!available(isa)) return false;
  chosenIsa = isa;
  isaChosen = true;
  return true;
}

const unsigned char* firstNonBlank(Isa isa, const unsigned char* p) {
  switch (isa) {
#if defined(CHECK_SCAN_SSE2)
    case Isa::Avx512:
      return firstNonBlankAvx512(p);
    case Isa::Avx2:
      return firstNonBlankAvx2(p);
    case Isa::Sse2:
      return firstNonBlankSse2(p);
#elif defined(CHECK_SCAN_NEON)
    case Isa::Neon:
      return firstNonBlankNeon(p);
#endif
    default:
      return firstNonBlankBytes(p);
  }
}

const unsigned char* skipRun(Isa isa, const unsigned char* p, unsigned char c, std::uint64_t& count,
                             std::uint64_t limit) {
  switch (isa) {
#if defined(CHECK_SCAN_SSE2)
    case Isa::Avx512:
      return skipRunAvx512(p, c, count, limit);
    case Isa::Avx2:
      return skipRunAvx2(p, c, count, limit);
    case Isa::Sse2:
      return skipRunSse2(p, c, count, limit);
#elif defined(CHECK_SCAN_NEON)
    case Isa::Neon:
      return skipRunNeon(p, c, count, limit);
#endif
    default:
      return skipRunBytes(p, c, count, limit);
  }
}

const unsigned char* skipBlanksPast16(const unsigned char* p) {
#if defined(CHECK_SCAN_SSE2)
  const std::uint64_t next = blankMask64Sse2(p);
  if (next != ~std::uint64_t{0}) return p + bits::countrOne(next);
  return firstNonBlank(activeIsa(), p + 64);
#else
  return firstNonBlank(activeIsa(), p);
#endif
}

const unsigned char* skipRunFrom(const unsigned char* p, unsigned char c, std::uint64_t& count,
                                 std::uint64_t limit) {
  // Short runs byte by byte; a run longer than a block goes to the variant
  // of the processor.
  const unsigned char* const shortEnd = p + 64;
  while (p != shortEnd) {
    if (*p == c && c != END_CHAR) {
      if (count == limit) return p;
      ++count;
    } else if (!isBlank(*p)) {
      return p;
    }
    ++p;
  }
  return skipRun(activeIsa(), p, c, count, limit);
}

}  // namespace read_scan
