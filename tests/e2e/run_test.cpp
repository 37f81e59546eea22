// The run layer through the real binaries: every verdict code of quit (through
// the test-only quit_probe), the result file, the read streams per role and
// the command line.  Each run is checked whole: exit code, console bytes,
// result file bytes, and an empty standard output.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/bytes.h"
#include "support/check_binary.h"
#include "support/reports.h"
#include "support/run_process.h"
#include "support/task_files.h"
#include "support/temp_dir.h"
#include "text/cp866.h"

namespace {

ProcessOptions forcedColour() {
  ProcessOptions options;
  options.env = {{"CLICOLOR_FORCE", "1"}};
  return options;
}

ProcessOptions startedAs(std::string argv0) {
  ProcessOptions options;
  options.argv0 = std::move(argv0);
  return options;
}

// --- Every verdict code of quit ---------------------------------------------

struct VerdictCase {
  int code;
  std::string left;         // what is left in the output file
  std::string description;  // UTF-8, as on the console
  int colour;               // ANSI foreground of the description
  int exitCode;             // without a result file
  std::string comment;      // the final comment, UTF-8
};

// quit(code, "комментарий") for every kind of code; `left` matters only for 0.
const VerdictCase kVerdicts[] = {
    {0, "", "ok", 92, 0, "комментарий"},
    {0, " \t\r\n \n\r", "ok", 92, 0, "комментарий"},
    {0, "  \x1Amore", "ok", 92, 0, "комментарий"},  // nothing after a byte 26 counts
    {0, " \r\n x", "PE Неверный формат вывода", 96, 2, "Лишняя информация в выходном файле"},
    {0, std::string(1, '\0'), "PE Неверный формат вывода", 96, 2,
     "Лишняя информация в выходном файле"},
    {1, "", "WA Неверный ответ", 91, 1, "комментарий"},
    {1, "junk", "WA Неверный ответ", 91, 1, "комментарий"},
    {2, "", "PE Неверный формат вывода", 91, 2, "комментарий"},
    {6, "", "PC Частично верный ответ", 93, 6, "комментарий"},
    {7, "", "PC1 Частично верный ответ", 93, 7, "комментарий"},
    {9, "", "PC3 Частично верный ответ", 93, 9, "комментарий"},
    {16, "", "PC10 Частично верный ответ", 93, 16, "комментарий"},
    {127, "", "PC121 Частично верный ответ", 93, 127, "комментарий"},
    {-128, "", "PC-134 Частично верный ответ", 93, 128, "комментарий"},
    {-1, "", "PC-7 Частично верный ответ", 93, 255, "комментарий"},
    {-6, "", "PC-12 Частично верный ответ", 93, 250, "комментарий"},
};

// Failures: always on the console, exit code 5.
const VerdictCase kFailures[] = {
    {3, "", "ОШИБКА", 91, 5, "Неверный код результата проверки"},
    {4, "", "ОШИБКА", 91, 5, "Неверный код результата проверки"},
    {5, "", "ОШИБКА", 91, 5, "комментарий"},
    {5, "junk", "ОШИБКА", 91, 5, "комментарий"},
};

std::vector<std::string> probeArgs(const VerdictCase& c, const TaskFiles& t) {
  return {std::to_string(c.code), "комментарий", t.input, t.output, t.answer};
}

std::string where(const VerdictCase& c) {
  return "quit(" + std::to_string(c.code) + ") with \"" + printable(c.left) + "\" left";
}

TEST(Verdicts, EveryCodeOnTheConsoleWithColourOffAndOn) {
  std::vector<VerdictCase> all(std::begin(kVerdicts), std::end(kVerdicts));
  all.insert(all.end(), std::begin(kFailures), std::end(kFailures));
  for (const VerdictCase& c : all) {
    TaskFiles t;
    t.dir.write("output.txt", c.left);
    const ProcessResult plain = runQuiet(QUIT_PROBE_BINARY, probeArgs(c, t));
    EXPECT_EQ(plain.exitCode, c.exitCode) << where(c);
    EXPECT_EQ(printable(plain.err), printable(c.description + " " + c.comment + " \r\n"))
        << where(c);

    const ProcessResult coloured = runQuiet(QUIT_PROBE_BINARY, probeArgs(c, t), forcedColour());
    EXPECT_EQ(coloured.exitCode, c.exitCode) << where(c);
    EXPECT_EQ(printable(coloured.err),
              printable(kEsc + std::to_string(c.colour) + "m" + c.description + kEsc + "39m " +
                        c.comment + " \r\n"))
        << where(c);
  }
}

TEST(Verdicts, EveryCodeInTheResultFile) {
  for (const VerdictCase& c : kVerdicts) {
    TaskFiles t;
    t.dir.write("output.txt", c.left);
    std::vector<std::string> args = probeArgs(c, t);
    args.push_back(t.result);
    const ProcessResult r = runQuiet(QUIT_PROBE_BINARY, args, forcedColour());
    EXPECT_EQ(r.exitCode, 0) << where(c);
    EXPECT_EQ(r.err, "") << where(c);
    // The file's number is the final code: signed, and 2 for an "ok" turned
    // into a presentation error.
    const int number = c.code == 0 ? c.exitCode : c.code;
    EXPECT_EQ(
        printable(readFile(t.result)),
        printable(resultFileBytes(number, utf8ToCp866(c.description), utf8ToCp866(c.comment))))
        << where(c);
  }
}

TEST(Verdicts, FailureNeverReachesTheResultFile) {
  for (const VerdictCase& c : kFailures) {
    TaskFiles t;
    std::vector<std::string> args = probeArgs(c, t);
    args.push_back(t.result);
    const ProcessResult r = runQuiet(QUIT_PROBE_BINARY, args);
    EXPECT_EQ(r.exitCode, 5) << where(c);
    EXPECT_EQ(r.err, "ОШИБКА " + c.comment + " \r\n") << where(c);
    EXPECT_FALSE(fileExists(t.result)) << where(c);

    // A result file left from an earlier run is not touched either.
    t.dir.write("result.txt", "earlier");
    EXPECT_EQ(runQuiet(QUIT_PROBE_BINARY, args).exitCode, 5) << where(c);
    EXPECT_EQ(readFile(t.result), "earlier") << where(c);
  }
  // The same for a failure of the checker itself: an answer file without a
  // number.
  TaskFiles t;
  t.dir.write("answer.txt", "");
  const ProcessResult r = runQuiet(CHECK_BINARY, t.argsWithResult());
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_EQ(r.err,
            "ОШИБКА Неожиданный конец файла, ожидалось вещественное число (" + t.answer + ") \r\n");
  EXPECT_FALSE(fileExists(t.result));
}

// --- The result file ----------------------------------------------------------

TEST(ResultFile, AcceptedRunWritesThreeLinesAndNothingElse) {
  TaskFiles t;
  const ProcessResult r = runQuiet(CHECK_BINARY, t.argsWithResult());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(readFile(t.result), CP(".Result Number = 0\r\n.Result Description = ok\r\n"
                                   ".Check Comments = \r\n"));

  // A longer file from an earlier run is replaced whole, not overwritten in
  // part.
  t.dir.write("result.txt", std::string(5000, 'z'));
  EXPECT_EQ(runQuiet(CHECK_BINARY, t.argsWithResult()).exitCode, 0);
  EXPECT_EQ(readFile(t.result), CP(".Result Number = 0\r\n.Result Description = ok\r\n"
                                   ".Check Comments = \r\n"));
}

// The console line " " + comment + " " + CR LF is one text of at most 255
// characters, so its end is lost for long comments; the result file holds the
// whole comment.  Lengths count code page 866 characters, not UTF-8 bytes.
TEST(ResultFile, HoldsTheWholeCommentTheConsoleCuts) {
  // A comment of `n` characters, mostly Cyrillic (two bytes each in UTF-8).
  const auto commentOf = [](std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += i % 10 == 9 ? "9" : "ж";
    return text;
  };
  struct Case {
    std::size_t length;  // of the comment
    std::size_t shown;   // characters of it left on the console
    std::string end;     // what is left of the console line's end
  };
  const Case cases[] = {
      {251, 251, " \r\n"}, {252, 252, " \r"}, {253, 253, " "}, {254, 254, ""}, {255, 254, ""},
  };
  for (const Case& c : cases) {
    const std::string comment = commentOf(c.length);
    TaskFiles t;
    const std::vector<std::string> args = {"1", comment, t.input, t.output, t.answer};
    const ProcessResult shown = runQuiet(QUIT_PROBE_BINARY, args);
    EXPECT_EQ(shown.exitCode, 1) << c.length;
    EXPECT_EQ(printable(shown.err), printable("WA Неверный ответ " + commentOf(c.shown) + c.end))
        << "comment of " << c.length;

    std::vector<std::string> filed = args;
    filed.push_back(t.result);
    EXPECT_EQ(runQuiet(QUIT_PROBE_BINARY, filed).exitCode, 0) << c.length;
    EXPECT_EQ(readFile(t.result), resultFileBytes(1, CP("WA Неверный ответ"), utf8ToCp866(comment)))
        << "comment of " << c.length;
  }
}

TEST(ResultFile, ThatCannotBeCreatedIsAFailureOnTheConsole) {
  TaskFiles t;
  ASSERT_EQ(::mkdir(t.dir.file("сводка").c_str(), 0700), 0);
  struct Case {
    std::string name;
    std::string shown;
  };
  const Case cases[] = {
      {t.dir.file("missing/result.txt"), t.dir.file("missing/result.txt")},
      {t.dir.path(), t.dir.path()},                          // a directory
      {t.dir.file("сводка"), t.dir.file("сводка")},          // a directory, named in Cyrillic
      {t.dir.file("нет€/r.txt"), t.dir.file("нет?/r.txt")},  // shown in code page 866
      {"/dev/full", "/dev/full"},                            // creating works, writing fails
  };
  for (const Case& c : cases) {
    const std::string expected =
        "ОШИБКА Невозможно создать файл с результатом проверки " + c.shown + " \r\n";
    // An accepted run of the checker, and a wrong answer through the probe.
    const ProcessResult accepted = runQuiet(CHECK_BINARY, {t.input, t.output, t.answer, c.name});
    EXPECT_EQ(accepted.exitCode, 5) << c.name;
    EXPECT_EQ(accepted.err, expected) << c.name;
    const ProcessResult wrong = runQuiet(
        QUIT_PROBE_BINARY, {"1", "x", t.input, t.output, t.answer, c.name}, forcedColour());
    EXPECT_EQ(wrong.exitCode, 5) << c.name;
    EXPECT_EQ(wrong.err, kEsc + "91mОШИБКА" + kEsc +
                             "39m Невозможно создать файл с результатом "
                             "проверки " +
                             c.shown + " \r\n")
        << c.name;
  }
  EXPECT_FALSE(fileExists(t.dir.file("missing")));
}

// File names are used whole however long they are; only a message quoting
// one keeps the first 255 characters of its text.
TEST(ResultFile, LongNamesAreUsedWhole) {
  TaskFiles t;
  std::string deep = t.dir.path();
  for (int i = 0; i < 3; ++i) {
    deep += "/" + std::string(100, static_cast<char>('a' + i));
    ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
  }
  const std::string output = deep + "/output.txt";
  const std::string result = deep + "/result.txt";
  ASSERT_GT(result.size(), 300u);
  t.dir.write(output.substr(t.dir.path().size() + 1), "20\n(2+3)*4\n");

  const ProcessResult r = runQuiet(CHECK_BINARY, {t.input, output, t.answer, result});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(readFile(result), resultFileBytes(0, "ok", ""));

  // A long missing output file: the comment is cut to 255 characters, and
  // the console line " " + comment to 255 as well, so it ends inside the name.
  const std::string missing = deep + "/none.txt";
  const std::string comment = (CP("Отсутствует файл ") + missing).substr(0, 255);
  ASSERT_EQ(comment.size(), 255u);
  EXPECT_EQ(runQuiet(CHECK_BINARY, {t.input, missing, t.answer, result}).exitCode, 0);
  EXPECT_EQ(printable(readFile(result)),
            printable(resultFileBytes(2, CP("PE Неверный формат вывода"), comment)));
  const ProcessResult shown = runQuiet(CHECK_BINARY, {t.input, missing, t.answer});
  EXPECT_EQ(shown.exitCode, 2);
  const std::size_t prefix = std::string_view(cp866("Отсутствует файл ")).size();
  EXPECT_EQ(shown.err,
            "PE Неверный формат вывода Отсутствует файл " + missing.substr(0, 254 - prefix));
}

// --- Read streams per role ------------------------------------------------------

TEST(ReadStreams, EmptyAndMissingFilesPerRole) {
  struct Case {
    const char* role;
    int exitCode;
    std::string console;  // with the file's name for "%"
  };
  const Case cases[] = {
      // An empty given expression: the jury's failure.
      {"input", 5, "ОШИБКА Внимательно проверьте входной файл! \r\n"},
      {"output", 2,
       "PE Неверный формат вывода Неожиданный конец файла, ожидалось вещественное число \r\n"},
      {"answer", 5, "ОШИБКА Неожиданный конец файла, ожидалось вещественное число (%) \r\n"},
  };
  for (const Case& c : cases) {
    for (const bool missing : {false, true}) {
      TaskFiles t;
      const std::string name = std::string(c.role) + ".txt";
      const std::string path = t.dir.file(name);
      if (missing) {
        ASSERT_EQ(::unlink(path.c_str()), 0);
      } else {
        t.dir.write(name, "");
      }
      const ProcessResult r = runQuiet(CHECK_BINARY, t.args());
      std::string expected = c.console;
      if (const auto at = expected.find('%'); at != std::string::npos)
        expected.replace(at, 1, path);
      if (missing && std::string_view(c.role) == "output") {
        expected = "PE Неверный формат вывода Отсутствует файл " + path + " \r\n";
      }
      const std::string what = std::string(missing ? "missing " : "empty ") + c.role + " file";
      EXPECT_EQ(r.exitCode, c.exitCode) << what;
      EXPECT_EQ(r.err, expected) << what;
    }
  }
}

TEST(ReadStreams, DirectoryGivesAReadErrorPerRole) {
  const char* const roles[] = {"input", "output", "answer"};
  for (int role = 0; role < 3; ++role) {
    for (const bool withResult : {false, true}) {
      TaskFiles t;
      const std::string folder = t.dir.file("folder");
      ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
      std::vector<std::string> args = withResult ? t.argsWithResult() : t.args();
      args[static_cast<std::size_t>(role)] = folder;
      const ProcessResult r = runQuiet(CHECK_BINARY, args);
      const std::string named = " (" + folder + ")";
      EXPECT_EQ(r.exitCode, 5) << roles[role];
      EXPECT_EQ(r.err, "ОШИБКА Ошибка чтения файла" + named + " \r\n") << roles[role];
      EXPECT_FALSE(fileExists(t.result)) << roles[role];
    }
  }
  // "Чтение после конца файла" cannot be reached from the command line: the
  // checker allows reading at the end before it reads, and opening a file
  // never reads past its end.  The unit tests of the stream show it per role.
}

TEST(ReadStreams, TooLongLinesAndWordsPerRole) {
  const std::string tooLong(256, '7');
  struct Case {
    const char* file;
    std::string bytes;
    int exitCode;
    std::string console;  // "%" stands for the file's name
  };
  const Case cases[] = {
      {"input.txt", tooLong + "\r\n", 5, "ОШИБКА Слишком длинная строка во входном файле (%) \r\n"},
      {"input.txt", std::string(200, ' ') + std::string(56, '2') + "\n", 5,
       "ОШИБКА Слишком длинная строка во входном файле (%) \r\n"},
      {"output.txt", tooLong + "\n(2+3)*4\n", 2,
       "PE Неверный формат вывода Слишком длинная строка во входном файле \r\n"},
      {"answer.txt", "\r\n  " + tooLong, 5,
       "ОШИБКА Слишком длинная строка во входном файле (%) \r\n"},
  };
  for (const Case& c : cases) {
    TaskFiles t;
    const std::string path = t.dir.write(c.file, c.bytes);
    const ProcessResult r = runQuiet(CHECK_BINARY, t.args());
    std::string expected = c.console;
    if (const auto at = expected.find('%'); at != std::string::npos) expected.replace(at, 1, path);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.file << " " << printable(c.bytes.substr(0, 8));
    EXPECT_EQ(r.err, expected) << c.file << " " << printable(c.bytes.substr(0, 8));
  }
}

// Line ends of every kind, and a byte 26 ending the data of each file, leave
// the typical test accepted.
TEST(ReadStreams, LineEndsAndByte26InEveryFile) {
  struct Case {
    std::string input, output, answer;
  };
  const Case cases[] = {
      {"2 + 3 * 4\r\n", "20\r\n(2+3)*4\r\n", "20\r\n"},
      {"2 + 3 * 4\r", "20\r(2+3)\r*4\r", "20\r"},
      {"2 + 3 * 4\n", "20\n(2+3)\n*\n4\n", "20\n"},
      {"2 + 3 * 4\n\r5\n", "20\n\r(2+3)*4\n\r", "20\n\r"},
      {"2 + 3 * 4", "20 (2+3)*4", "20"},
      {"2 + 3 * 4\x1A + 1", "20\n(2+3)*4\x1A+1 junk",
       "20\x1A"
       "00"},
      {"2 + 3 * 4\x1A", "\t20\t(2+3)*4\t\x1A", "\x1A"},
  };
  for (const Case& c : cases) {
    TaskFiles t;
    t.dir.write("input.txt", c.input);
    t.dir.write("output.txt", c.output);
    t.dir.write("answer.txt", c.answer);
    const ProcessResult r = runQuiet(CHECK_BINARY, t.args());
    const std::string what =
        printable(c.input) + " | " + printable(c.output) + " | " + printable(c.answer);
    if (c.answer == "\x1A") {
      // The answer's data end before its first byte: no number.
      EXPECT_EQ(r.exitCode, 5) << what;
      EXPECT_EQ(r.err, "ОШИБКА Неожиданный конец файла, ожидалось вещественное число (" + t.answer +
                           ") \r\n")
          << what;
    } else {
      EXPECT_EQ(r.exitCode, 0) << what;
      EXPECT_EQ(r.err, "ok  \r\n") << what;
    }
  }
}

// --- Start-up ---------------------------------------------------------------------

TEST(Startup, WrongNumberOfArgumentsGivesTheUsageText) {
  if (!argv0CanBeChosen()) GTEST_SKIP() << "the launcher of the binaries cannot set argument 0";
  // The program's name is its path without everything up to its last "\\" or
  // "/", on every platform: a backslash strips on POSIX too.
  struct Program {
    std::string path;
    std::string name;
  };
  const Program programs[] = {
      {"C:\\TOOLS\\CHECK.EXE", "CHECK.EXE"}, {"/usr/bin/check", "check"},   {"check", "check"},
      {"C:\\a/b\\c/d.exe", "d.exe"},         {"/opt/tools\\x\\chk", "chk"}, {"dir/", ""},
      {"a/b\\c", "c"},                        {"trailing\\", ""},
  };
  TaskFiles t;
  const std::string extra = t.dir.file("extra.txt");
  const std::vector<std::vector<std::string>> commands = {
      {},
      {t.input},
      {t.input, t.output},
      {t.input, t.output, t.answer, t.result, extra},
      {t.input, t.output, t.answer, t.result, extra, extra},
  };
  for (const Program& p : programs) {
    for (const auto& args : commands) {
      const ProcessResult r = runQuiet(CHECK_BINARY, args, startedAs(p.path));
      const std::string what = p.path + " with " + std::to_string(args.size()) + " arguments";
      EXPECT_EQ(r.exitCode, 5) << what;
      EXPECT_EQ(r.err,
                "ОШИБКА Тестирующая программа должна вызываться со следующими параметрами:\r\n" +
                    p.name + " <input file> <output file> <answer file> [<result file>] \r\n")
          << what;
    }
  }
  // Not even five arguments name a result file.
  EXPECT_FALSE(fileExists(t.result));
  EXPECT_FALSE(fileExists(extra));
}

TEST(Startup, MissingOutputFileWithAndWithoutResultFile) {
  TaskFiles t;
  const std::string missing = t.dir.file("none.txt");
  const ProcessResult shown = runQuiet(CHECK_BINARY, {t.input, missing, t.answer}, forcedColour());
  EXPECT_EQ(shown.exitCode, 2);
  EXPECT_EQ(shown.err, kEsc + "91mPE Неверный формат вывода" + kEsc + "39m Отсутствует файл " +
                           missing + " \r\n");

  const ProcessResult filed = runQuiet(CHECK_BINARY, {t.input, missing, t.answer, t.result});
  EXPECT_EQ(filed.exitCode, 0);
  EXPECT_EQ(filed.err, "");
  EXPECT_EQ(readFile(t.result),
            resultFileBytes(2, CP("PE Неверный формат вывода"), CP("Отсутствует файл ") + missing));
}

TEST(Startup, MissingInputAndAnswerFilesAreNotReported) {
  // Start-up goes on with empty streams: the probe's verdict is what it asks.
  TaskFiles t;
  const std::string none = t.dir.file("none.txt");
  const std::string empty = t.dir.write("empty.txt", "");
  const ProcessResult accepted = runQuiet(QUIT_PROBE_BINARY, {"0", "", none, empty, none});
  EXPECT_EQ(accepted.exitCode, 0);
  EXPECT_EQ(accepted.err, "ok  \r\n");
  const ProcessResult filed = runQuiet(QUIT_PROBE_BINARY, {"1", "c", none, empty, none, t.result});
  EXPECT_EQ(filed.exitCode, 0);
  EXPECT_EQ(filed.err, "");
  EXPECT_EQ(readFile(t.result), resultFileBytes(1, CP("WA Неверный ответ"), "c"));
}

}  // namespace
