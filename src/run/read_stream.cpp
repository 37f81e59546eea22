/*
 * Presents a file as a sequence of bytes with one current character, loading it block by block.
 * cur_ moves towards end_, where a sentinel END_CHAR lies; on reaching it, refill() loads the next
 * block or, at the physical end, parks both pointers on kEnded. A byte 26 in the data stops the
 * same scans but lies before end_, so no refill follows and the data end there. The word and
 * number readers build on these scans.
 */
#include "run/read_stream.h"

#include <cstring>

#include "platform/optional.h"
#include "reals/decimal.h"
#include "run/run_context.h"
#include "text/cp866.h"
#include "text/language.h"

// Where cur_ points when the stream is at its end without a buffer, and the
// blank of markBeforeData(), whose successor is the sentinel that makes the next
// advance read the file.  Padded so block reads never leave them.
alignas(64) const unsigned char ReadStream::kEnded[kPadding] = {END_CHAR};
alignas(64) const unsigned char ReadStream::kBlankThenFile[kPadding] = {' ', END_CHAR};

Text missingFileMessage(const Text& name, Language language) {
  return Text(cp866("Отсутствует файл ", "Missing file ").in(language)) + name;
}

Text unopenableFileMessage(const Text& name, Language language) {
  return Text(cp866("Невозможно открыть файл ", "Cannot open the file ").in(language)) + name;
}

Text readErrorMessage(const Text& name, Language language) {
  return Text(cp866("Ошибка чтения файла", "Error reading the file").in(language)) + " (" + name +
         ")";
}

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
    // Advancing over the blank lands on end_, so nextChar() calls refill() and the file's first
    // byte becomes current, or the end if the file is empty.
    markBeforeData();
    nextChar();
    return;
  }
  if (role == StreamRole::Output) {
    if (file.missing) {
      quitWithFile(PresentationError, missingFileMessage(name_, run_->settings.language));
    }
    run_->quit(Fail, unopenableFileMessage(name_, run_->settings.language));
  }
  markEnded();
}

// Leaves cur_ and end_ alone, so bytes already buffered stay readable; the next refill() finds no
// open file and marks the end.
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

void ReadStream::refill() {
  // After a read has returned 0 the file is not read again, which on a terminal could wait for
  // more input.
  if (!opened() || exhausted_) {
    markEnded();
    return;
  }
  const long n = file::readSome(fileHandle_, buffer_, kBufferSize);
  if (n < 0) {
    // Named in every role: the contestant's output that cannot be read is the
    // jury's fault too.
    run_->quit(Fail, readErrorMessage(name_, run_->settings.language));
  }
  if (n == 0) {
    markEnded();
    return;
  }
  // With n = 3 the data fill 0 to 2, the sentinel is at 3 and the zeros end at kPadding + 2; with
  // n = kBufferSize they end at the array's last byte.
  buffer_[n] = END_CHAR;
  std::memset(buffer_ + n + 1, 0, kPadding - 1);
  cur_ = buffer_;
  end_ = buffer_ + n;
}

void ReadStream::quitWithFile(Verdict verdict, const Text& message) const {
  if (role_ == StreamRole::Output) run_->quit(verdict, message);
  run_->quit(Fail, message + " (" + name_ + ")");
}

void ReadStream::skip(const CharSet& set) {
  for (;;) {
    // END_CHAR is tested before the set, so a set holding byte 26 cannot carry p past the
    // sentinel.
    const unsigned char* p = cur_;
    while (*p != END_CHAR && set.contains(*p)) ++p;
    cur_ = p;
    if (p != end_) return;
    refill();
    // At the physical end cur_ equals end_ again, so without this test the loop would never
    // finish.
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
    // count carries over from block to block, so limit bounds the whole run, not each buffer.
    const unsigned char* p = read_scan::skipRunFrom(cur_, c, count, limit);
    cur_ = p;
    if (p != end_) return count;
    refill();
    if (eof()) return count;
  }
}

void ReadStream::nextLine() {
  while (!eof() && !LINE_ENDS.contains(*cur_)) nextChar();
  // Taking CR before LF makes CR LF one line end, even when split between two buffers, while
  // "\n\rd" leaves "\rd".
  if (!eof() && *cur_ == '\r') nextChar();
  if (!eof() && *cur_ == '\n') nextChar();
}

Text ReadStream::readWord(const CharSet& before, const CharSet& after) {
  skip(before);
  Text text;
  std::size_t count = 0;
  while (!eof() && !after.contains(*cur_)) {
    // Counted before appending: 255 characters fit, and the 256th ends the run before it is
    // stored.
    if (++count > Text::kCapacity) {
      quitWithFile(PresentationError, run_->say(cp866("Слишком длинная строка во входном файле",
                                                      "Too long a line in the file")));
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
    quitWithFile(PresentationError,
                 run_->say(cp866("Неожиданный конец файла, ожидалось вещественное число",
                                 "Unexpected end of file, a real number was expected")));
  }
  const Text word = readWord(CharSet{}, BLANKS);
  const auto value = textToReal(word);
  if (!value) {
    // A byte order mark is not among BLANKS, so it stays attached to the first word and can spoil
    // a number that looks correct in an editor.
    quitWithFile(PresentationError,
                 run_->say(cp866("Вместо \"", "A real number was expected instead of \"")) + word +
                     cp866("\" ожидалось вещественное число", "\"").in(run_->settings.language) +
                     (StringView(word.data(), word.size()).startsWith(kByteOrderMark)
                          ? run_->say(cp866(": в начале стоит метка порядка байтов UTF-8",
                                            ": it starts with the UTF-8 byte order mark"))
                          : Text()));
  }
  return *value;
}
