// The vector scans of the read stream against the plain byte loop.
//
// Every variant the processor runs (bytes, SSE2, AVX2, AVX-512, NEON) is held
// against a reference written here byte by byte: on every byte value after
// runs of every length around the variants' steps, on random mixtures of
// blanks, "(", ")" and other bytes, with the sentinel at every offset of a
// block and from every alignment of the start, and through whole streams
// whose runs cross the buffer's boundaries.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "run/read_stream.h"
#include "run/run.h"
#include "support/bytes.h"
#include "support/in_process.h"
#include "support/temp_dir.h"

namespace {

using read_scan::Isa;

constexpr std::size_t kBuffer = ReadStream::kBufferSize;
constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

bool blank(unsigned char c) { return c == 9 || c == 10 || c == 13 || c == 32; }

// The reference: one byte at a time, exactly as the operations are defined.
std::size_t referenceNonBlank(const std::vector<unsigned char>& data, std::size_t from) {
  std::size_t i = from;
  while (blank(data[i])) ++i;
  return i;
}

std::size_t referenceRun(const std::vector<unsigned char>& data, std::size_t from, unsigned char c,
                         std::uint64_t& count, std::uint64_t limit) {
  std::size_t i = from;
  for (;; ++i) {
    if (data[i] == c && c != END_CHAR) {
      if (count == limit) return i;
      ++count;
    } else if (!blank(data[i])) {
      return i;
    }
  }
}

// Every variant, by name.  A new variant is one more line here.
struct Variant {
  Isa isa;
  const char* name;
};
constexpr Variant kVariants[] = {
    {Isa::Bytes, "bytes"},    {Isa::Sse2, "SSE2"}, {Isa::Avx2, "AVX2"},
    {Isa::Avx512, "AVX-512"}, {Isa::Neon, "NEON"},
};

// The best variant this processor and its system run, by the compiler's own
// reading of the processor rather than the checker's: AVX-512 F and BW, or
// AVX2, each with BMI1, BMI2 and POPCNT, as the variants need them.
Isa bestOfThisProcessor() {
#if defined(CHECK_SCAN_SSE2)
  __builtin_cpu_init();
  const bool bits = __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
                    __builtin_cpu_supports("popcnt");
  if (bits && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) {
    return Isa::Avx512;
  }
  if (bits && __builtin_cpu_supports("avx2")) return Isa::Avx2;
  return Isa::Sse2;
#elif defined(CHECK_SCAN_NEON)
  return Isa::Neon;
#else
  return Isa::Bytes;
#endif
}

// Whether a processor whose best variant is `best` runs `isa`: the byte
// loop everywhere, and the variants of its family up to the best.
bool runsOn(Isa isa, Isa best) {
  if (isa == Isa::Bytes || isa == best) return true;
  return best != Isa::Neon && isa != Isa::Neon && isa < best;
}

// The variants this processor runs.  Each is tested whatever the checker's
// own detection says, so that a detection that misses a feature fails the
// variant's tests (the checker then says it is not available) instead of
// leaving them out.
std::vector<Isa> processorIsas() {
  std::vector<Isa> isas;
  for (const Variant& v : kVariants) {
    if (runsOn(v.isa, bestOfThisProcessor())) isas.push_back(v.isa);
  }
  return isas;
}

std::string isaName(Isa isa) {
  for (const Variant& v : kVariants) {
    if (v.isa == isa) return v.name;
  }
  return "?";
}

}  // namespace

// Failure messages name the variant.
namespace read_scan {
void PrintTo(Isa isa, std::ostream* os) { *os << isaName(isa); }
}  // namespace read_scan

namespace {

// Memory as a stream's buffer is: 64-byte aligned, the data, then the
// sentinel, then the read-behind room filled with bytes that would be taken
// for a run if a scan ever looked at them.
class Block {
 public:
  explicit Block(const std::vector<unsigned char>& data, std::size_t shift = 0)
      : storage_(shift + data.size() + 1 + read_scan::kReadBehind + 64) {
    auto base = reinterpret_cast<std::uintptr_t>(storage_.data());
    begin_ = reinterpret_cast<unsigned char*>((base + 63) & ~std::uintptr_t{63}) + shift;
    for (std::size_t i = 0; i < data.size(); ++i) begin_[i] = data[i];
    begin_[data.size()] = END_CHAR;
    for (std::size_t i = 1; i <= read_scan::kReadBehind; ++i)
      begin_[data.size() + i] = i % 2 ? ' ' : '(';
    bytes_ = data;
    bytes_.push_back(END_CHAR);
  }
  const unsigned char* at(std::size_t i) const { return begin_ + i; }
  void set(std::size_t i, unsigned char value) { begin_[i] = bytes_[i] = value; }
  std::size_t offset(const unsigned char* p) const { return static_cast<std::size_t>(p - begin_); }
  // The data with its sentinel, for the reference.
  const std::vector<unsigned char>& bytes() const { return bytes_; }

 private:
  std::vector<unsigned char> storage_;
  unsigned char* begin_;
  std::vector<unsigned char> bytes_;
};

// Random data that is mostly runs: blanks, "(" and ")" in long stretches,
// other bytes (letters, digits, byte 26, bytes of 128 and above whose low
// nibbles are those of blanks) now and then.
std::vector<unsigned char> randomRuns(std::mt19937& random, std::size_t size) {
  static const unsigned char kBlanks[] = {9, 10, 13, 32};
  static const unsigned char kOthers[] = {'x',  '0',         '+', 26,   0x89, 0x8A, 0x8D,
                                          0xA0, 0x20 + 0x80, 0,   0x19, 0x1A, 0x0B, 0x29 + 0x80};
  std::vector<unsigned char> data;
  while (data.size() < size) {
    const unsigned kind = random() % 16;
    const std::size_t length = random() % 4 == 0 ? random() % 300 : random() % 8;
    for (std::size_t i = 0; i < length && data.size() < size; ++i) {
      if (kind < 7) {
        data.push_back(kBlanks[random() % 4]);
      } else if (kind < 10) {
        data.push_back(random() % 5 == 0 ? kBlanks[random() % 4] : '(');
      } else if (kind < 13) {
        data.push_back(random() % 5 == 0 ? kBlanks[random() % 4] : ')');
      } else if (i == 0) {
        data.push_back(kOthers[random() % sizeof kOthers]);
      }
    }
  }
  data.resize(size);
  return data;
}

class ScanTest : public testing::TestWithParam<Isa> {
 protected:
  void SetUp() override { ASSERT_TRUE(read_scan::available(GetParam())); }
};

TEST_P(ScanTest, FirstNonBlankMatchesTheByteLoopOnRandomRuns) {
  std::mt19937 random(1234);
  for (int trial = 0; trial < 40; ++trial) {
    const std::vector<unsigned char> data = randomRuns(random, 2000);
    for (std::size_t shift : {0u, 1u, 31u, 63u}) {
      const Block block(data, shift);
      for (std::size_t from = 0; from <= data.size(); ++from) {
        const std::size_t got = block.offset(read_scan::firstNonBlank(GetParam(), block.at(from)));
        ASSERT_EQ(got, referenceNonBlank(block.bytes(), from))
            << "trial " << trial << ", shift " << shift << ", from " << from;
      }
    }
  }
}

TEST_P(ScanTest, SkipRunMatchesTheByteLoopOnRandomRuns) {
  std::mt19937 random(99);
  for (int trial = 0; trial < 40; ++trial) {
    const std::vector<unsigned char> data = randomRuns(random, 2000);
    for (std::size_t shift : {0u, 5u, 33u}) {
      const Block block(data, shift);
      for (std::size_t from = 0; from <= data.size(); from += 1 + random() % 3) {
        for (unsigned char c : {'(', ')'}) {
          for (std::uint64_t limit :
               {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{63}, std::uint64_t{64},
                std::uint64_t{65}, std::uint64_t{200}, std::uint64_t{random() % 600}, kNoLimit}) {
            std::uint64_t count = 7;
            std::uint64_t expected = 7;
            const std::size_t got = block.offset(read_scan::skipRun(
                GetParam(), block.at(from), c, count, limit == kNoLimit ? limit : 7 + limit));
            const std::size_t want = referenceRun(block.bytes(), from, c, expected,
                                                  limit == kNoLimit ? limit : 7 + limit);
            ASSERT_EQ(got, want) << "trial " << trial << ", from " << from << ", c " << c
                                 << ", limit " << limit;
            ASSERT_EQ(count, expected)
                << "trial " << trial << ", from " << from << ", limit " << limit;
          }
        }
      }
    }
  }
}

// Each of the 256 byte values right after a run, for every run length around
// the 16-, 32- and 64-byte steps of the variants, from every offset within a
// 64-byte block.  Behind the byte the run goes on, so a variant that takes
// the byte for part of the run stops later than the byte loop.
TEST_P(ScanTest, EveryByteValueAfterRunsOfEveryLengthAtEveryOffset) {
  struct Run {
    const char* fill;  // repeated to the run's length
    bool blanksOnly;   // scanned with firstNonBlank too
    unsigned char c;   // the run's character for skipRun
  };
  const Run runs[] = {
      {" \t\n\r", true, '('},
      {"\r\n", true, ')'},
      {"(", false, '('},
      {")) ", false, ')'},
  };
  std::vector<std::size_t> lengths = {0, 1, 2, 3};
  for (std::size_t step = 16; step <= 256; step += 16) {
    lengths.insert(lengths.end(), {step - 1, step, step + 1});
  }
  constexpr std::size_t kBehind = 80;  // more of the run after the byte
  for (const Run& run : runs) {
    const std::string fill = run.fill;
    for (const std::size_t length : lengths) {
      std::vector<unsigned char> data;
      for (std::size_t i = 0; i < length + 1 + kBehind; ++i) {
        data.push_back(static_cast<unsigned char>(fill[i % fill.size()]));
      }
      data.push_back('x');
      // The byte loop's answers do not depend on the offset.
      std::size_t wantNonBlank[256];
      std::size_t wantRun[256];
      std::uint64_t wantCount[256];
      for (unsigned value = 0; value < 256; ++value) {
        data[length] = static_cast<unsigned char>(value);
        std::vector<unsigned char> bytes = data;
        bytes.push_back(END_CHAR);
        wantNonBlank[value] = referenceNonBlank(bytes, 0);
        wantCount[value] = 0;
        wantRun[value] = referenceRun(bytes, 0, run.c, wantCount[value], kNoLimit);
      }
      for (std::size_t shift = 0; shift < 64; ++shift) {
        Block block(data, shift);
        const auto where = [&](unsigned value) {
          return "fill \"" + printable(fill) + "\", length " + std::to_string(length) + ", shift " +
                 std::to_string(shift) + ", byte " + std::to_string(value);
        };
        for (unsigned value = 0; value < 256; ++value) {
          block.set(length, static_cast<unsigned char>(value));
          if (run.blanksOnly) {
            ASSERT_EQ(block.offset(read_scan::firstNonBlank(GetParam(), block.at(0))),
                      wantNonBlank[value])
                << where(value);
          }
          std::uint64_t count = 0;
          ASSERT_EQ(
              block.offset(read_scan::skipRun(GetParam(), block.at(0), run.c, count, kNoLimit)),
              wantRun[value])
              << where(value);
          ASSERT_EQ(count, wantCount[value]) << where(value);
        }
      }
    }
  }
}

// Runs of one kind with a byte 26 at every offset of the first blocks: the
// scan stops there, never behind it.
TEST_P(ScanTest, StopsAtAByte26AtEveryOffset) {
  for (unsigned char fill : {' ', '\t', '\n', '\r', '(', ')'}) {
    for (std::size_t at = 0; at < 400; ++at) {
      std::vector<unsigned char> data(420, fill);
      if (fill == '(' || fill == ')') {
        for (std::size_t i = 0; i < data.size(); i += 7) data[i] = ' ';
      }
      data[at] = END_CHAR;
      for (std::size_t shift : {0u, 1u, 17u, 63u}) {
        const Block block(data, shift);
        for (std::size_t from : {std::size_t{0}, std::size_t{1}, at / 2, at}) {
          if (from > at) continue;
          const std::size_t nonBlank =
              block.offset(read_scan::firstNonBlank(GetParam(), block.at(from)));
          ASSERT_EQ(nonBlank, referenceNonBlank(block.bytes(), from))
              << "fill " << int{fill} << ", at " << at;
          for (unsigned char c : {'(', ')'}) {
            std::uint64_t count = 0;
            std::uint64_t expected = 0;
            const std::size_t run =
                block.offset(read_scan::skipRun(GetParam(), block.at(from), c, count, kNoLimit));
            ASSERT_EQ(run, referenceRun(block.bytes(), from, c, expected, kNoLimit))
                << "fill " << int{fill} << ", at " << at << ", shift " << shift << ", from "
                << from;
            ASSERT_EQ(count, expected);
          }
        }
      }
    }
  }
}

// A run whose limit falls at every offset of the first blocks.
TEST_P(ScanTest, SkipRunStopsAtTheLimitAtEveryOffset) {
  std::vector<unsigned char> data(700, '(');
  for (std::size_t i = 3; i < data.size(); i += 11) data[i] = '\n';
  data[650] = 'x';
  for (std::size_t shift : {0u, 9u}) {
    const Block block(data, shift);
    for (std::uint64_t limit = 0; limit < 580; ++limit) {
      std::uint64_t count = 0;
      std::uint64_t expected = 0;
      const std::size_t run =
          block.offset(read_scan::skipRun(GetParam(), block.at(0), '(', count, limit));
      ASSERT_EQ(run, referenceRun(block.bytes(), 0, '(', expected, limit)) << "limit " << limit;
      ASSERT_EQ(count, limit);
    }
  }
}

// Byte 26 as the run's own character is never counted: the scan stops at
// the sentinel as at any other byte.
TEST_P(ScanTest, SkipRunOfByte26CountsNothing) {
  std::vector<unsigned char> data(300, ' ');
  data[200] = END_CHAR;
  const Block block(data);
  std::uint64_t count = 0;
  EXPECT_EQ(block.offset(read_scan::skipRun(GetParam(), block.at(0), END_CHAR, count, kNoLimit)),
            200u);
  EXPECT_EQ(count, 0u);
}

INSTANTIATE_TEST_SUITE_P(Variants, ScanTest, testing::ValuesIn(processorIsas()),
                         [](const testing::TestParamInfo<Isa>& info) {
                           std::string name = isaName(info.param);
                           std::erase(name, '-');
                           return name;
                         });

// Whole streams: the operations that use the scans, with every variant,
// against the reference over the file's data as the stream defines it (up to
// its first byte 26).
class StreamScanTest : public testing::TestWithParam<Isa> {
 protected:
  void SetUp() override {
    saved_ = read_scan::active();
    ASSERT_TRUE(read_scan::use(GetParam()));
  }
  void TearDown() override {
    stream_->close();
    read_scan::use(saved_);
  }

  ReadStream& open(const std::string& bytes) {
    stream_->open(dir_.write("data.txt", bytes).c_str(), StreamRole::Input);
    return *stream_;
  }

  // The file's data as the stream sees them, with the end as END_CHAR.
  static std::vector<unsigned char> dataOf(const std::string& bytes) {
    std::vector<unsigned char> data;
    for (char ch : bytes) {
      if (static_cast<unsigned char>(ch) == END_CHAR) break;
      data.push_back(static_cast<unsigned char>(ch));
    }
    data.push_back(END_CHAR);
    return data;
  }

  Isa saved_ = Isa::Bytes;
  TempDir dir_;
  std::unique_ptr<::Run> run_ = newRun();
  ReadStream* stream_ = &run_->inputStream;
};

// Reads the stream to its end with the scanning operations and a character
// at a time in between, and checks each step against the reference.
void walk(ReadStream& stream, const std::vector<unsigned char>& data, std::mt19937& random) {
  std::size_t pos = 0;
  int steps = 0;
  while (data[pos] != END_CHAR) {
    ASSERT_EQ(stream.curChar(), data[pos]) << "at " << pos;
    switch (random() % 4) {
      case 0:
        stream.skipBlanks();
        pos = referenceNonBlank(data, pos);
        break;
      case 1:
      case 2: {
        const unsigned char c = random() % 2 ? '(' : ')';
        const std::uint64_t limit = random() % 3 == 0 ? random() % 100000 : kNoLimit;
        std::uint64_t expected = 0;
        const std::uint64_t count = stream.skipRun(c, limit);
        pos = referenceRun(data, pos, c, expected, limit);
        ASSERT_EQ(count, expected) << "at " << pos;
        break;
      }
      default:
        stream.nextChar();
        ++pos;
    }
    ASSERT_EQ(stream.curChar(), data[pos]) << "at " << pos << " after step " << steps;
    ++steps;
  }
  EXPECT_TRUE(stream.eof());
  EXPECT_TRUE(stream.seekEof());
}

TEST_P(StreamScanTest, RandomRunsAcrossBufferBoundaries) {
  std::mt19937 random(7);
  for (int trial = 0; trial < 6; ++trial) {
    std::vector<unsigned char> raw = randomRuns(random, 3 * kBuffer + random() % 1000);
    std::string bytes(raw.begin(), raw.end());
    // Byte 26 only at the very end here, so the runs cross every boundary.
    for (char& ch : bytes) {
      if (static_cast<unsigned char>(ch) == END_CHAR) ch = 'x';
    }
    ReadStream& stream = open(bytes);
    walk(stream, dataOf(bytes), random);
  }
}

// One long run over several buffers, ended by a byte 26 placed around a
// boundary of the buffer; the bytes behind it look like more of the run.
TEST_P(StreamScanTest, LongRunsEndAtAByte26AroundABufferBoundary) {
  for (const char* fill : {" \t", "\r\n", "((", "))", "( )"}) {
    for (std::size_t end : {kBuffer - 130, kBuffer - 64, kBuffer - 1, kBuffer, kBuffer + 1,
                            kBuffer + 63, 2 * kBuffer + 5}) {
      std::string bytes;
      while (bytes.size() < end) bytes += fill;
      bytes.resize(end);
      bytes += static_cast<char>(END_CHAR);
      bytes += std::string(300, fill[0]);
      const std::vector<unsigned char> data = dataOf(bytes);
      {
        ReadStream& stream = open(bytes);
        stream.skipBlanks();
        EXPECT_EQ(stream.curChar(), data[referenceNonBlank(data, 0)]) << "end " << end;
      }
      for (unsigned char c : {'(', ')'}) {
        ReadStream& stream = open(bytes);
        std::uint64_t expected = 0;
        const std::size_t stop = referenceRun(data, 0, c, expected, kNoLimit);
        EXPECT_EQ(stream.skipRun(c, kNoLimit), expected) << "fill " << fill << ", end " << end;
        EXPECT_EQ(stream.curChar(), data[stop]);
        EXPECT_EQ(stream.eof(), data[stop] == END_CHAR);
      }
    }
  }
}

// A run of "(" whose limit falls just before and after a buffer boundary.
TEST_P(StreamScanTest, SkipRunLimitAroundABufferBoundary) {
  const std::string bytes = std::string(2 * kBuffer + 100, '(') + "2";
  for (std::uint64_t limit :
       {kBuffer - 65, kBuffer - 1, kBuffer, kBuffer + 1, kBuffer + 64, 2 * kBuffer + 99}) {
    ReadStream& stream = open(bytes);
    EXPECT_EQ(stream.skipRun('(', limit), limit);
    EXPECT_EQ(stream.curChar(), '(');
    EXPECT_EQ(stream.skipRun('(', kNoLimit), 2 * kBuffer + 100 - limit);
    EXPECT_EQ(stream.curChar(), '2');
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, StreamScanTest, testing::ValuesIn(processorIsas()),
                         [](const testing::TestParamInfo<Isa>& info) {
                           std::string name = isaName(info.param);
                           std::erase(name, '-');
                           return name;
                         });

TEST(ScanDispatch, TheBestAvailableVariantIsChosenAndTheByteLoopIsAlwaysThere) {
  // The best this processor has, and exactly the variants it runs.
  EXPECT_EQ(read_scan::active(), bestOfThisProcessor());
  for (const Variant& v : kVariants) {
    EXPECT_EQ(read_scan::available(v.isa), runsOn(v.isa, bestOfThisProcessor())) << v.name;
  }
  EXPECT_TRUE(read_scan::available(Isa::Bytes));
  const Isa saved = read_scan::active();
  EXPECT_TRUE(read_scan::use(Isa::Bytes));
  EXPECT_EQ(read_scan::active(), Isa::Bytes);
  EXPECT_TRUE(read_scan::use(saved));
  for (Isa isa : {Isa::Sse2, Isa::Avx2, Isa::Avx512, Isa::Neon}) {
    if (!read_scan::available(isa)) {
      EXPECT_FALSE(read_scan::use(isa));
      EXPECT_EQ(read_scan::active(), saved);
    }
  }
}

// The variant that every processor of the family has is there, and chosen
// when nothing better is.
TEST(ScanDispatch, TheFamilysBaselineVariantIsThere) {
#if defined(__aarch64__)
  EXPECT_TRUE(read_scan::available(Isa::Neon));
  EXPECT_EQ(read_scan::active(), Isa::Neon);
  EXPECT_FALSE(read_scan::available(Isa::Sse2));
#elif defined(__x86_64__)
  EXPECT_TRUE(read_scan::available(Isa::Sse2));
  EXPECT_NE(read_scan::active(), Isa::Bytes);
  EXPECT_FALSE(read_scan::available(Isa::Neon));
#else
  GTEST_SKIP() << "no vector variant for this processor family";
#endif
}

}  // namespace
