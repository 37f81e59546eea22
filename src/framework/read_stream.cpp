#include "framework/read_stream.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/cp866.h"

bool allowReadPastEnd = false;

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

#if defined(__SSE2__)
// Bit i is set when byte i of the 16 at p is a blank.
inline unsigned blankMask(const unsigned char* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i blank = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\t'))));
  return static_cast<unsigned>(_mm_movemask_epi8(blank));
}

inline unsigned byteMask(const unsigned char* p, unsigned char c) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return static_cast<unsigned>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(c)))));
}
#endif

inline bool isBlank(unsigned char c) { return BLANKS.contains(c); }

// The first byte at or after p that is not a blank.  The sentinel behind the
// data is not a blank, so the scan stops there at the latest; whole blocks may
// be read past it, into the padding.
inline const unsigned char* firstNonBlank(const unsigned char* p) {
#if defined(__SSE2__)
  for (;;) {
    const unsigned m0 = blankMask(p);
    const unsigned m1 = blankMask(p + 16);
    const unsigned m2 = blankMask(p + 32);
    const unsigned m3 = blankMask(p + 48);
    const std::uint64_t all = std::uint64_t{m0} | std::uint64_t{m1} << 16 |
                              std::uint64_t{m2} << 32 | std::uint64_t{m3} << 48;
    if (all != ~std::uint64_t{0}) return p + std::countr_one(all);
    p += 64;
  }
#else
  while (isBlank(*p)) ++p;
  return p;
#endif
}

}  // namespace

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
#if defined(__SSE2__)
    // Whole blocks of blanks and `c` that stay within the limit.
    for (;;) {
      const unsigned mc = byteMask(p, c);
      if ((mc | blankMask(p)) != 0xFFFF) break;
      const auto n = static_cast<unsigned>(std::popcount(mc));
      if (limit - count < n) break;
      count += n;
      p += 16;
    }
#endif
    for (;;) {
      if (*p == c && c != END_CHAR) {
        if (count == limit) break;
        ++count;
      } else if (!isBlank(*p)) {
        break;
      }
      ++p;
    }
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
