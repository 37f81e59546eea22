// Scans of a stream's buffer: runs of blanks, and runs of blanks and one
// parenthesis, in one variant per instruction set.
//
// A stream looks at the first bytes of a run itself (skipBlanks below is
// inline) and hands longer runs to the best variant the processor supports,
// which is found on the first such run.  Every variant gives exactly what the
// byte loop gives; they are exposed so that the tests can hold each one
// against it.
//
// Every scan needs a byte that ends it (the stream's sentinel, END_CHAR, is
// not a blank) with kReadBehind readable bytes behind it: the variants read
// whole blocks.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) && defined(__SSE2__)
#define CHECK_SCAN_SSE2 1
#include <emmintrin.h>
#elif defined(__aarch64__) && defined(__ARM_NEON)
#define CHECK_SCAN_NEON 1
#include <arm_neon.h>
#endif

#include "platform/bits.h"

namespace read_scan {

// SSE2 and NEON are part of every x86-64 and every aarch64 processor; AVX2
// and AVX-512 are looked for at run time.
enum class Isa : std::uint8_t { Bytes = 0, Sse2 = 1, Avx2 = 2, Avx512 = 3, Neon = 4 };

// How many bytes behind the sentinel a scan may read.
constexpr std::size_t kReadBehind = 128;

// Whether this processor (and system) runs `isa`.
bool available(Isa isa);
// The variant the streams use.
Isa active();
// Makes the streams use `isa`; false (and no change) when it is not
// available.  For tests and measurements.
bool use(Isa isa);

// The first byte at or after p that is not a blank.
const unsigned char* firstNonBlank(Isa isa, const unsigned char* p);

// Advances from p over blanks and `c`, adding one to `count` for each `c`,
// and stops at the first other byte or at the `c` that would make `count`
// exceed `limit`; returns where it stopped.  `c` = END_CHAR is never counted.
const unsigned char* skipRun(Isa isa, const unsigned char* p, unsigned char c, std::uint64_t& count,
                             std::uint64_t limit);

// The streams' entry points, with the active variant.

// skipBlanks for a run that is longer than its first 16 bytes.
const unsigned char* skipBlanksPast16(const unsigned char* p);

// firstNonBlank with the active variant.  Blanks between tokens come in
// short runs, so the first 16 bytes are looked at inline.
inline const unsigned char* skipBlanks(const unsigned char* p);

// skipRun with the active variant; the first 64 bytes byte by byte.
const unsigned char* skipRunFrom(const unsigned char* p, unsigned char c, std::uint64_t& count,
                                 std::uint64_t limit);

namespace detail {
#if defined(CHECK_SCAN_SSE2)
// Bit i set when byte i of the 16 at p is a blank.
inline unsigned blankMask16(const unsigned char* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i blank = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\t'))));
  return static_cast<unsigned>(_mm_movemask_epi8(blank));
}
#elif defined(CHECK_SCAN_NEON)
// The four blanks have four different low nibbles (9, 10, 13, 0): a byte is
// a blank when the entry of this table at its low nibble is the byte itself.
alignas(16) constexpr unsigned char kBlankTable[16] = {' ', 0,    0,    0, 0, 0,    0, 0,
                                                       0,   '\t', '\n', 0, 0, '\r', 0, 0};

// 0xFF in byte i where byte i of v is a blank, 0 elsewhere.
inline uint8x16_t blanks16(uint8x16_t v) {
  return vceqq_u8(vqtbl1q_u8(vld1q_u8(kBlankTable), vandq_u8(v, vdupq_n_u8(0x0F))), v);
}

// Bits 4i to 4i+3 set when byte i of the 16 at p is a blank.
inline std::uint64_t blankNibbles16(const unsigned char* p) {
  const uint8x8_t nibbles = vshrn_n_u16(vreinterpretq_u16_u8(blanks16(vld1q_u8(p))), 4);
  return vget_lane_u64(vreinterpret_u64_u8(nibbles), 0);
}
#endif
}  // namespace detail

inline const unsigned char* skipBlanks(const unsigned char* p) {
#if defined(CHECK_SCAN_SSE2)
  const unsigned first = detail::blankMask16(p);
  if (first != 0xFFFF) return p + bits::countrOne(first);
  return skipBlanksPast16(p + 16);
#elif defined(CHECK_SCAN_NEON)
  const std::uint64_t first = detail::blankNibbles16(p);
  if (first != ~std::uint64_t{0}) return p + bits::countrOne(first) / 4;
  return skipBlanksPast16(p + 16);
#else
  if (*p != ' ' && *p != '\n' && *p != '\r' && *p != '\t') return p;
  return skipBlanksPast16(p);
#endif
}

}  // namespace read_scan
