#include "framework/read_stream.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__) && defined(__SSE2__)
#define CHECK_SCAN_X86 1
#include <cpuid.h>
#include <immintrin.h>
#endif

#include "framework/cp866.h"

bool allowReadPastEnd = false;

// The constructor is not a constant expression (the empty asm keeps
// compilers from evaluating it at build time): the streams are then set up
// when the program starts, and their large buffers are pages of zeros that
// the system gives on first use, rather than data copied from the
// executable on first touch.
ReadStream::ReadStream() { __asm__ volatile(""); }

ReadStream inputStream;
ReadStream outputStream;
ReadStream answerStream;

// Where cur_ points when the stream is at its end without a buffer, and the
// blank of setEnd(false), whose successor is the sentinel that makes the next
// advance read the file.  Padded so block reads never leave them.
alignas(64) const unsigned char ReadStream::kEnded[kPadding] = {END_CHAR};
alignas(64) const unsigned char ReadStream::kBlankThenFile[kPadding] = {' ', END_CHAR};

void ReadStream::open(const char* name, StreamRole role) {
  close();
  name_ = utf8ToCp866(name);
  role_ = role;
  exhausted_ = false;
  fileHandle_ = file::openForReading(name);
  if (opened()) {
    setEnd(false);
    nextChar();
    return;
  }
  if (role == StreamRole::Output) {
    quitWithFile(PresentationError, Text(cp866("Отсутствует файл ")) + name_);
  }
  setEnd(true);
}

void ReadStream::close() {
  if (opened()) file::close(fileHandle_);
  fileHandle_ = file::kNoFile;
}

void ReadStream::setEnd(bool flag) {
  if (flag) {
    cur_ = end_ = kEnded;
    exhausted_ = true;
  } else {
    cur_ = kBlankThenFile;
    end_ = kBlankThenFile + 1;
  }
}

void ReadStream::atEnd() const {
  if (!allowReadPastEnd) quitWithFile(Fail, cp866("Чтение после конца файла"));
}

void ReadStream::refill() {
  if (!opened() || exhausted_) {
    setEnd(true);
    return;
  }
  const long n = file::readSome(fileHandle_, buffer_, kBufferSize);
  if (n < 0) quitWithFile(Fail, cp866("Ошибка чтения файла"));
  if (n == 0) {
    setEnd(true);
    return;
  }
  buffer_[n] = END_CHAR;
  std::memset(buffer_ + n + 1, 0, kPadding - 1);
  cur_ = buffer_;
  end_ = buffer_ + n;
}

void ReadStream::quitWithFile(Verdict verdict, const Text& message) const {
  if (role_ == StreamRole::Output) quit(verdict, message);
  quit(Fail, message + " (" + name_ + ")");
}

void ReadStream::skip(const CharSet& set) {
  if (&set == &BLANKS) return skipBlanks();
  for (;;) {
    const unsigned char* p = cur_;
    while (*p != END_CHAR && set.contains(*p)) ++p;
    cur_ = p;
    if (p != end_) return;
    refill();
    if (eof()) return;
  }
}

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

#if defined(CHECK_SCAN_X86)

// ---- SSE2, part of every x86-64 processor.  Used for the first block of
// every scan, so short runs (all of an ordinary test) never leave it.

inline unsigned blankMask16(const unsigned char* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i blank = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\t'))));
  return static_cast<unsigned>(_mm_movemask_epi8(blank));
}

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
    if (blanks != ~std::uint64_t{0}) return p + std::countr_one(blanks);
    p += 64;
  }
}

const unsigned char* skipRunSse2(const unsigned char* p, unsigned char c, std::uint64_t& count,
                                 std::uint64_t limit) {
  if (c == END_CHAR) return skipRunBytes(p, c, count, limit);
  for (;;) {
    const std::uint64_t ofC = byteMask64Sse2(p, c);
    if ((ofC | blankMask64Sse2(p)) != ~std::uint64_t{0}) break;
    const auto n = static_cast<unsigned>(std::popcount(ofC));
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
  if (blanks != ~std::uint64_t{0}) return p + std::countr_one(blanks);
  p = alignedAfter(p);
  for (;;) {
    const __m256i b0 = blanks256(load256(p), table);
    const __m256i b1 = blanks256(load256(p + 32), table);
    const __m256i b2 = blanks256(load256(p + 64), table);
    const __m256i b3 = blanks256(load256(p + 96), table);
    const __m256i all = _mm256_and_si256(_mm256_and_si256(b0, b1), _mm256_and_si256(b2, b3));
    if (_mm256_movemask_epi8(all) != -1) {
      blanks = mask64(b0, b1);
      if (blanks != ~std::uint64_t{0}) return p + std::countr_one(blanks);
      return p + 64 + std::countr_one(mask64(b2, b3));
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
  const std::uint64_t inRun = mask64(_mm256_or_si256(c0, blanks256(v0, table)),
                                     _mm256_or_si256(c1, blanks256(v1, table)));
  if (inRun != ~std::uint64_t{0}) return false;
  const auto n = static_cast<unsigned>(std::popcount(mask64(c0, c1)));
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
  if (blanks != ~std::uint64_t{0}) return p + std::countr_one(blanks);
  p = alignedAfter(p);
  for (;;) {
    const std::uint64_t b0 = blankMask512(_mm512_load_si512(p));
    const std::uint64_t b1 = blankMask512(_mm512_load_si512(p + 64));
    if ((b0 & b1) != ~std::uint64_t{0}) {
      if (b0 != ~std::uint64_t{0}) return p + std::countr_one(b0);
      return p + 64 + std::countr_one(b1);
    }
    p += 128;
  }
}

CHECK_TARGET_AVX512 inline bool runBlock512(__m512i v, __m512i ofC, std::uint64_t& count,
                                            std::uint64_t limit) {
  const std::uint64_t isC = _mm512_cmpeq_epi8_mask(v, ofC);
  if ((isC | blankMask512(v)) != ~std::uint64_t{0}) return false;
  const auto n = static_cast<unsigned>(std::popcount(isC));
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

// What the processor and the operating system support, asked once, on the
// first long scan: a run that takes no long scan never pays for it.
bool osSavesVectorState(std::uint64_t stateBits) {
  unsigned a, b, c, d;
  if (!__get_cpuid(1, &a, &b, &c, &d) || (c & bit_OSXSAVE) == 0) return false;
  std::uint32_t low, high;
  __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  const std::uint64_t xcr0 = std::uint64_t{high} << 32 | low;
  return (xcr0 & stateBits) == stateBits;
}

read_scan::Isa detectIsa() {
  unsigned a, b, c, d;
  if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return read_scan::Isa::Sse2;
  const bool bmi = (b & bit_BMI) != 0 && (b & bit_BMI2) != 0;
  unsigned a1, b1, c1, d1;
  const bool popcnt = __get_cpuid(1, &a1, &b1, &c1, &d1) && (c1 & bit_POPCNT) != 0;
  if (!bmi || !popcnt) return read_scan::Isa::Sse2;
  // XCR0: SSE and AVX state (bits 1, 2); opmask and the upper ZMM state (5 to 7).
  if ((b & bit_AVX512F) != 0 && (b & bit_AVX512BW) != 0 && osSavesVectorState(0xE6)) {
    return read_scan::Isa::Avx512;
  }
  if ((b & bit_AVX2) != 0 && osSavesVectorState(0x06)) return read_scan::Isa::Avx2;
  return read_scan::Isa::Sse2;
}

#else

read_scan::Isa detectIsa() { return read_scan::Isa::Bytes; }

#endif  // CHECK_SCAN_X86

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

// The first non-blank from p on.  Blanks between tokens come in short runs:
// the first 16 bytes, then 64 more, are looked at inline; longer runs go to
// the variant of the processor.
inline const unsigned char* firstNonBlank(const unsigned char* p) {
#if defined(CHECK_SCAN_X86)
  const unsigned first = blankMask16(p);
  if (first != 0xFFFF) return p + std::countr_one(first);
  const std::uint64_t next = blankMask64Sse2(p + 16);
  if (next != ~std::uint64_t{0}) return p + 16 + std::countr_one(next);
  return read_scan::firstNonBlank(activeIsa(), p + 80);
#else
  return firstNonBlankBytes(p);
#endif
}

}  // namespace

namespace read_scan {

bool available(Isa isa) {
#if defined(CHECK_SCAN_X86)
  return isa <= detectedIsa();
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
#if defined(CHECK_SCAN_X86)
    case Isa::Avx512:
      return firstNonBlankAvx512(p);
    case Isa::Avx2:
      return firstNonBlankAvx2(p);
    case Isa::Sse2:
      return firstNonBlankSse2(p);
#endif
    default:
      return firstNonBlankBytes(p);
  }
}

const unsigned char* skipRun(Isa isa, const unsigned char* p, unsigned char c,
                             std::uint64_t& count, std::uint64_t limit) {
  switch (isa) {
#if defined(CHECK_SCAN_X86)
    case Isa::Avx512:
      return skipRunAvx512(p, c, count, limit);
    case Isa::Avx2:
      return skipRunAvx2(p, c, count, limit);
    case Isa::Sse2:
      return skipRunSse2(p, c, count, limit);
#endif
    default:
      return skipRunBytes(p, c, count, limit);
  }
}

}  // namespace read_scan

void ReadStream::skipBlanks() {
  for (;;) {
    cur_ = firstNonBlank(cur_);
    if (cur_ != end_) return;
    refill();
    if (eof()) return;
  }
}

std::uint64_t ReadStream::skipRun(unsigned char c, std::uint64_t limit) {
  std::uint64_t count = 0;
  for (;;) {
    const unsigned char* p = cur_;
#if defined(CHECK_SCAN_X86)
    // Short runs inline; a run longer than a block goes to the variant of
    // the processor.
    const unsigned char* const shortEnd = p + 64;
    while (p != shortEnd) {
      if (*p == c && c != END_CHAR) {
        if (count == limit) break;
        ++count;
      } else if (!isBlank(*p)) {
        break;
      }
      ++p;
    }
    if (p == shortEnd) p = read_scan::skipRun(activeIsa(), p, c, count, limit);
#else
    p = skipRunBytes(p, c, count, limit);
#endif
    cur_ = p;
    if (p != end_) return count;
    refill();
    if (eof()) return count;
  }
}

void ReadStream::nextLine() {
  while (!eof() && !LINE_ENDS.contains(*cur_)) nextChar();
  if (!eof() && *cur_ == '\r') nextChar();
  if (!eof() && *cur_ == '\n') nextChar();
}

Text ReadStream::readWord(const CharSet& before, const CharSet& after) {
  skip(before);
  Text text;
  std::size_t count = 0;
  while (!eof() && !after.contains(*cur_)) {
    if (++count > Text::kCapacity) {
      quitWithFile(PresentationError, cp866("Слишком длинная строка во входном файле"));
    }
    text.append(static_cast<char>(nextChar()));
  }
  return text;
}

Text ReadStream::readString() {
  const Text text = readWord(CharSet{}, LINE_ENDS);
  nextLine();
  return text;
}
