// Read streams: character-level access to the three files a run judges.
//
// A stream keeps one current character.  The data of a file end at its
// physical end or at its first byte 26 (END_CHAR), whichever comes first;
// nothing after a byte 26 is read.  At the end the current character is
// END_CHAR.  An input or answer file that cannot be opened reads as empty.
// Characters are raw bytes: CR and LF are ordinary characters.
//
// Every problem in a file's data ends the run through `quitWithFile`, whose
// verdict depends on the stream's role: problems in the contestant's output
// are the contestant's (the verdict asked for), problems in the input or
// answer file are failures of the checker's data, with the file's name added
// to the message.  A file that cannot be read (a read error; an output file
// that exists but cannot be opened) is a failure naming the file in every
// role: the contestant's output is then not at fault.
//
// The file is read through a large buffer; the scanning operations work on the
// buffer in place, so a stream reads at memory speed.  A stream object holds
// its buffer: it is large.  The three streams of a run are members of the
// run (run.h), which a stream ends through.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/file.h"
#include "platform/string_view.h"
#include "reals/extended.h"
#include "run/char_set.h"
#include "run/read_scan.h"
#include "run/verdict.h"
#include "text/language.h"
#include "text/text.h"

class RunContext;

// The UTF-8 byte order mark, which some editors put at the start of a file.
constexpr StringView kByteOrderMark = "\xEF\xBB\xBF";

// The three ways a file fails to be read, as every reader of files words
// them with the file's name (code page 866): "Отсутствует файл <name>" (it
// does not exist), "Невозможно открыть файл <name>" (it exists but cannot be
// opened) and "Ошибка чтения файла (<name>)" (a read failed).
Text missingFileMessage(const Text& name, Language language);
Text unopenableFileMessage(const Text& name, Language language);
Text readErrorMessage(const Text& name, Language language);

enum class StreamRole : std::uint8_t { Input = 0, Output = 1, Answer = 2 };

class ReadStream {
 public:
  static constexpr std::size_t kBufferSize = std::size_t{1} << 17;

  // An empty stream of `run`, as if its file could not be opened.  The
  // buffer gets no initial value, so a stream with static storage lies in
  // zero-filled memory instead of the executable's data.
  explicit ReadStream(RunContext& run) : run_(&run) {}
  // Closes the file if open: a stream owns its file.
  ~ReadStream() { close(); }
  ReadStream(const ReadStream&) = delete;
  ReadStream& operator=(const ReadStream&) = delete;

  // Opens `name` (used whole; it must outlive the stream) and reads the first
  // character.  A file that cannot be opened leaves the stream empty; for the
  // role Output that ends the run: with a presentation error
  // "Отсутствует файл " + name when the file does not exist, with a failure
  // "Невозможно открыть файл " + name when it exists but cannot be opened (the
  // jury's fault, not the contestant's).  Closes a file the stream still had
  // open.
  void open(const char* name, StreamRole role);

  // open(), on the standard input instead of a named file (a pipe or a file,
  // read in place as any other), named "stdin" in messages.  A standard input
  // the process was started without is a missing file.
  void openStandardInput(StreamRole role);

  // Closes the file if open.
  void close();

  bool opened() const { return fileHandle_ != file::kNoFile; }
  StreamRole role() const { return role_; }
  // The name as shown in messages: code page 866, at most 255 characters.
  const Text& name() const { return name_; }

  // The current character; END_CHAR at the end.
  unsigned char curChar() const { return *cur_; }

  // Returns the current character (as curChar) and advances; at the end the
  // stream stays at its end.  A read error ends the run with a failure, in
  // every role: "Ошибка чтения файла (" + name + ")".
  unsigned char nextChar() {
    const unsigned char r = curChar();
    if (r != END_CHAR && ++cur_ == end_) refill();
    return r;
  }

  bool eof() const { return *cur_ == END_CHAR; }

  // skipBlanks(), then eof().
  bool seekEof() {
    skipBlanks();
    return eof();
  }

  // Advances while the current character is in `set` and not the end.
  void skip(const CharSet& set);

  // skip(BLANKS), with the vector scans: the fast way over blanks.
  void skipBlanks();

  // Advances past the end of the current line: CR LF, a lone CR or a lone LF
  // (LF CR is two line ends).
  void nextLine();

  // Skips `before`, then collects characters up to the end or to one in
  // `after`, which stays current.  More than 255 characters end the run
  // ("Слишком длинная строка во входном файле").
  Text readWord(const CharSet& before, const CharSet& after);

  // The rest of the current line (leading blanks included), then nextLine().
  Text readString();

  // Skips blanks, then reads a word up to a blank or the end and converts it
  // with textToReal; the blank that ended it stays current.  Ends the run with
  // "Неожиданный конец файла, ожидалось вещественное число" at the end, or
  // "Вместо \"<word>\" ожидалось вещественное число" for a word that is not a
  // number, and after it ": в начале стоит метка порядка байтов UTF-8" when
  // the word starts with one (kByteOrderMark).
  Extended readReal();

  // Consumes characters while the current one is a blank or `c`, counting
  // each `c`, and stops before a `c` that would make the count exceed `limit`.
  // Returns the count.  The same as reading the run a character at a time.
  std::uint64_t skipRun(unsigned char c, std::uint64_t limit);

  // Ends the run with `message`: role Output, quit(verdict, message); roles
  // Input and Answer, quit(Fail, message + " (" + name + ")").
  [[noreturn]] void quitWithFile(Verdict verdict, const Text& message) const;

  // Makes the current character END_CHAR, with nothing more to read.
  void markEnded();

  // Makes the current character a blank whose successor is the next byte of
  // the file: the state just after opening, before the first read.
  void markBeforeData();

 private:
  // Room behind the sentinel for the scans.
  static constexpr std::size_t kPadding = read_scan::kReadBehind;

  // The rest of open() once the file's handle is known.
  void start(file::Opened file, StreamRole role);
  // Called when the current position reached the sentinel behind the
  // buffered data: reads more, or marks the physical end.
  void refill();

  RunContext* run_;
  Text name_;
  StreamRole role_ = StreamRole::Input;
  file::Handle fileHandle_ = file::kNoFile;
  bool exhausted_ = false;  // the file gave its physical end
  // cur_ points at the current character; end_ at the sentinel END_CHAR
  // behind the buffered data.
  const unsigned char* cur_ = kEnded;
  const unsigned char* end_ = kEnded;
  // The data, the sentinel, then room for the scans, which read whole blocks
  // past the sentinel: zeroed on every fill, so that they read set bytes.
  alignas(64) unsigned char buffer_[kBufferSize + kPadding];

  static const unsigned char kEnded[kPadding];
  static const unsigned char kBlankThenFile[kPadding];
};
