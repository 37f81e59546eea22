#include "run/read_stream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "judges/judges.h"
#include "support/bytes.h"
#include "support/environment.h"
#include "support/in_process.h"
#include "support/temp_dir.h"
#include "text/cp866.h"

namespace {

constexpr std::size_t kStreamBuffer = ReadStream::kBufferSize;

std::string str(std::string_view s) { return std::string(s); }

// Streams over files in a temporary directory.  A stream holds a large buffer,
// so it lives on the heap; its file is closed when the test ends.  The console
// is captured without colour, and reading at the end starts out forbidden.
class ReadStreamTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* noColor = std::getenv("NO_COLOR");
    savedNoColor_ = noColor == nullptr ? nullptr : std::make_unique<std::string>(noColor);
    setEnv("NO_COLOR", "1");
  }

  void TearDown() override {
    for (auto& r : runs_) r->closeStreams();
    if (savedNoColor_) {
      setEnv("NO_COLOR", savedNoColor_->c_str());
    } else {
      unsetEnv("NO_COLOR");
    }
  }

  // Writes `bytes` to a new file and opens a stream on it.
  ReadStream& open(std::string_view bytes, StreamRole role = StreamRole::Input) {
    std::string name = "f";
    name += std::to_string(names_.size());
    names_.push_back(std::make_unique<std::string>(dir_.write(name, bytes)));
    return openPath(*names_.back(), role);
  }

  ReadStream& openPath(const std::string& path, StreamRole role) {
    runs_.push_back(newRun());
    ReadStream& stream = runs_.back()->inputStream;
    stream.open(path.c_str(), role);
    return stream;
  }

  // Runs `body`, delivering the report of a quit that ends it.  Every run
  // here has the native settings, so the fixture's own run delivers for all.
  InProcessResult inProcess(const std::function<void()>& body) {
    return runInProcess(*reporter_, body);
  }

  // Everything left in the stream, read a character at a time.
  static std::string rest(ReadStream& s) {
    std::string out;
    while (!s.eof()) out += static_cast<char>(s.nextChar());
    return out;
  }

  TempDir dir_;
  std::vector<std::unique_ptr<std::string>> names_;
  std::vector<std::unique_ptr<::Run>> runs_;  // a stream each
  std::unique_ptr<::Run> reporter_ = newRun();
  std::unique_ptr<std::string> savedNoColor_;
};

TEST_F(ReadStreamTest, DataEndAtThePhysicalEndOrTheFirstByte26) {
  struct Case {
    std::string bytes;
    std::string data;
  };
  const Case cases[] = {
      {"", ""},
      {"abc", "abc"},
      {"12\x1a"
       "34",
       "12"},
      {"\x1a", ""},
      {"\x1a"
       "abc",
       ""},
      {"a\x1a\x1a"
       "b",
       "a"},
      {"a\r\n\x1a\r\n", "a\r\n"},
      {std::string("x\0y", 3) + "\x1a", std::string("x\0y", 3)},
  };
  for (const Case& c : cases) {
    ReadStream& s = open(c.bytes);
    EXPECT_EQ(rest(s), c.data) << printable(c.bytes, 80);
    EXPECT_TRUE(s.eof()) << printable(c.bytes, 80);
    EXPECT_TRUE(s.seekEof()) << printable(c.bytes, 80);
  }
}

// A byte 26 around the boundaries of the buffer, and files of several buffers.
// The end must be found by every way of scanning: a character at a time, skip,
// skip of blanks (scanned in blocks) and skipRun.
TEST_F(ReadStreamTest, EndAcrossBufferBoundaries) {
  const std::size_t sizes[] = {kStreamBuffer - 1, kStreamBuffer, kStreamBuffer + 1,
                               2 * kStreamBuffer, 2 * kStreamBuffer + 7};
  for (std::size_t size : sizes) {
    // Position of the first byte 26, or `size` for none.
    std::vector<std::size_t> ends = {size};
    for (std::size_t at : {kStreamBuffer - 1, kStreamBuffer, kStreamBuffer + 1,
                           2 * kStreamBuffer - 1, 2 * kStreamBuffer}) {
      if (at < size) ends.push_back(at);
    }
    for (std::size_t end : ends) {
      const std::string where =
          "file of " + std::to_string(size) + " bytes, end at " + std::to_string(end);
      const auto file = [&](char fill, char after) {
        std::string bytes(size, fill);
        if (end < size) {
          bytes[end] = '\x1a';
          for (std::size_t i = end + 1; i < size; ++i) bytes[i] = after;
        }
        return bytes;
      };

      ReadStream& chars = open(file('x', 'y'));
      std::size_t n = 0;
      while (!chars.eof()) {
        ASSERT_EQ(chars.nextChar(), 'x') << where << ", character " << n;
        ++n;
      }
      EXPECT_EQ(n, end) << where;

      ReadStream& skipped = open(file('x', 'x'));
      skipped.skip(CharSet{'x'});
      EXPECT_TRUE(skipped.eof()) << where;

      ReadStream& blanks = open(file(' ', ' '));
      EXPECT_TRUE(blanks.seekEof()) << where;

      std::string pattern = file(' ', '(');
      for (std::size_t i = 0; i < end; i += 3) pattern[i] = '(';
      ReadStream& run = open(pattern);
      EXPECT_EQ(run.skipRun('(', ~std::uint64_t{0}), (end + 2) / 3) << where;
      EXPECT_TRUE(run.eof()) << where;
    }
  }
}

TEST_F(ReadStreamTest, LineEnds) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;  // readString until the end
    std::string afterNextLine;       // what one nextLine leaves
  };
  const Case cases[] = {
      {"abc\r\nd", {"abc", "d"}, "d"},
      {"abc\rd", {"abc", "d"}, "d"},
      {"abc\nd", {"abc", "d"}, "d"},
      {"abc\n\rd", {"abc", "", "d"}, "\rd"},
      {"abc\r\rd", {"abc", "", "d"}, "\rd"},
      {"abc\n\nd", {"abc", "", "d"}, "\nd"},
      {"abc\r\n\r\nd", {"abc", "", "d"}, "\r\nd"},
      {"abc", {"abc"}, ""},
      {"abc\r\n", {"abc"}, ""},
      {"abc\r", {"abc"}, ""},
      {"\r\n", {""}, ""},
      {" \tx y \r\nz", {" \tx y ", "z"}, "z"},
      {"ab\x1a\ncd", {"ab"}, ""},
  };
  for (const Case& c : cases) {
    ReadStream& s = open(c.bytes);
    std::vector<std::string> lines;
    while (!s.eof() && lines.size() < 10) lines.push_back(str(s.readString()));
    EXPECT_EQ(lines, c.lines) << printable(c.bytes, 80);

    ReadStream& t = open(c.bytes);
    t.nextLine();
    EXPECT_EQ(rest(t), c.afterNextLine) << printable(c.bytes, 80);
  }

  ReadStream& empty = open("");
  EXPECT_EQ(str(empty.readString()), "");
  EXPECT_TRUE(empty.eof());
}

TEST_F(ReadStreamTest, LineEndsAcrossBufferBoundaries) {
  struct Case {
    std::string end;    // the line end, starting at the last byte of the buffer
    std::string after;  // what one nextLine leaves
  };
  const Case cases[] = {
      {"\r\nz", "z"},    // CR LF split between two buffers
      {"\n\rz", "\rz"},  // LF CR stays two line ends
      {"\rz", "z"},
      {"\nz", "z"},
  };
  for (const Case& c : cases) {
    ReadStream& s = open(std::string(kStreamBuffer - 1, 'a') + c.end);
    s.nextLine();
    EXPECT_EQ(rest(s), c.after) << printable(c.end, 80);
  }
}

TEST_F(ReadStreamTest, LinesOf255CharactersAreReadWhole) {
  const std::string line(255, 'q');
  ReadStream& s = open(line + "\r\n" + line + "\n" + std::string(255, ' ') + "x");
  EXPECT_EQ(str(s.readString()), line);
  EXPECT_EQ(str(s.readString()), line);
  EXPECT_EQ(str(s.readWord(BLANKS, BLANKS)), "x");
  EXPECT_TRUE(s.eof());
}

// More than 255 characters end the run: the contestant's fault in the output,
// a failure naming the file in the input and answer.
TEST_F(ReadStreamTest, LongerLinesEndTheRunPerRole) {
  const std::string message = "Слишком длинная строка во входном файле";
  struct Case {
    StreamRole role;
    int exitCode;
    std::string description;
    bool named;
  };
  const Case cases[] = {
      {StreamRole::Input, 5, "ОШИБКА", true},
      {StreamRole::Output, 2, "PE Неверный формат вывода", false},
      {StreamRole::Answer, 5, "ОШИБКА", true},
  };
  for (const Case& c : cases) {
    for (const std::string& bytes :
         {std::string(256, 'q'), std::string(256, 'q') + "\r\n", std::string(300, 'q')}) {
      ReadStream& s = open(bytes, c.role);
      const InProcessResult r = inProcess([&] { s.readString(); });
      const std::string name = c.named ? " (" + *names_.back() + ")" : "";
      EXPECT_TRUE(r.exited);
      EXPECT_EQ(r.exitCode, c.exitCode) << "role " << int(c.role) << ", " << bytes.size();
      EXPECT_EQ(r.console, c.description + " " + message + name + " \r\n")
          << "role " << int(c.role) << ", " << bytes.size();
    }
  }
  // A word is counted after the characters skipped before it.
  ReadStream& s = open("  " + std::string(256, 'w'), StreamRole::Output);
  const InProcessResult r = inProcess([&] { s.readWord(BLANKS, BLANKS); });
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.console, "PE Неверный формат вывода " + message + " \r\n");
}

TEST_F(ReadStreamTest, ReadWord) {
  struct Case {
    std::string bytes;
    CharSet before, after;
    std::string word;
    std::string left;  // what stays, the stopping character first
  };
  const Case cases[] = {
      {"  12 34", BLANKS, BLANKS, "12", " 34"},
      {"\r\n\t 12\t", BLANKS, BLANKS, "12", "\t"},
      {"12", BLANKS, BLANKS, "12", ""},
      {"   ", BLANKS, BLANKS, "", ""},
      {"ab,cd", {}, {','}, "ab", ",cd"},
      {",cd", {}, {','}, "", ",cd"},
      {"  ab", {}, {'b'}, "  a", "b"},
      {"xxyxz", {'x', 'y'}, {'z'}, "", "z"},
      {"xxyab\x1a"
       "cz",
       {'x', 'y'},
       {'z'},
       "ab",
       ""},
      {"a b\r\nc", {}, LINE_ENDS, "a b", "\r\nc"},
  };
  for (const Case& c : cases) {
    ReadStream& s = open(c.bytes);
    EXPECT_EQ(str(s.readWord(c.before, c.after)), c.word) << printable(c.bytes, 80);
    EXPECT_EQ(rest(s), c.left) << printable(c.bytes, 80);
  }

  // A word across the buffer's boundary, whole or cut by a byte 26.
  const std::string blanks(kStreamBuffer - 3, ' ');
  ReadStream& across = open(blanks + "abcdef gh");
  EXPECT_EQ(str(across.readWord(BLANKS, BLANKS)), "abcdef");
  EXPECT_EQ(rest(across), " gh");
  ReadStream& cut = open(blanks +
                         "abc\x1a"
                         "def");
  EXPECT_EQ(str(cut.readWord(BLANKS, BLANKS)), "abc");
  EXPECT_TRUE(cut.eof());
}

TEST_F(ReadStreamTest, Skip) {
  const CharSet everything = []<std::size_t... B>(std::index_sequence<B...>) {
    return CharSet{static_cast<unsigned char>(B)...};
  }
  (std::make_index_sequence<256>{});
  struct Case {
    std::string bytes;
    CharSet set;
    std::string left;
  };
  const Case cases[] = {
      {"abc", {}, "abc"},
      {" \t\r\n x ", BLANKS, "x "},
      {"\v\f x", BLANKS, "\v\f x"},  // only tab, LF, CR and space are blanks
      {"abbaXab", {'a', 'b'}, "Xab"},
      {"abba", {'a', 'b'}, ""},
      {"ab\x1a"
       "cd",
       {'a', 'b', 26},
       ""},  // the end is never skipped over
      {" \r\n", LINE_ENDS, " \r\n"},
      {"\r\n\n\r x", LINE_ENDS, " x"},
      {"anything at all\x1a more", everything, ""},
  };
  for (const Case& c : cases) {
    ReadStream& s = open(c.bytes);
    s.skip(c.set);
    EXPECT_EQ(rest(s), c.left) << printable(c.bytes, 80);
  }

  // Runs longer than the buffer: the skip goes on after each refill.
  ReadStream& big = open(std::string(2 * kStreamBuffer + 3, '\xF0') + "!");
  big.skip(CharSet{0xF0});
  EXPECT_EQ(rest(big), "!");
  ReadStream& blanks = open(std::string(kStreamBuffer + 70, ' ') + "\r\n\t!");
  EXPECT_FALSE(blanks.seekEof());
  EXPECT_EQ(rest(blanks), "!");
}

// skipRun must give what reading the run a character at a time gives: the
// count and the position it stops at.
TEST_F(ReadStreamTest, SkipRunMatchesReadingCharByChar) {
  const auto reference = [](ReadStream& s, unsigned char c, std::uint64_t limit) {
    std::uint64_t count = 0;
    while (!s.eof() && (s.curChar() == c || BLANKS.contains(s.curChar()))) {
      if (s.curChar() == c) {
        if (count == limit) break;
        ++count;
      }
      s.nextChar();
    }
    return count;
  };
  const auto check = [&](const std::string& bytes, unsigned char c, std::uint64_t limit) {
    ReadStream& fast = open(bytes);
    ReadStream& slow = open(bytes);
    const std::string what = printable(bytes, 80) + ", counting " + std::to_string(c) + " up to " +
                             std::to_string(limit);
    ASSERT_EQ(fast.skipRun(c, limit), reference(slow, c, limit)) << what;
    ASSERT_EQ(rest(fast), rest(slow)) << what;
  };
  constexpr std::uint64_t kNoLimit = ~std::uint64_t{0};

  const std::string fixed[] = {
      "",
      "(((",
      "( ( (x",
      "  \t\r\n",
      "((\x1a((",
      "x((",
      "(((((((((((((((((((((((((((((((((((1",
      "( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( (2",
  };
  for (const std::string& bytes : fixed) {
    for (std::uint64_t limit : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{5},
                                std::uint64_t{16}, std::uint64_t{17}, kNoLimit}) {
      check(bytes, '(', limit);
    }
  }

  // Runs crossing the buffer's boundaries, with limits inside and beyond them.
  std::mt19937 random(2024);
  const std::string alphabet = "(((((( \t\r\n";
  for (int round = 0; round < 12; ++round) {
    std::string bytes(kStreamBuffer + 64 + 4096 * static_cast<std::size_t>(round % 4), ' ');
    for (char& ch : bytes) ch = alphabet[random() % alphabet.size()];
    if (round % 3 == 1) bytes[kStreamBuffer - 2 + static_cast<std::size_t>(round % 5)] = 'x';
    if (round % 3 == 2) bytes[kStreamBuffer + static_cast<std::size_t>(round % 3)] = '\x1a';
    const std::uint64_t limit =
        round % 2 == 0 ? kNoLimit : std::uint64_t{kStreamBuffer / 2 + random() % kStreamBuffer};
    check(bytes, '(', limit);
  }

  // Other characters, the blank itself and the end byte as the counted one.
  for (unsigned char c :
       {static_cast<unsigned char>('x'), static_cast<unsigned char>(' '), END_CHAR}) {
    check("x x  xx\tx(", c, kNoLimit);
    check("x x  xx\tx(", c, 3);
    check("  \x1a      xxxxxxxxxxxxxxxxxxxxxxx", c, kNoLimit);
    check(std::string(kStreamBuffer - 3, ' ') + "\x1a" + std::string(100, ' '), c, kNoLimit);
  }
}

TEST_F(ReadStreamTest, ReadingAtTheEnd) {
  ReadStream& empty = open("");
  ReadStream& oneChar = open("z");
  ReadStream& missing = openPath(dir_.file("missing"), StreamRole::Answer);
  EXPECT_FALSE(missing.opened());
  EXPECT_EQ(oneChar.nextChar(), 'z');
  for (ReadStream* s : {&empty, &oneChar, &missing}) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(s->curChar(), END_CHAR);
      EXPECT_EQ(s->nextChar(), END_CHAR);
      EXPECT_TRUE(s->eof());
      EXPECT_TRUE(s->seekEof());
      EXPECT_EQ(str(s->readString()), "");
    }
  }
}

TEST_F(ReadStreamTest, MissingFiles) {
  for (StreamRole role : {StreamRole::Input, StreamRole::Answer}) {
    const InProcessResult r = inProcess([&] {
      ReadStream& s = openPath(dir_.file("missing"), role);
      EXPECT_FALSE(s.opened());
      EXPECT_TRUE(s.eof());
    });
    EXPECT_FALSE(r.exited) << "role " << int(role);
    EXPECT_EQ(r.console, "");
  }
  const std::string missing = dir_.file("нет.txt");
  const InProcessResult r = inProcess([&] { openPath(missing, StreamRole::Output); });
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.console, "PE Неверный формат вывода Отсутствует файл " + missing + " \r\n");
}

TEST_F(ReadStreamTest, ReadErrorEndsTheRunPerRole) {
  for (StreamRole role : {StreamRole::Input, StreamRole::Output, StreamRole::Answer}) {
    const InProcessResult r = inProcess([&] { openPath(dir_.path(), role); });
    const std::string name = " (" + dir_.path() + ")";
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.exitCode, 5) << "role " << int(role);
    EXPECT_EQ(r.console, "ОШИБКА Ошибка чтения файла" + name + " \r\n") << "role " << int(role);
  }
}

TEST_F(ReadStreamTest, NameIsShownInCodePage866) {
  ReadStream& s = openPath(dir_.file("файл€.txt"), StreamRole::Input);
  EXPECT_EQ(str(s.name()), str(utf8ToCp866(dir_.file(""))) + str(cp866("файл")) + "?.txt");
}

}  // namespace
