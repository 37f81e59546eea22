// The jury's tools through the real binary: solving, validating (natively
// and as two judges' input validators), generating and verifying, with
// everything each promises on the console, on standard output and in the
// exit code.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/check_binary.h"
#include "support/jury_lines.h"
#include "support/memory_limit.h"
#include "support/reports.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

ProcessOptions withInput(const std::string& file) {
  ProcessOptions options;
  options.input = ProcessOptions::Input::File;
  options.inputFile = file;
  return options;
}

// --solve writes an answer file that is at once an output the checker
// accepts: `check input solved solved` is ok, on random lines of every kind
// and on each family of the generator.
TEST(Jury, SolvedAnswersAreAcceptedByTheChecker) {
  TempDir dir;
  std::vector<std::string> lines = {"2 + 3 * 4"};
  std::mt19937_64 random(17);
  for (int k = 0; k < 40; ++k) lines.push_back(randomJuryLine(random, 9));
  const ProcessResult families = runProcess(CHECK_BINARY, {"--generate"});
  ASSERT_EQ(families.exitCode, 0);
  for (std::size_t at = 0; at < families.out.size();) {
    const std::size_t end = families.out.find('\n', at);
    const std::string family = families.out.substr(at, end - at);
    at = end + 1;
    for (const char* seed : {"1", "2"}) {
      const ProcessResult line = runProcess(CHECK_BINARY, {"--generate", family, seed});
      ASSERT_EQ(line.exitCode, 0) << family;
      lines.push_back(line.out.substr(0, line.out.size() - 1));
    }
  }
  const std::string input = dir.file("input.txt");
  const std::string answer = dir.file("answer.txt");
  for (const std::string& line : lines) {
    SCOPED_TRACE("line \"" + line + "\"");
    dir.write("input.txt", line + "\n");
    const ProcessResult solved = runProcess(CHECK_BINARY, {"--solve", input});
    ASSERT_EQ(solved.exitCode, 0) << solved.err;
    EXPECT_EQ(solved.err, "");
    // Two lines: the maximum, then the expression.
    ASSERT_EQ(std::count(solved.out.begin(), solved.out.end(), '\n'), 2) << solved.out;
    dir.write("answer.txt", solved.out);
    const ProcessResult checked = runProcess(CHECK_BINARY, {input, answer, answer});
    EXPECT_EQ(checked.exitCode, 0) << solved.out;
    EXPECT_EQ(checked.err, "ok  \r\n");
    const ProcessResult verified = runProcess(CHECK_BINARY, {"--verify", input, answer});
    EXPECT_EQ(verified.exitCode, 0) << verified.err;
    EXPECT_EQ(verified.out, "");
  }
}

TEST(Jury, SolveAnswersTheTypicalLineAndRefusesABrokenOne) {
  TempDir dir;
  const ProcessResult r =
      runProcess(CHECK_BINARY, {"--solve", dir.write("input.txt", "2 + 3 * 4\r\n")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "20\n(2+3)*4\n");
  EXPECT_EQ(r.err, "");
  const ProcessResult broken =
      runProcess(CHECK_BINARY, {"--solve", dir.write("broken.txt", "2 + 3 *\n")});
  EXPECT_EQ(broken.exitCode, kFail);
  EXPECT_EQ(broken.out, "");
  EXPECT_EQ(broken.err, "ОШИБКА Строка 1, столбец 8: ожидалось число \r\n");
  const ProcessResult missing = runProcess(CHECK_BINARY, {"--solve", dir.file("none.txt")});
  EXPECT_EQ(missing.exitCode, kFail);
  EXPECT_EQ(missing.err, "ОШИБКА Отсутствует файл " + dir.file("none.txt") + " \r\n");
}

// The validator natively, and as Kattis's and ejudge's input validators
// (the input on standard input, their own exit codes, the fault on
// standard error).
TEST(Jury, ValidateInEveryProtocol) {
  TempDir dir;
  const std::string valid = dir.write("valid.txt", "2 + 3 * 4\n");
  const std::string invalid = dir.write("invalid.txt", "2 + 3\n4\n");
  const std::string fault = "Строка 2, столбец 1: после первой строки есть ещё данные";
  struct Case {
    std::vector<std::string> args;
    std::string input;  // for standard input; empty: none
    int exitCode;
    std::string err;
  };
  const Case cases[] = {
      {{"--validate", valid}, "", 0, "ok  \r\n"},
      {{"--validate", invalid}, "", kFail, "ОШИБКА " + fault + " \r\n"},
      {{"--judge=kattis", "--validate"}, valid, 42, ""},
      {{"--judge=kattis", "--validate"}, invalid, 43, fault + "\n"},
      {{"--judge=ejudge", "--validate"}, valid, 0, ""},
      {{"--judge=ejudge", "--validate"}, invalid, 1, fault + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + (c.input.empty() ? "" : " < " + c.input));
    const ProcessResult r =
        runProcess(CHECK_BINARY, c.args, c.input.empty() ? ProcessOptions{} : withInput(c.input));
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

// A standard input that cannot be read (a folder, a closed descriptor) says
// nothing of the input: a judge's input validator then fails with the failure
// code of that judge's protocol, never its "invalid".
TEST(Jury, ValidatorsFailOnAStandardInputThatCannotBeRead) {
  if (targetIsWindows()) GTEST_SKIP() << "a folder or a closed descriptor as input is POSIX's";
  TempDir dir;
  ProcessOptions folder = withInput(dir.path());
  ProcessOptions closed;
  closed.input = ProcessOptions::Input::Closed;
  struct Case {
    std::string judge;
    int failure;
  };
  for (const Case& c : {Case{"kattis", 1}, Case{"ejudge", 6}}) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--judge=" + c.judge, "--validate"},
          std::vector<std::string>{"--validate", "--judge=" + c.judge}}) {
      SCOPED_TRACE(args[0] + " " + args[1]);
      const ProcessResult onFolder = runProcess(CHECK_BINARY, args, folder);
      EXPECT_EQ(onFolder.exitCode, c.failure);
      EXPECT_EQ(onFolder.err, "Ошибка чтения файла (stdin)\n");
      EXPECT_EQ(onFolder.out, "");
      const ProcessResult onClosed = runProcess(CHECK_BINARY, args, closed);
      EXPECT_EQ(onClosed.exitCode, c.failure);
      EXPECT_EQ(onClosed.err, "Отсутствует файл stdin\n");
      EXPECT_EQ(onClosed.out, "");
    }
  }
}

TEST(Jury, GenerateListsItsFamiliesAndWritesTheSameLines) {
  const ProcessResult list = runProcess(CHECK_BINARY, {"--generate"});
  EXPECT_EQ(list.exitCode, 0);
  EXPECT_EQ(list.out.substr(0, 15), "random\nlongest\n");
  const ProcessResult line = runProcess(CHECK_BINARY, {"--generate", "random", "7", "60"});
  EXPECT_EQ(line.exitCode, 0);
  EXPECT_EQ(line.out, "5 - 5 - 4 + 039.3 - 5.5 - 5\n");
  EXPECT_EQ(line.err, "");
  const ProcessResult unknown = runProcess(CHECK_BINARY, {"--generate", "nothing", "1"});
  EXPECT_EQ(unknown.exitCode, kFail);
  EXPECT_EQ(unknown.err,
            "ОШИБКА Нет семейства тестов \"nothing\"; их список: check --generate \r\n");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--generate", "random", "x"},
        std::vector<std::string>{"--generate", "random", "1", "abc"},
        std::vector<std::string>{"--generate", "random", "1", "256"},
        std::vector<std::string>{"--generate", "random", "1", "0"},
        std::vector<std::string>{"--generate", "random"}}) {
    const ProcessResult r = runProcess(CHECK_BINARY, args);
    EXPECT_EQ(r.exitCode, kFail) << args.back();
    EXPECT_NE(r.err.find("--generate [<family> <seed> [<length 1..255>]]"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST(Jury, VerifyOneTest) {
  TempDir dir;
  const std::string input = dir.write("t.in", "2 + 3 * 4\n");
  struct Case {
    std::string answer;
    int exitCode;
    std::string out;
    std::string err;
  };
  const Case cases[] = {
      {"20\n", 0, "", "ok  \r\n"},
      {"20.000001\n(2+3)*4\n", 0, "", "ok  \r\n"},
      {"21\n", kFail, "20\n(2+3)*4\n", "ОШИБКА В файле ответа 21, а максимум 20 \r\n"},
      {"14\n2+3*4\n", kFail, "20\n(2+3)*4\n", "ОШИБКА В файле ответа 14, а максимум 20 \r\n"},
      {"20\n2+3*4\n", kFail, "",
       "ОШИБКА Файл ответа как вывод участника: PC Частично верный ответ Значение правильное. "
       "Облом! Выданное в первой строке значение не совпадает со значением выражения  "
       "1.40000000000000E+0001 \r\n"},
      {"", kFail, "",
       "ОШИБКА Неожиданный конец файла, ожидалось вещественное число (" + dir.file("t.ans") +
           ") \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("answer \"" + c.answer + "\"");
    const std::string answer = dir.write("t.ans", c.answer);
    const ProcessResult r = runProcess(CHECK_BINARY, {"--verify", input, answer});
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
  // An answer that cannot be opened is named as the checker names a file it
  // cannot open; Windows calls a path through a file not found.
  const std::string missing = dir.file("none.ans");
  const std::string through = input + "/x";
  const std::pair<std::string, std::string> unopened[] = {
      {missing, "ОШИБКА Отсутствует файл " + missing + " \r\n"},
      {through, (targetIsWindows() ? "ОШИБКА Отсутствует файл " : "ОШИБКА Невозможно открыть файл ") +
                    through + " \r\n"},
  };
  for (const auto& [answer, err] : unopened) {
    SCOPED_TRACE(answer);
    const ProcessResult r = runProcess(CHECK_BINARY, {"--verify", input, answer});
    EXPECT_EQ(r.exitCode, kFail);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, err);
  }
  const ProcessResult broken =
      runProcess(CHECK_BINARY, {"--verify", dir.write("b.in", "2 +\n"), dir.write("b.ans", "2\n")});
  EXPECT_EQ(broken.exitCode, kFail);
  EXPECT_EQ(broken.err, "ОШИБКА Входной файл: Строка 1, столбец 4: ожидалось число \r\n");
}

// A folder of tests: NAME.in with NAME.ans, in the folder only; one line a
// test (a missing answer made as --solve makes it), then the summary; ok
// only when every test holds.  A file that is no test, a folder without a
// test, a link out of the folder: a failure naming the file, and no line.
TEST(Jury, VerifyAFolder) {
  TempDir dir;
  const std::string folder = dir.path();
  dir.write("a.in", "2 + 3 * 4\n");
  dir.write("a.ans", "20\n");
  dir.write("b.in", "1 - 9 * 1 - 9\n");
  dir.write("b.ans", "64\n");
  dir.write("c.in", "7\n");
  dir.write("d.in", "2 +\n");
  dir.write("e.in", "2 + 3 * 4\n");
  dir.write(".notes", "not a test, hidden\n");
  const ProcessResult r = runProcess(CHECK_BINARY, {"--verify", folder});
  EXPECT_EQ(r.exitCode, kFail);
  EXPECT_EQ(r.out,
            "a ok\n"
            "b ОШИБКА В файле ответа 64, а максимум 73\n"
            "  73\n"
            "  1-9*(1-9)\n"
            "c ok (ответ от --solve)\n"
            "d ОШИБКА Входной файл: Строка 1, столбец 4: ожидалось число\n"
            "e ОШИБКА тот же входной файл, что a.in; системы проверки предупреждают о тесте "
            "дважды: оставьте один\n"
            "Тестов: 5, верны: 2, неверны: 3\n");
  EXPECT_EQ(r.err, "ОШИБКА Тестов: 5, верны: 2, неверны: 3 \r\n");

  std::filesystem::remove(dir.file("d.in"));
  std::filesystem::remove(dir.file("e.in"));
  dir.write("b.ans", "73\n");
  const ProcessResult good = runProcess(CHECK_BINARY, {"--lang=en", "--verify", folder});
  EXPECT_EQ(good.exitCode, 0);
  EXPECT_EQ(good.out, "a ok\nb ok\nc ok (the answer by --solve)\nTests: 3, hold: 3, fail: 0\n");
  EXPECT_EQ(good.err, "ok  \r\n");

  const struct {
    const char* file;
    std::string err;
  } faults[] = {
      {"01", "/01: not a test: a test is NAME.in, with its answer NAME.ans"},
      {"01.a", "/01.a: not a test: a test is NAME.in, with its answer NAME.ans"},
      {"x.ans", "/x.ans: an answer without its input x.in"},
  };
  for (const auto& c : faults) {
    SCOPED_TRACE(c.file);
    const std::string extra = dir.write(c.file, "7\n");
    const ProcessResult r = runProcess(CHECK_BINARY, {"--lang=en", "--verify", folder});
    EXPECT_EQ(r.exitCode, kFail);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "FAIL " + folder + c.err + "\n");
    std::filesystem::remove(extra);
  }

  TempDir empty;
  const ProcessResult none = runProcess(CHECK_BINARY, {"--verify", empty.path()});
  EXPECT_EQ(none.exitCode, kFail);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "ОШИБКА " + empty.path() + ": нет тестов\n");
}

// check --manifest: the listing of the same tests for packaging, on the
// standard output, and nothing else, a tab in a path written \t; a folder's
// fault as --verify's.
TEST(Jury, ManifestOfAFolder) {
  if (targetIsWindows()) GTEST_SKIP() << "Windows file names hold no tabs";
  TempDir dir;
  const std::string folder = dir.file("d\tx");
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  dir.write("d\tx/a.in", "2 + 3 * 4\n");
  dir.write("d\tx/a.ans", "20\n");
  dir.write("d\tx/b.in", "2 +\n");
  const std::string shown = dir.path() + "/d\\tx";
  const ProcessResult r = runProcess(CHECK_BINARY, {"--lang=en", "--manifest", folder});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "check-manifest 2\n"
                   "test\tfolder\ta\t" + shown + "/a.in\t" + shown +
                       "/a.ans\t\tok\t\t\t\t20\\n(2+3)*4\\n\t\n"
                       "test\tfolder\tb\t" + shown + "/b.in\t\t\tfail\t" + shown +
                       "/b.in\tThe input file: Line 1, column 4: a number expected\t\t\t\n"
                       "end\t2\n");
  EXPECT_EQ(r.err, "");
  dir.write("d\tx/notes.txt", "");
  const ProcessResult fault = runProcess(CHECK_BINARY, {"--lang=en", "--manifest", folder});
  EXPECT_EQ(fault.exitCode, kFail);
  EXPECT_EQ(fault.out, "");
  EXPECT_EQ(fault.err, "FAIL " + dir.path() +
                           "/d\u25cbx/notes.txt: not a test: a test is NAME.in, with its answer "
                           "NAME.ans\n");
}

// A folder with test groups: --verify names each test by its group, and
// --manifest lists the groups' points and aggregations before the tests,
// each test with its group.
TEST(Jury, VerifyAndListTestGroups) {
  TempDir dir;
  for (const char* group : {"data/sample", "data/secret/all", "data/secret/each", "data/secret/least"}) {
    std::filesystem::create_directories(dir.file(group));
  }
  dir.write("data/sample/s.in", "2*3\n");
  dir.write("data/secret/all/a.in", "1+2\n");
  dir.write("data/secret/all/test_group.yaml", "max_score: 20\n");
  dir.write("data/secret/each/b.in", "1+3\n");
  dir.write("data/secret/each/test_group.yaml", "max_score: 30\nscore_aggregation: sum\n");
  dir.write("data/secret/least/c.in", "1+4\n");
  dir.write("data/secret/least/c.ans", "5\n1+4\n");
  dir.write("data/secret/least/test_group.yaml", "max_score: 50\nscore_aggregation: min\n");
  const std::string d = dir.path() + "/data/";
  const ProcessResult verified = runProcess(CHECK_BINARY, {"--lang=en", "--verify", dir.path()});
  EXPECT_EQ(verified.exitCode, 0);
  EXPECT_EQ(verified.out, "sample/s ok (the answer by --solve)\n"
                          "secret/all/a ok (the answer by --solve)\n"
                          "secret/each/b ok (the answer by --solve)\n"
                          "secret/least/c ok\n"
                          "Tests: 4, hold: 4, fail: 0\n");
  EXPECT_EQ(verified.err, "ok  \r\n");
  const ProcessResult listed = runProcess(CHECK_BINARY, {"--lang=en", "--manifest", dir.path()});
  EXPECT_EQ(listed.exitCode, 0);
  EXPECT_EQ(listed.out, "check-manifest 2\n"
                        "group\tall\t20\tpass-fail\n"
                        "group\teach\t30\tsum\n"
                        "group\tleast\t50\tmin\n"
                        "test\tsample\ts\t" + d + "sample/s.in\t\t\tok\t\t\t\t6\\n2*3\\n\t\n"
                        "test\tsecret\ta\t" + d + "secret/all/a.in\t\t\tok\t\t\t\t3\\n1+2\\n\tall\n"
                        "test\tsecret\tb\t" + d + "secret/each/b.in\t\t\tok\t\t\t\t4\\n1+3\\n\teach\n"
                        "test\tsecret\tc\t" + d + "secret/least/c.in\t" + d +
                            "secret/least/c.ans\t\tok\t\t\t\t\tleast\n"
                        "end\t4\n");
  EXPECT_EQ(listed.err, "");
}

// A folder is joined to its files by the platform's one rule: on POSIX a
// backslash ending a folder's name is part of the name, not a separator.
TEST(Jury, VerifyAFolderWhoseNameEndsInABackslash) {
  if (targetIsWindows()) GTEST_SKIP() << "on Windows a backslash separates";
  TempDir dir;
  const std::string folder = dir.file("d\\");
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  dir.write("d\\/01.in", "2 + 3 * 4\n");
  dir.write("d\\/01.ans", "20\n");
  const ProcessResult r = runProcess(CHECK_BINARY, {"--verify", folder});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "01 ok\nТестов: 1, верны: 1, неверны: 0\n");
  EXPECT_EQ(r.err, "ok  \r\n");
}

// A test may be a symbolic link to a file inside the folder (a hidden one
// here), verified as the file it names; a link that leads out of the folder
// is refused, naming the link and where it leads.
TEST(Jury, VerifyAFolderOfSymbolicLinks) {
  if (targetIsWindows()) GTEST_SKIP() << "symbolic links are made the POSIX way";
  TempDir dir;
  const std::string folder = dir.file("linked");
  ASSERT_TRUE(std::filesystem::create_directories(folder + "/.store"));
  dir.write("linked/.store/t.in", "2 + 3 * 4\n");
  dir.write("linked/.store/t.ans", "20\n");
  dir.write("linked/.store/07.in", "1 - 9 * 1 - 9\n");
  dir.write("linked/.store/07.ans", "73\n1-9*(1-9)\n");
  for (const char* name : {"t.in", "t.ans", "07.in", "07.ans"}) {
    std::filesystem::create_symlink(".store/" + std::string(name), folder + "/" + name);
  }
  const ProcessResult r = runProcess(CHECK_BINARY, {"--verify", folder});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "07 ok\nt ok\nТестов: 2, верны: 2, неверны: 0\n");
  EXPECT_EQ(r.err, "ok  \r\n");

  dir.write("outside.in", "1+2\n");
  std::filesystem::create_symlink("../outside.in", folder + "/out.in");
  const ProcessResult out = runProcess(CHECK_BINARY, {"--lang=en", "--verify", folder});
  EXPECT_EQ(out.exitCode, kFail);
  EXPECT_EQ(out.out, "");
  EXPECT_EQ(out.err, "FAIL " + folder +
                         "/out.in: a symbolic link that leads out of the jury's folder (to " +
                         std::filesystem::canonical(dir.file("outside.in")).string() +
                         "); keep the file inside the folder\n");
}

// Every test's files are closed after it, whatever its verdict: under a
// small limit of open descriptors, many answers whose first real cannot be
// read leave the tests after them judged as before.
TEST(Jury, VerifyAFolderClosesEveryTestsFiles) {
  if (targetIsWindows()) GTEST_SKIP() << "the limit of open descriptors is POSIX's";
  TempDir dir;
  constexpr int kLimit = 64;
  constexpr int kBroken = 2 * kLimit;
  std::string expected;
  for (int k = 0; k < kBroken; ++k) {
    const std::string name = (k < 10 ? "00" : k < 100 ? "0" : "") + std::to_string(k);
    dir.write(name + ".in", std::to_string(k) + "\n");
    const std::string answer = dir.write(name + ".ans", "x\n");
    expected += name + " ОШИБКА Вместо \"x\" ожидалось вещественное число (" + answer + ")\n";
  }
  // Three tests after them that hold: (2+3)*(4+k) for k = 1, 2, 3.
  for (int k = 1; k <= 3; ++k) {
    const std::string name(1, static_cast<char>('a' + k - 1));
    dir.write(name + ".in", "2 + 3 * 4 + " + std::to_string(k) + "\n");
    dir.write(name + ".ans", std::to_string(5 * (4 + k)) + "\n");
    expected += name + " ok\n";
  }
  const std::string summary = "Тестов: " + std::to_string(kBroken + 3) +
                              ", верны: 3, неверны: " + std::to_string(kBroken);
  // The limit is set by a shell that then becomes the checker.
  std::vector<std::string> args = {"-c", "ulimit -n " + std::to_string(kLimit) + " && exec \"$@\"",
                                   "sh"};
  for (const std::string& word : testLauncher()) args.push_back(word);
  for (const std::string& word : {std::string(CHECK_BINARY), std::string("--verify"), dir.path()}) {
    args.push_back(word);
  }
  ProcessOptions options;
  options.hostProgram = true;
  const ProcessResult r = runProcess("/bin/sh", args, options);
  EXPECT_EQ(r.exitCode, kFail);
  EXPECT_EQ(r.out, expected + summary + "\n");
  EXPECT_EQ(r.err, "ОШИБКА " + summary + " \r\n");
}

// Test names are shown as the checker shows a comment: a line break or a
// control byte in a name is drawn as its glyph, so each test keeps its line.
TEST(Jury, VerifyAFolderShowsNamesAsGlyphs) {
  if (targetIsWindows()) GTEST_SKIP() << "Windows file names hold no control characters";
  TempDir dir;
  dir.write("a\nb.in", "2 + 3 * 4\n");
  dir.write("a\nb.ans", "20\n");
  const ProcessResult r = runProcess(CHECK_BINARY, {"--verify", dir.path()});
  EXPECT_EQ(r.exitCode, kFail);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "ОШИБКА " + dir.path() +
                       "/a◙b.in: имя 'a◙b': буквы, цифры, - и _, не больше 64\n");
}

// A tool whose standard output the caller closed has lost its result: that
// is the failure a full disk or a closed pipe gives, not a success.
TEST(Jury, ToolsWithTheStandardOutputClosedFail) {
  if (targetIsWindows()) GTEST_SKIP() << "the descriptors are closed the POSIX way";
  TempDir dir;
  const std::string input = dir.write("t.in", "2 + 3 * 4\n");
  dir.write("t.ans", "20\n");
  ProcessOptions closed;
  closed.outClosed = true;
  const std::vector<std::vector<std::string>> calls = {
      {"--solve", input}, {"--generate", "random", "1"}, {"--generate"}, {"--verify", dir.path()}};
  for (const auto& args : calls) {
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : "") + " >&-");
    const ProcessResult r = runProcess(CHECK_BINARY, args, closed);
    EXPECT_EQ(r.exitCode, kFail);
    EXPECT_EQ(r.err, "ОШИБКА Невозможно записать стандартный вывод \r\n");
  }
}

// --lang, --judge and --partial in any order before the arguments, in every
// mode; a tool takes its options before and after its word alike (--lang,
// and --judge=NAME for a judge's input validator), refuses the others by
// name, and speaks English too.
TEST(Jury, OptionsInAnyOrderInEveryModeAndTheToolsInEnglish) {
  if (checkBinaryIsSingleFile()) {
    GTEST_SKIP()
        << "a single source takes its judge's arguments alone, in the language it was built for";
  }
  TempDir dir;
  const std::string valid = dir.write("valid.txt", "2 + 3 * 4\n");
  const std::string invalid = dir.write("invalid.txt", "2 + 3\n4\n");
  const std::string output = dir.write("output.txt", "14\n2+3*4\n");
  const std::string answer = dir.write("answer.txt", "20\n");
  const std::string wrong = dir.write("wrong.ans", "21\n");
  const std::string through = dir.file("valid.txt") + "/x";  // a path through a file
  // Windows calls a path through a file not found: missing, as its rule says.
  const bool windows = targetIsWindows();
  const std::string program = std::filesystem::path(CHECK_BINARY).filename().string();
  const std::string faultEn = "Line 2, column 1: more data after the first line";
  const std::string faultRu = "Строка 2, столбец 1: после первой строки есть ещё данные";
  struct Case {
    std::vector<std::string> args;
    std::string input;  // for standard input; empty: none
    int exitCode;
    std::string out;
    std::string err;
  };
  const Case cases[] = {
      {{"--lang=en", "--validate", invalid}, "", kFail, "", "FAIL " + faultEn + " \r\n"},
      {{"--validate", "--lang=en", invalid}, "", kFail, "", "FAIL " + faultEn + " \r\n"},
      {{"--lang=ru", "--validate", invalid}, "", kFail, "", "ОШИБКА " + faultRu + " \r\n"},
      {{"--validate", "--lang=en", valid}, "", 0, "", "ok  \r\n"},
      {{"--judge=kattis", "--validate", "--lang=en"}, invalid, 43, "", faultEn + "\n"},
      {{"--judge=kattis", "--lang=en", "--validate"}, invalid, 43, "", faultEn + "\n"},
      {{"--lang=en", "--judge=ejudge", "--validate"}, invalid, 1, "", faultEn + "\n"},
      {{"--validate", "--judge=kattis"}, invalid, 43, "", faultRu + "\n"},
      {{"--validate", "--lang=en", "--judge=ejudge"}, invalid, 1, "", faultEn + "\n"},
      // A judge's validator reads the standard input, whatever follows it.
      {{"--validate", "--judge=kattis", valid}, invalid, 43, "", faultRu + "\n"},
      {{"--lang=en", "--solve", valid}, "", 0, "20\n(2+3)*4\n", ""},
      {{"--lang=en", "--solve", dir.file("missing.txt")},
       "",
       kFail,
       "",
       "FAIL Missing file " + dir.file("missing.txt") + " \r\n"},
      {{"--solve", through},
       "",
       kFail,
       "",
       (windows ? "ОШИБКА Отсутствует файл " : "ОШИБКА Невозможно открыть файл ") + through +
           " \r\n"},
      {{"--lang=en", "--validate", through},
       "",
       kFail,
       "",
       (windows ? "FAIL Missing file " : "FAIL Cannot open the file ") + through + " \r\n"},
      {{"--verify", "--lang=en", valid, wrong},
       "",
       kFail,
       "20\n(2+3)*4\n",
       "FAIL The answer file holds 21, but the maximum is 20 \r\n"},
      // An option that the tool does not take is refused by its name, before
      // the tool's word or after it.
      {{"--solve", "--judge=polygon", valid},
       "",
       kFail,
       "",
       "ОШИБКА Неожиданный параметр \"--judge=polygon\". Инструмент жюри вызывается так: " +
           program + " --solve <input file> \r\n"},
      {{"--judge=polygon", "--solve", valid},
       "",
       kFail,
       "",
       "ОШИБКА Неожиданный параметр \"--judge=polygon\". Инструмент жюри вызывается так: " +
           program + " --solve <input file> \r\n"},
      {{"--validate", "--judge=polygon", valid},
       "",
       kFail,
       "",
       "ОШИБКА Неожиданный параметр \"--judge=polygon\". Инструмент жюри вызывается так: " +
           program + " --validate <input file> \r\n"},
      {{"--judge=kattis", "--verify", valid, answer},
       "",
       kFail,
       "",
       "ОШИБКА Неожиданный параметр \"--judge=kattis\". Инструмент жюри вызывается так: " +
           program + " --verify <input file> <answer file> | --verify <folder> \r\n"},
      {{"--verify", "--partial=0.5", valid, answer},
       "",
       kFail,
       "",
       "ОШИБКА Неожиданный параметр \"--partial=0.5\". Инструмент жюри вызывается так: " +
           program + " --verify <input file> <answer file> | --verify <folder> \r\n"},
      {{"--lang=en", "--generate", "--partial=1"},
       "",
       kFail,
       "",
       "FAIL Unexpected argument \"--partial=1\". The jury's tool is called so: " + program +
           " --generate [<family> <seed> [<length 1..255>]] \r\n"},
      {{"--judge=kattis", "--validate", "--partial=0.5"},
       invalid,
       kFail,
       "",
       "ОШИБКА Неожиданный параметр \"--partial=0.5\". Инструмент жюри вызывается так: " +
           program + " --judge=NAME --validate < <input file> \r\n"},
      {{"--lang=de", "--validate", valid},
       "",
       kFail,
       "",
       "ОШИБКА Неожиданный параметр \"--lang=de\". Инструмент жюри вызывается так: " + program +
           " --validate <input file> \r\n"},
      {{"--lang=en", valid, output, answer},
       "",
       1,
       "",
       "WA Wrong answer That is not the maximum! \r\n"},
      {{"--lang=en", "--judge=polygon", valid, output, answer},
       "",
       1,
       "WA Wrong answer: That is not the maximum!\n",
       ""},
      {{"--partial=0.5", "--lang=en", "--judge=polygon", valid, output, answer},
       "",
       1,
       "WA Wrong answer: That is not the maximum!\n",
       ""},
      {{"--lang=en", "--lang=en", valid, output, answer},
       "",
       kFail,
       "",
       "FAIL Unexpected argument \"--lang=en\". The checker must be called with these arguments: " +
           program + " <input file> <output file> <answer file> [<result file>] \r\n"},
  };
  for (const Case& c : cases) {
    std::string call;
    for (const std::string& a : c.args) call += " " + a;
    SCOPED_TRACE("check" + call + (c.input.empty() ? "" : " < " + c.input));
    const ProcessResult r =
        runProcess(CHECK_BINARY, c.args, c.input.empty() ? ProcessOptions{} : withInput(c.input));
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

// The tools allocate where the checker does not; in the memory the checker
// needs for a small test (its tightest address-space limit, with a margin)
// --solve and --verify of the longest line either work or fail cleanly with
// exit 5, never a crash or an abort.
TEST(Jury, ToolsInTheCheckersMemoryWorkOrFailCleanly) {
  const std::string skip = addressSpaceLimitSkipReason();
  if (!skip.empty()) GTEST_SKIP() << skip;
  TempDir dir;
  const std::vector<std::string> small = {dir.write("s.in", "2 + 3 * 4\n"),
                                          dir.write("s.out", "20\n(2+3)*4\n"),
                                          dir.write("s.ans", "20\n")};
  const ProcessResult smallRun = runProcess(CHECK_BINARY, small);
  ASSERT_EQ(smallRun.exitCode, 0);
  const long smallKib = tightestLimitKib(CHECK_BINARY, small, smallRun);
  ASSERT_GT(smallKib, 0);
  std::string line = "9";
  for (int k = 1; k < 128; ++k) line += k % 3 == 0 ? "*9" : k % 3 == 1 ? "+9" : "-9";
  const std::string input = dir.write("long.in", line + "\n");
  const ProcessResult solved = runProcess(CHECK_BINARY, {"--solve", input});
  ASSERT_EQ(solved.exitCode, 0);
  const std::string answer = dir.write("long.ans", solved.out);
  struct Case {
    std::vector<std::string> args;
    std::string out;  // when it works
  };
  const Case cases[] = {{{"--solve", input}, solved.out}, {{"--verify", input, answer}, ""}};
  for (const long margin : {0L, 64L, 256L}) {
    for (const Case& c : cases) {
      ProcessOptions options;
      options.addressSpaceLimit = static_cast<long long>(smallKib + margin) * 1024;
      const ProcessResult r = runProcess(CHECK_BINARY, c.args, options);
      SCOPED_TRACE(c.args[0] + " under " + std::to_string(smallKib + margin) + " KiB");
      ASSERT_EQ(r.signal, 0);
      if (r.exitCode == kFail) {
        EXPECT_EQ(r.err, "ОШИБКА Не хватает памяти \r\n");
        EXPECT_EQ(r.out, "");
      } else {
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, c.out);
      }
    }
  }
}

// The tools' usage lines and the help name the program as the checker's
// usage text does: its path without everything up to its last "\\" or "/",
// on every platform.
TEST(Jury, ToolsNameTheProgramWithoutItsPath) {
  if (!argv0CanBeChosen()) GTEST_SKIP() << "the launcher of the binaries cannot set argument 0";
  const std::pair<std::string, std::string> programs[] = {
      {"C:\\TOOLS\\CHECK.EXE", "CHECK.EXE"},
      {"a/b\\c", "c"},
      {"/usr/bin/check", "check"},
      {"trailing\\", ""},
  };
  for (const auto& [path, name] : programs) {
    SCOPED_TRACE(path);
    ProcessOptions options;
    options.argv0 = path;
    const ProcessResult usage = runProcess(CHECK_BINARY, {"--solve"}, options);
    EXPECT_EQ(usage.exitCode, kFail);
    EXPECT_EQ(usage.err,
              "ОШИБКА Инструмент жюри вызывается так: " + name + " --solve <input file> \r\n");
    const ProcessResult help = runProcess(CHECK_BINARY, {"--help", "--lang=en"}, options);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.substr(0, help.out.find('\n')),
              name + ": the checker and the jury's tools of the task of parentheses for the maximum");
  }
}

TEST(Jury, ToolWordsAndFilesOfTheirNames) {
  TempDir dir;
  const std::string input = dir.write("--solve", "2 + 3 * 4\n");
  const std::string output = dir.write("output.txt", "20\n(2+3)*4\n");
  const std::string answer = dir.write("answer.txt", "20\n");
  const ProcessResult judged = runProcess(CHECK_BINARY, {input, output, answer});
  EXPECT_EQ(judged.exitCode, 0);
  EXPECT_EQ(judged.err, "ok  \r\n");
  for (const char* word : {"--solve", "--validate", "--verify"}) {
    const ProcessResult r = runProcess(CHECK_BINARY, {word});
    EXPECT_EQ(r.exitCode, kFail) << word;
    EXPECT_EQ(r.err.rfind("ОШИБКА Инструмент жюри вызывается так: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(std::string(" ") + word + " <input file>"), std::string::npos) << r.err;
  }
}

}  // namespace
