// Faults of the file system and hostile or broken files, through the real
// binary.  Whatever arrives, check ends with the verdict its rules give, on
// the console and in the result file alike, and never writes to standard
// output:
//   - the result file cannot be written (missing directory, a directory, a
//     full device, read-only): a failure naming it, on the console;
//   - files that cannot be read or are not regular files (a directory, no
//     permission, FIFOs), the same file twice, empty arguments;
//   - bytes that end, break or pad the data: NUL, byte 26 in every place it
//     matters, only CR, only blanks, a UTF-8 byte order mark, overlong words;
//   - files and nesting beyond 4 GiB (CHECK_BIG_FILE_TESTS=1 only).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/bytes.h"
#include "support/check_binary.h"
#include "support/reports.h"
#include "support/run_process.h"
#include "support/task_files.h"
#include "support/temp_dir.h"
#include "text/cp866.h"

namespace {

using namespace std::string_literals;

// Replaces every "{key}" of `text` with its value.
std::string substitute(std::string text,
                       const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [key, value] : values) {
    const std::string mark = "{" + key + "}";
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
      text.replace(at, mark.size(), value);
  }
  return text;
}

ProcessResult run(const std::vector<std::string>& args, const ProcessOptions& options = {}) {
  return runQuiet(CHECK_BINARY, args, options);
}

// What one case must give.  `console` is UTF-8 as shown, with {input},
// {output}, {answer}, {result} and {dir} standing for the paths.
struct Expected {
  int exitCode;
  std::string console;
  // The comment of the result file in code page 866, when the console cannot
  // show it whole (control bytes, or cut at 255 characters).  By default it
  // is taken from the console line.
  std::optional<std::string> resultComment = std::nullopt;
};

// Runs check on `args` on the console and with the result file `resultPath`
// named, and checks both reports (see ::expectVerdict).
void expectVerdict(const std::vector<std::string>& args, const std::string& resultPath,
                   const Expected& e, const std::vector<std::pair<std::string, std::string>>& paths,
                   const std::string& label) {
  SCOPED_TRACE(label);
  std::optional<std::string> resultComment;
  if (e.resultComment) resultComment = substitute(*e.resultComment, paths);
  ::expectVerdict(CHECK_BINARY, args, resultPath, e.exitCode, substitute(e.console, paths),
                  resultComment);
}

const std::string kGiven(kTypicalInput);
const std::string kOutput(kTypicalOutput);
const std::string kAnswer(kTypicalAnswer);
const std::string kOk = "ok  \r\n";

// --- Bytes that end, break or pad the data ----------------------------------

struct ByteCase {
  const char* name;
  std::string input, output, answer;
  Expected expected;
};

const std::string k255a(255, 'a');

const ByteCase kByteCases[] = {
    // Byte 26 ends the data wherever it stands; nothing after it is read.
    {"byte 26 inside the claimed number",
     kGiven,
     "2\x1a"
     "0\r\n(2+3)*4\r\n",
     kAnswer,
     {1, "WA Неверный ответ Все, конечно, хорошо, но вот выражение кончилось раньше времени \r\n"}},
    {"byte 26 between tokens",
     kGiven,
     "20\r\n(2+3)\x1a*4\r\n",
     kAnswer,
     {6,
      "PC Частично верный ответ Значение правильное. "
      "Ваше выражение уже кончилось, а исходное - нет! \r\n"}},
    {"byte 26 inside a number of the expression",
     "2 + 3 * 45\r\n",
     "225\r\n(2+3)*4\x1a"
     "5\r\n",
     "225",
     {6,
      "PC Частично верный ответ Значение правильное. "
      "Не то число 45 в выражении! Обманываете-с! \r\n"}},
    {"byte 26 after the expression hides what follows",
     kGiven,
     "20\r\n(2+3)*4\x1a junk",
     kAnswer,
     {0, kOk}},
    {"byte 26 as the output's first byte",
     kGiven,
     "\x1a"
     "20\r\n(2+3)*4\r\n",
     kAnswer,
     {2, "PE Неверный формат вывода Неожиданный конец файла, ожидалось вещественное число \r\n"}},
    {"byte 26 as the input's first byte",
     "\x1a" + kGiven,
     kOutput,
     kAnswer,
     {5, "ОШИБКА Внимательно проверьте входной файл! \r\n"}},
    {"byte 26 in the input's first line",
     "2 + 3\x1a * 4\r\n",
     kOutput,
     kAnswer,
     {6,
      "PC Частично верный ответ Значение правильное. "
      "Ваше выражение длиннее исходного! Бардак! \r\n"}},
    {"byte 26 as the answer's first byte",
     kGiven,
     kOutput,
     "\x1a"
     "20\r\n",
     {5, "ОШИБКА Неожиданный конец файла, ожидалось вещественное число ({answer}) \r\n"}},
    {"byte 26 inside the answer's number",
     kGiven,
     kOutput,
     "20\x1a"
     "5\r\n",
     {0, kOk}},

    // A control byte after a long run of blanks is still seen, wherever the
    // run's scan stands when it comes.
    {"byte 1 after 200 blanks",
     kGiven,
     "20\r\n(2+3)*4" + std::string(200, ' ') + "\x01" + std::string(300, ' '),
     kAnswer,
     {6, "PC Частично верный ответ Значение правильное. Нечто странное в выражении.... \r\n"}},
    {"byte 1 after 63 blanks and line breaks",
     kGiven,
     "20\r\n(2+3)*4" + std::string(21, ' ') + std::string(42, '\n') + "\x01\r\n",
     kAnswer,
     {6, "PC Частично верный ответ Значение правильное. Нечто странное в выражении.... \r\n"}},
    {"byte 1 after 130 blanks in parentheses",
     kGiven,
     "20\r\n((((2+3)" + std::string(130, ' ') + "\x01)))*4",
     kAnswer,
     {6, "PC Частично верный ответ Значение правильное. Нечто странное в выражении.... \r\n"}},

    // NUL is an ordinary byte: not a blank, not a digit, not the end.
    {"NUL after the expression",
     kGiven,
     "20\r\n(2+3)*4\r\n\0"s,
     kAnswer,
     {6, "PC Частично верный ответ Значение правильное. Нечто странное в выражении.... \r\n"}},
    {"NUL inside the claimed number",
     kGiven,
     "20\0\r\n(2+3)*4\r\n"s,
     kAnswer,
     {2, "PE Неверный формат вывода Вместо \"20 \" ожидалось вещественное число \r\n",
      CP("Вместо \"") + "20\0"s + CP("\" ожидалось вещественное число")}},
    {"NUL in the input's first line",
     "2 + 3\0 * 4\r\n"s,
     kOutput,
     kAnswer,
     {5, "ОШИБКА Внимательно проверьте входной файл! \r\n"}},
    {"NUL before the answer's number",
     kGiven,
     kOutput,
     "\0"
     "20\r\n"s,
     {5, "ОШИБКА Вместо \" 20\" ожидалось вещественное число ({answer}) \r\n"}},
    {"an output of NUL bytes only",
     kGiven,
     std::string(4096, '\0'),
     kAnswer,
     {2, "PE Неверный формат вывода Слишком длинная строка во входном файле \r\n"}},

    // Line ends and blanks.
    {"lone CR line ends", "2 + 3 * 4\r7\r", "20\r(2+3)*4\r", "20\r", {0, kOk}},
    {"an output of CR only",
     kGiven,
     "\r\r\r",
     kAnswer,
     {2, "PE Неверный формат вывода Неожиданный конец файла, ожидалось вещественное число \r\n"}},
    {"an input of CR only",
     "\r\r",
     kOutput,
     kAnswer,
     {5, "ОШИБКА Внимательно проверьте входной файл! \r\n"}},
    {"an output of blanks only",
     kGiven,
     " \t\r\n \t\r\n",
     kAnswer,
     {2, "PE Неверный формат вывода Неожиданный конец файла, ожидалось вещественное число \r\n"}},
    {"an answer of blanks only",
     kGiven,
     kOutput,
     " \t\r\n ",
     {5, "ОШИБКА Неожиданный конец файла, ожидалось вещественное число ({answer}) \r\n"}},
    {"an input of spaces only",
     "     \r\n",
     kOutput,
     kAnswer,
     {5, "ОШИБКА Внимательно проверьте входной файл! \r\n"}},
    {"an input line with a tab",
     "2\t+ 3 * 4\r\n",
     kOutput,
     kAnswer,
     {5, "ОШИБКА Внимательно проверьте входной файл! \r\n"}},
    {"blanks of every kind between all tokens",
     kGiven,
     "\t\r\n 20 \t\r\n ( 2\t+\r3\n)\r\n*\t4 \t\r\n",
     " \t20\t ",
     {0, kOk}},

    // A UTF-8 byte order mark is three bytes of code page 866: "я╗┐", and named
    // where it stands before a number.
    {"a byte order mark in the output",
     kGiven,
     "\xEF\xBB\xBF" + kOutput,
     kAnswer,
     {2, "PE Неверный формат вывода Вместо \"я╗┐20\" ожидалось вещественное число: в начале "
         "стоит метка порядка байтов UTF-8 \r\n"}},
    {"a byte order mark in the answer",
     kGiven,
     kOutput,
     "\xEF\xBB\xBF" + kAnswer,
     {5, "ОШИБКА Вместо \"я╗┐20\" ожидалось вещественное число: в начале стоит метка "
         "порядка байтов UTF-8 ({answer}) \r\n"}},
    {"a byte order mark in the input",
     "\xEF\xBB\xBF" + kGiven,
     kOutput,
     kAnswer,
     {5, "ОШИБКА Внимательно проверьте входной файл! \r\n"}},

    // Words of 255 and 256 characters.
    {"a 256-character word before any number",
     kGiven,
     std::string(256, 'a') + " 20\r\n(2+3)*4",
     kAnswer,
     {2, "PE Неверный формат вывода Слишком длинная строка во входном файле \r\n"}},
    {"a 256-digit claimed number",
     kGiven,
     std::string(256, '2') + "\r\n(2+3)*4",
     kAnswer,
     {2, "PE Неверный формат вывода Слишком длинная строка во входном файле \r\n"}},
    {"a 256-character word in the answer",
     kGiven,
     kOutput,
     std::string(256, '2'),
     {5, "ОШИБКА Слишком длинная строка во входном файле ({answer}) \r\n"}},
    {"a 256-character input line",
     std::string(256, '2') + "\r\n",
     kOutput,
     kAnswer,
     {5, "ОШИБКА Слишком длинная строка во входном файле ({input}) \r\n"}},
    // The comment keeps 255 characters; the console line keeps 255 as well,
    // so it loses the comment's last character, its blank and line break.
    {"a 255-character word before any number",
     kGiven,
     k255a + "\r\n(2+3)*4",
     kAnswer,
     {2, "PE Неверный формат вывода Вместо \"" + std::string(246, 'a'),
      CP("Вместо \"") + std::string(247, 'a')}},
};

TEST(FaultBytes, EveryCaseGetsItsVerdictOnConsoleAndInResultFile) {
  for (const ByteCase& c : kByteCases) {
    TaskFiles f;
    f.dir.write("input.txt", c.input);
    f.dir.write("output.txt", c.output);
    f.dir.write("answer.txt", c.answer);
    expectVerdict(f.args(), f.result, c.expected, f.paths(),
                  std::string(c.name) + "\n  input: " + printable(c.input) +
                      "\n  output: " + printable(c.output) + "\n  answer: " + printable(c.answer));
  }
}

// --- Arguments ---------------------------------------------------------------

TEST(FaultArguments, EmptyStringInEachPosition) {
  TaskFiles f;
  f.dir.write("input.txt", kGiven);
  f.dir.write("output.txt", kOutput);
  f.dir.write("answer.txt", kAnswer);
  struct Row {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::string console;
  };
  const Row rows[] = {
      {"input", {"", f.output, f.answer}, 5, "ОШИБКА Внимательно проверьте входной файл! \r\n"},
      {"output", {f.input, "", f.answer}, 2, "PE Неверный формат вывода Отсутствует файл  \r\n"},
      {"answer",
       {f.input, f.output, ""},
       5,
       "ОШИБКА Неожиданный конец файла, ожидалось вещественное число () \r\n"},
      {"result", {f.input, f.output, f.answer, ""}, 0, kOk},
      {"all four", {"", "", "", ""}, 2, "PE Неверный формат вывода Отсутствует файл  \r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("empty ") + row.name);
    const ProcessResult r = run(row.args);
    EXPECT_EQ(r.exitCode, row.exitCode);
    EXPECT_EQ(r.err, row.console);
  }
}

TEST(FaultArguments, InputAndAnswerAreTheSameFile) {
  TaskFiles f;
  f.dir.write("input.txt", "20\r\n");
  f.dir.write("output.txt", "20 20");
  expectVerdict({f.input, f.output, f.input}, f.result, {0, kOk}, f.paths(), "input = answer");

  // All three the same: "20 20" is the jury's 20 and the claimed 20, and as
  // the given expression two numbers without an operator between them.
  f.dir.write("output.txt", "20 20\r\n");
  expectVerdict({f.output, f.output, f.output}, f.result,
                {5, "ОШИБКА Внимательно проверьте входной файл! \r\n"}, f.paths(),
                "input = output = answer");
}

// --- The result file cannot be written ---------------------------------------

// The failure shown when the result file `name` cannot be written.
std::string cannotWrite(const std::string& name) {
  return "ОШИБКА Невозможно создать файл с результатом проверки " + name + " \r\n";
}

TEST(FaultResultFile, InMissingDirectory) {
  const TaskFiles f;
  const std::string name = f.dir.file("missing/result.txt");
  const ProcessResult r = run(f.argsWith(name));
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_EQ(r.err, cannotWrite(name));
  EXPECT_FALSE(fileExists(f.dir.file("missing")));
}

TEST(FaultResultFile, NamingDirectory) {
  const TaskFiles f;
  const ProcessResult r = run(f.argsWith(f.dir.path()));
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_EQ(r.err, cannotWrite(f.dir.path()));
}

TEST(FaultResultFile, OnFullDevice) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no writable /dev/full";
  const TaskFiles f;
  // A wrong answer: any verdict that would be written fails the same way.
  f.dir.write("output.txt", "14\r\n2+3*4\r\n");
  const ProcessResult r = run(f.argsWith("/dev/full"));
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_EQ(r.err, cannotWrite("/dev/full"));
}

TEST(FaultResultFile, LongerOldContentIsReplacedExactly) {
  const TaskFiles f;
  f.dir.write("result.txt", std::string(10000, 'x'));
  const ProcessResult r = run(f.argsWith(f.result));
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(readFile(f.result), resultFileBytes(0, "ok", ""));
}

// Under a file-size limit a write beyond it fails instead of ending the
// process (SIGXFSZ): the run ends as for any result file that cannot be
// written.  Standard error is a pipe, which the limit does not touch.
TEST(FaultResultFile, BeyondTheFileSizeLimit) {
  if (targetIsWindows()) {
    GTEST_SKIP() << "a POSIX resource limit: under wine it binds wine's own server and prefix "
                    "files too, and Windows has no such limit";
  }
  const TaskFiles f;
  for (const long limit : {0L, 20L}) {
    SCOPED_TRACE("file-size limit " + std::to_string(limit));
    ProcessOptions options;
    options.fileSizeLimit = limit;
    ::unlink(f.result.c_str());
    const ProcessResult r = run(f.argsWith(f.result), options);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_EQ(r.err, cannotWrite(f.result));
    EXPECT_EQ(readFile(f.result),
              resultFileBytes(0, "ok", "").substr(0, static_cast<std::size_t>(limit)));
    const ProcessResult console = run(f.args(), options);
    EXPECT_EQ(console.exitCode, 0);
    EXPECT_EQ(console.err, kOk);
  }
}

// Runs check as an unprivileged user when the tests run as root, since root
// ignores permissions; empty when that is not possible.
std::optional<ProcessResult> runUnprivileged(const TempDir& dir,
                                             const std::vector<std::string>& args) {
  if (::geteuid() != 0) return run(args);
  if (::access("/usr/bin/setpriv", X_OK) != 0) return std::nullopt;
  ::chmod(dir.path().c_str(), 0755);
  std::vector<std::string> wrapped = {"--reuid=65534", "--regid=65534", "--clear-groups", "--"};
  const std::vector<std::string> launcher = testLauncher();
  wrapped.insert(wrapped.end(), launcher.begin(), launcher.end());
  wrapped.push_back(CHECK_BINARY);
  ProcessOptions host;
  host.hostProgram = true;
  // The probe: the usage failure proves the binary runs as that user.
  if (runProcess("/usr/bin/setpriv", wrapped, host).exitCode != 5) return std::nullopt;
  wrapped.insert(wrapped.end(), args.begin(), args.end());
  ProcessResult r = runProcess("/usr/bin/setpriv", wrapped, host);
  EXPECT_EQ(r.out, "") << "standard output must stay empty";
  return r;
}

TEST(FaultResultFile, ReadOnly) {
  const TaskFiles f;
  const std::string old = "old content\r\n";
  f.dir.write("result.txt", old);
  ASSERT_EQ(::chmod(f.result.c_str(), 0444), 0);
  const std::optional<ProcessResult> r = runUnprivileged(f.dir, f.argsWith(f.result));
  if (!r) GTEST_SKIP() << "running as root, and check cannot be run as another user";
  EXPECT_EQ(r->exitCode, 5);
  EXPECT_EQ(r->err, cannotWrite(f.result));
  EXPECT_EQ(readFile(f.result), old) << "a file that cannot be opened keeps its content";
}

// --- The console's reader gone ----------------------------------------------

// A testing system that closes its end of standard error early: the failed
// write (SIGPIPE otherwise) is ignored and the exit code stays the verdict's.
TEST(FaultConsole, ReaderOfStandardErrorGone) {
  struct Row {
    const char* output;
    int exitCode;
  };
  const Row rows[] = {
      {"20\r\n(2+3)*4\r\n", 0}, {"14\r\n2+3*4\r\n", 1},     {"twenty\r\n", 2},
      {"20\r\n(2+3*4\r\n", 6},  {"20\r\n(2+3)*4 x\r\n", 6},
  };
  const TaskFiles f;
  ProcessOptions options;
  options.errReaderGone = true;
  for (const Row& row : rows) {
    SCOPED_TRACE(printable(row.output));
    f.dir.write("output.txt", row.output);
    const ProcessResult r = run(f.args(), options);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exitCode, row.exitCode);
  }
  // A failure, and the usage text.
  const ProcessResult fail = run({f.input, f.output, f.dir.file("no-answer.txt")}, options);
  EXPECT_EQ(fail.signal, 0);
  EXPECT_EQ(fail.exitCode, 5);
  const ProcessResult usage = run({}, options);
  EXPECT_EQ(usage.signal, 0);
  EXPECT_EQ(usage.exitCode, 5);
}

// --- Files that cannot be read -----------------------------------------------

TEST(FaultReading, DirectoryInEachRole) {
  const TaskFiles f;
  const std::string sub = f.dir.file("sub");
  ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
  expectVerdict({f.input, sub, f.answer}, f.result,
                {5, "ОШИБКА Ошибка чтения файла ({dir}/sub) \r\n"},
                f.paths(), "output is a directory");
  expectVerdict({sub, f.output, f.answer}, f.result,
                {5, "ОШИБКА Ошибка чтения файла ({dir}/sub) \r\n"}, f.paths(),
                "input is a directory");
  expectVerdict({f.input, f.output, sub}, f.result,
                {5, "ОШИБКА Ошибка чтения файла ({dir}/sub) \r\n"}, f.paths(),
                "answer is a directory");
}

// A name that leads through a file, as if it were a directory: the output is
// not missing (ENOTDIR is no "no such file"), so the checker cannot read it
// and that is the jury's fault.  Windows reports such a path as not found:
// there it is the missing file.  The input and the answer read as empty, as
// a missing one does.
TEST(FaultReading, PathThroughAFile) {
  const TaskFiles f;
  const std::string through = f.output + "/x.txt";
  const Expected output =
      targetIsWindows() ? Expected{2, "PE Неверный формат вывода Отсутствует файл " + through + " \r\n"}
                        : Expected{5, "ОШИБКА Невозможно открыть файл " + through + " \r\n"};
  expectVerdict({f.input, through, f.answer}, f.result, output, f.paths(), "output");
  expectVerdict({f.input, f.output, f.answer + "/x.txt"}, f.result,
                {5, "ОШИБКА Неожиданный конец файла, ожидалось вещественное число ({answer}/x.txt) \r\n"},
                f.paths(), "answer");
  // A missing output in a missing directory stays the missing file.
  const std::string missing = f.dir.file("no-dir/output.txt");
  expectVerdict({f.input, missing, f.answer}, f.result,
                {2, "PE Неверный формат вывода Отсутствует файл " + missing + " \r\n"}, f.paths(),
                "missing directory");
}

TEST(FaultReading, UnreadableFiles) {
  if (targetIsWindows()) {
    GTEST_SKIP() << "file permissions are POSIX ones: under wine check would have to run as "
                    "another user, with wine's prefix";
  }
  const TaskFiles f;
  // Unreadable output: it is there, so it is not missing; that the checker
  // cannot read it is the jury's fault.
  ASSERT_EQ(::chmod(f.output.c_str(), 0), 0);
  const std::optional<ProcessResult> output = runUnprivileged(f.dir, f.args());
  if (!output) GTEST_SKIP() << "running as root, and check cannot be run as another user";
  EXPECT_EQ(output->exitCode, 5);
  EXPECT_EQ(output->err, "ОШИБКА Невозможно открыть файл " + f.output + " \r\n");
  ASSERT_EQ(::chmod(f.output.c_str(), 0644), 0);

  // Unreadable answer: empty, so no jury's maximum.
  ASSERT_EQ(::chmod(f.answer.c_str(), 0), 0);
  const std::optional<ProcessResult> answer = runUnprivileged(f.dir, f.args());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->exitCode, 5);
  EXPECT_EQ(answer->err,
            "ОШИБКА Неожиданный конец файла, ожидалось вещественное число (" + f.answer + ") \r\n");
  ASSERT_EQ(::chmod(f.answer.c_str(), 0644), 0);

  // Unreadable input: an empty given expression.
  ASSERT_EQ(::chmod(f.input.c_str(), 0), 0);
  const std::optional<ProcessResult> input = runUnprivileged(f.dir, f.args());
  ASSERT_TRUE(input);
  EXPECT_EQ(input->exitCode, 5);
  EXPECT_EQ(input->err, "ОШИБКА Внимательно проверьте входной файл! \r\n");
}

// --- FIFOs ---------------------------------------------------------------------

// Runs `body` in a process of its own, forked from this one, and waits for it
// when destroyed.  The feeders of a test are processes, not threads: the
// checker is then started from a process without threads, which an emulator
// (qemu's user mode) cannot leave blocked on a lock that a thread held at the
// fork.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<void()>& body) : pid_(::fork()) {
    if (pid_ == 0) {
      body();
      ::_exit(0);
    }
    if (pid_ < 0) ADD_FAILURE() << "fork";
  }
  ~ChildProcess() {
    int status = 0;
    while (pid_ > 0 && ::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

 private:
  pid_t pid_;
};

// Writes `data` into the FIFO `path` from a process of its own, in pieces of
// `piece` bytes with a pause between them, so that the reader gets short
// reads.  Gives up when no reader comes within 20 s or the reader goes away.
class FifoWriter {
 public:
  FifoWriter(std::string path, std::string data, std::size_t piece = 0,
             std::chrono::microseconds pause = std::chrono::microseconds(0))
      : process_([&path, &data, piece, pause] {
          int fd = -1;
          for (int i = 0; i < 20000 && fd < 0; ++i) {
            fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
          if (fd < 0) return;
          ::fcntl(fd, F_SETFL, 0);
          std::string_view rest = data;
          while (!rest.empty()) {
            const std::size_t n = piece == 0 ? rest.size() : std::min(piece, rest.size());
            const ssize_t written = ::write(fd, rest.data(), n);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) break;
            rest.remove_prefix(static_cast<std::size_t>(written));
            if (pause.count() > 0) std::this_thread::sleep_for(pause);
          }
          ::close(fd);
        }) {}

 private:
  ChildProcess process_;
};

std::string makeFifo(const TempDir& dir, const char* name) {
  const std::string path = dir.file(name);
  if (::mkfifo(path.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo " << path;
  return path;
}

TEST(FaultReading, FifosWithData) {
  if (targetIsWindows()) GTEST_SKIP() << "FIFOs are POSIX files; Windows has none";
  ::signal(SIGPIPE, SIG_IGN);  // a writer whose reader is gone gets EPIPE instead
  TempDir dir;
  const std::string input = makeFifo(dir, "input");
  const std::string output = makeFifo(dir, "output");
  const std::string answer = makeFifo(dir, "answer");
  const std::string result = dir.file("result.txt");
  {
    const FifoWriter in(input, kGiven);
    const FifoWriter out(output, kOutput);
    const FifoWriter ans(answer, kAnswer);
    const ProcessResult r = run({input, output, answer, result});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
  }
  EXPECT_EQ(readFile(result), resultFileBytes(0, "ok", ""));

  // The output arrives a byte at a time: every read is short.
  {
    const FifoWriter in(input, kGiven);
    const FifoWriter out(output, "20\r\n ( 2 + 3 ) * 4 \r\n", 1, std::chrono::microseconds(2000));
    const FifoWriter ans(answer, kAnswer);
    const ProcessResult r = run({input, output, answer});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, kOk);
  }
  // A stray byte after the expression, behind more blanks than a pipe holds.
  {
    const FifoWriter in(input, kGiven);
    const FifoWriter out(output, kOutput + std::string(300000, ' ') + "x", 65536);
    const FifoWriter ans(answer, kAnswer);
    const ProcessResult r = run({input, output, answer});
    EXPECT_EQ(r.exitCode, 6);
    EXPECT_EQ(r.err,
              "PC Частично верный ответ Значение правильное. Нечто странное в выражении.... \r\n");
  }
}

// --- Beyond 4 GiB --------------------------------------------------------------

constexpr std::uint64_t k4GiB = std::uint64_t{1} << 32;

bool bigFileTestsEnabled() {
  const char* flag = std::getenv("CHECK_BIG_FILE_TESTS");
  return flag != nullptr && std::string_view(flag) == "1";
}

// Appends `count` copies of `c` to the open file `fd`.
bool appendRun(int fd, char c, std::uint64_t count) {
  const std::string block(std::size_t{1} << 20, c);
  while (count > 0) {
    const std::size_t n = count < block.size() ? static_cast<std::size_t>(count) : block.size();
    const ssize_t written = ::write(fd, block.data(), n);
    if (written <= 0) return false;
    count -= static_cast<std::uint64_t>(written);
  }
  return true;
}

// An output beyond 4 GiB, sparse (no disk needed) and so zeros after its
// first bytes: it opens and is judged on every build, 32-bit ones included,
// whose file offsets must be 64-bit for it to open at all.
TEST(FaultBigFiles, SparseOutputBeyond4GiBIsJudged) {
  const TaskFiles f;
  if (::truncate(f.output.c_str(), static_cast<off_t>(k4GiB + 16)) != 0) {
    GTEST_SKIP() << "the file system holds no file beyond 4 GiB";
  }
  expectVerdict(f.args(), f.result,
                {6, "PC Частично верный ответ Значение правильное. Нечто странное в выражении.... \r\n"},
                f.paths(), "sparse output");
}

// The expression stands after more than 4 GiB of blanks, and a stray byte
// after it: every count and offset of the reader must be 64-bit.
TEST(FaultBigFiles, ExpressionBeyond4GiB) {
  if (!bigFileTestsEnabled()) GTEST_SKIP() << "set CHECK_BIG_FILE_TESTS=1 (needs 4 GiB of disk)";
  const TaskFiles f;
  const int fd = ::open(f.output.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  const std::string head = "20";
  const std::string tail = "(2+3)*4\r\n\r\n";
  ASSERT_EQ(::write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
  ASSERT_TRUE(appendRun(fd, ' ', k4GiB + 1));
  ASSERT_EQ(::write(fd, tail.data(), tail.size()), static_cast<ssize_t>(tail.size()));
  const off_t tailEnd = ::lseek(fd, 0, SEEK_CUR);
  ASSERT_GT(tailEnd, static_cast<off_t>(k4GiB));
  ASSERT_EQ(::write(fd, "x", 1), 1);
  ::close(fd);

  const ProcessResult extra = run(f.args());
  EXPECT_EQ(extra.exitCode, 6);
  EXPECT_EQ(extra.err,
            "PC Частично верный ответ Значение правильное. Нечто странное в выражении.... \r\n");

  // Without the stray byte only blanks follow the expression.
  ASSERT_EQ(::truncate(f.output.c_str(), tailEnd), 0);
  const ProcessResult ok = run(f.args());
  EXPECT_EQ(ok.exitCode, 0);
  EXPECT_EQ(ok.err, kOk);
}

// More than 2^32 nested parentheses, through a FIFO (no disk needed): the
// nesting counts must not wrap at 32 bits.
TEST(FaultBigFiles, NestingDeeperThan2To32) {
  if (!bigFileTestsEnabled()) GTEST_SKIP() << "set CHECK_BIG_FILE_TESTS=1";
  ::signal(SIGPIPE, SIG_IGN);
  TempDir dir;
  dir.write("input.txt", "2\r\n");
  dir.write("answer.txt", "2\r\n");
  const std::string output = makeFifo(dir, "output");
  constexpr std::uint64_t depth = k4GiB + 1;
  const auto writeNested = [&](std::uint64_t closing) {
    return [&output, closing] {
      const int fd = ::open(output.c_str(), O_WRONLY | O_CLOEXEC);
      if (fd < 0) return;
      const bool ok = ::write(fd, "2\n", 2) == 2 && appendRun(fd, '(', depth) &&
                      ::write(fd, "2", 1) == 1 && appendRun(fd, ')', closing);
      (void)ok;  // a reader that stops early is the test's failure, seen there
      ::close(fd);
    };
  };
  const std::vector<std::string> args = {dir.file("input.txt"), output, dir.file("answer.txt")};
  {
    std::optional<ChildProcess> writer(std::in_place, writeNested(depth));
    const ProcessResult r = run(args);
    writer.reset();
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, kOk);
  }
  {
    std::optional<ChildProcess> writer(std::in_place, writeNested(depth + 1));
    const ProcessResult r = run(args);
    writer.reset();
    EXPECT_EQ(r.exitCode, 6);
    EXPECT_EQ(r.err,
              "PC Частично верный ответ Значение правильное. "
              "Странное у вас выражение. Уже все посчитано, но еще не кончилось! \r\n");
  }
}

}  // namespace
