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
  const ProcessResult broken =
      runProcess(CHECK_BINARY, {"--verify", dir.write("b.in", "2 +\n"), dir.write("b.ans", "2\n")});
  EXPECT_EQ(broken.exitCode, kFail);
  EXPECT_EQ(broken.err, "ОШИБКА Входной файл: Строка 1, столбец 4: ожидалось число \r\n");
}

// A folder: NAME.in with NAME.ans and NN with NN.a, in the folder only; one
// line a test, then the summary; ok only when every test holds.
TEST(Jury, VerifyAFolder) {
  TempDir dir;
  const std::string folder = dir.path();
  dir.write("a.in", "2 + 3 * 4\n");
  dir.write("a.ans", "20\n");
  dir.write("b.in", "1 - 9 * 1 - 9\n");
  dir.write("b.ans", "64\n");
  dir.write("01", "7\n");
  dir.write("01.a", "7\n(7)\n");
  dir.write("02", "1+1\n");
  dir.write("notes.txt", "not a test\n");
  const ProcessResult r = runProcess(CHECK_BINARY, {"--verify", folder});
  EXPECT_EQ(r.exitCode, kFail);
  EXPECT_EQ(r.out,
            "01 ok\n"
            "02 ОШИБКА нет файла ответа\n"
            "a ok\n"
            "b ОШИБКА В файле ответа 64, а максимум 73\n"
            "  73\n"
            "  1-9*(1-9)\n"
            "Тестов: 4, верны: 2, неверны: 2\n");
  EXPECT_EQ(r.err, "ОШИБКА Тестов: 4, верны: 2, неверны: 2 \r\n");

  dir.write("b.ans", "73\n");
  dir.write("02.a", "2\n");
  const ProcessResult good = runProcess(CHECK_BINARY, {"--verify", folder});
  EXPECT_EQ(good.exitCode, 0);
  EXPECT_EQ(good.out, "01 ok\n02 ok\na ok\nb ok\nТестов: 4, верны: 4, неверны: 0\n");
  EXPECT_EQ(good.err, "ok  \r\n");

  TempDir empty;
  const ProcessResult none = runProcess(CHECK_BINARY, {"--verify", empty.path()});
  EXPECT_EQ(none.exitCode, kFail);
  EXPECT_EQ(none.out, "Тестов: 0, верны: 0, неверны: 0\n");
  EXPECT_EQ(none.err, "ОШИБКА Нет тестов в каталоге " + empty.path() + " \r\n");
}

// A tool's word is a tool only as the first argument: a file of that name
// is judged when given with its path, and a wrong number of arguments is
// the tool's usage failure.
// A folder is joined to its files by the platform's one rule: on POSIX a
// backslash ending a folder's name is part of the name, not a separator.
TEST(Jury, VerifyAFolderWhoseNameEndsInABackslash) {
  if (targetIsWindows()) GTEST_SKIP() << "on Windows a backslash separates";
  TempDir dir;
  const std::string folder = dir.file("d\\");
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  dir.write("d\\/01", "2 + 3 * 4\n");
  dir.write("d\\/01.a", "20\n");
  const ProcessResult r = runProcess(CHECK_BINARY, {"--verify", folder});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "01 ok\nТестов: 1, верны: 1, неверны: 0\n");
  EXPECT_EQ(r.err, "ok  \r\n");
}

// Test names are shown as the checker shows a comment: a line break or a
// control byte in a name is drawn as its glyph, so each test keeps its line.
TEST(Jury, VerifyAFolderShowsNamesAsGlyphs) {
  if (targetIsWindows()) GTEST_SKIP() << "Windows file names hold no control characters";
  TempDir dir;
  dir.write("a\nb.in", "2 + 3 * 4\n");
  dir.write("a\nb.ans", "20\n");
  dir.write("bell\a.in", "7\n");
  dir.write("bell\a.ans", "7\n");
  const ProcessResult r = runProcess(CHECK_BINARY, {"--verify", dir.path()});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "a◙b ok\nbell• ok\nТестов: 2, верны: 2, неверны: 0\n");
  EXPECT_EQ(r.err, "ok  \r\n");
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
// mode; a tool takes them before and after its word, and speaks English too.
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
