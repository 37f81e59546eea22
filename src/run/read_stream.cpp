#include "run/read_stream.h"

#include <cstring>

#include "reals/decimal.h"
#include "text/cp866.h"
#include "text/language.h"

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
// blank of markBeforeData(), whose successor is the sentinel that makes the next
// advance read the file.  Padded so block reads never leave them.
alignas(64) const unsigned char ReadStream::kEnded[kPadding] = {END_CHAR};
alignas(64) const unsigned char ReadStream::kBlankThenFile[kPadding] = {' ', END_CHAR};

void ReadStream::open(const char* name, StreamRole role) {
  close();
  name_ = utf8ToCp866(name);
  start(file::openForReading(name), role);
}

void ReadStream::openStandardInput(StreamRole role) {
  close();
  name_ = "stdin";
  start(file::openStandardInput(), role);
}

void ReadStream::start(file::Opened file, StreamRole role) {
  role_ = role;
  exhausted_ = false;
  fileHandle_ = file.handle;
  if (opened()) {
    markBeforeData();
    nextChar();
    return;
  }
  if (role == StreamRole::Output) {
    if (file.missing) {
      quitWithFile(PresentationError, Text(cp866("Отсутствует файл ", "Missing file ")) + name_);
    }
    quit(Fail, Text(cp866("Невозможно открыть файл ", "Cannot open the file ")) + name_);
  }
  markEnded();
}

void ReadStream::close() {
  if (opened()) file::close(fileHandle_);
  fileHandle_ = file::kNoFile;
}

void ReadStream::markEnded() {
  cur_ = end_ = kEnded;
  exhausted_ = true;
}

void ReadStream::markBeforeData() {
  cur_ = kBlankThenFile;
  end_ = kBlankThenFile + 1;
}

void ReadStream::atEnd() const {
  if (!allowReadPastEnd)
    quitWithFile(Fail, cp866("Чтение после конца файла", "Reading past the end of the file"));
}

void ReadStream::refill() {
  if (!opened() || exhausted_) {
    markEnded();
    return;
  }
  const long n = file::readSome(fileHandle_, buffer_, kBufferSize);
  if (n < 0) {
    // Named in every role: the contestant's output that cannot be read is the
    // jury's fault too.
    quit(Fail, Text(cp866("Ошибка чтения файла", "Error reading the file")) + " (" + name_ + ")");
  }
  if (n == 0) {
    markEnded();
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
  for (;;) {
    const unsigned char* p = cur_;
    while (*p != END_CHAR && set.contains(*p)) ++p;
    cur_ = p;
    if (p != end_) return;
    refill();
    if (eof()) return;
  }
}

void ReadStream::skipBlanks() {
  for (;;) {
    cur_ = read_scan::skipBlanks(cur_);
    if (cur_ != end_) return;
    refill();
    if (eof()) return;
  }
}

std::uint64_t ReadStream::skipRun(unsigned char c, std::uint64_t limit) {
  std::uint64_t count = 0;
  for (;;) {
    const unsigned char* p = read_scan::skipRunFrom(cur_, c, count, limit);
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
      quitWithFile(PresentationError, cp866("Слишком длинная строка во входном файле",
                                            "Too long a line in the file"));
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

Extended ReadStream::readReal() {
  skipBlanks();
  if (eof()) {
    quitWithFile(PresentationError, cp866("Неожиданный конец файла, ожидалось вещественное число",
                                          "Unexpected end of file, a real number was expected"));
  }
  const Text word = readWord(CharSet{}, BLANKS);
  const Optional<Extended> value = textToReal(word.view());
  if (!value) {
    quitWithFile(PresentationError,
                 Text(cp866("Вместо \"", "A real number was expected instead of \"")) + word +
                     cp866("\" ожидалось вещественное число", "\""));
  }
  return *value;
}
