// The whole check through the real binary: the typical run, the matching of
// the contestant's tokens, every outcome of the main flow, the mended faults
// and parentheses nested ten million deep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "support/bytes.h"
#include "support/check_binary.h"
#include "support/reports.h"
#include "support/run_process.h"
#include "support/task_files.h"
#include "support/temp_dir.h"

namespace {

// Runs check on `files` on the console and with a result file, and checks
// both reports of the verdict `code` with `comment` (UTF-8).
void expectVerdict(const TaskFiles& files, int code, const std::string& comment) {
  ::expectVerdict(CHECK_BINARY, files.args(), files.result, code, consoleLine(code, comment));
}

TEST(Checker, TypicalRun) {
  const TaskFiles files("2 + 3 * 4\r\n", "20\r\n(2+3)*4\r\n", "20\r\n");
  const ProcessResult r = runProcess(CHECK_BINARY, files.args());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "ok  \r\n");
  expectVerdict(files, 0, "");
}

// Given 2 + 3 * 4 with the jury's 20: a claimed 14 makes a sound expression
// worth 14 a wrong answer "Э-э, ...", which shows that every token matched and
// the value is 14; a claimed 20 turns a fault into partial credit.
TEST(Checker, MatchingAgainstTheGivenExpression) {
  struct Case {
    std::string given, claimed, expression;
    int code;
    std::string comment;
  };
  const std::string given = "2 + 3 * 4";
  const std::vector<Case> cases = {
      {given, "14", "2+(3*4)", 1, "Э-э, батенька! Это не максимум!"},
      {given, "20", "(2+3)*4", 0, ""},
      {given, "14", "((2))+3*4", 1, "Э-э, батенька! Это не максимум!"},
      {given, "14", "2.0 + 3 * 4.000001", 1, "Э-э, батенька! Это не максимум!"},
      {given, "20", "2+3*5", 6, "Значение правильное. Не то число 4 в выражении! Обманываете-с!"},
      {given, "14", "2*3*4", 1, "В исходном выражении +. А у вас что?!"},
      {given, "20", "2+3*4+1", 6, "Значение правильное. Ваше выражение длиннее исходного! Бардак!"},
      {given, "20", "2+3*4a", 6, "Значение правильное. Нечто странное в выражении...."},
      {given, "14", "2+3*4e", 1, "Число в выражениии не является числом. Странно, да?"},
      {given, "20", "-2+3*4", 6, "Значение правильное. Не то число 2 в выражении! Обманываете-с!"},
      // Faults of the given expression: failures whatever the claimed value.
      {"2 + x", "7", "2+5", kFail, "Внимательно проверьте входной файл!"},
      {"2 + x", "20", "2+5", kFail, "Внимательно проверьте входной файл!"},
      {"2 + 1.2.3", "3", "2+1", kFail, "Проверьте входной файл!"},
      {"2 + 1.2.3", "20", "2+1", kFail, "Проверьте входной файл!"},
      // The given line is checked whole before the contestant's first token:
      // a broken line is the jury's failure even where no token reaches the fault.
      {"2 + 3 * 4 x", "20", "(2+3)*4", kFail, "Внимательно проверьте входной файл!"},
      {"1e1 + 2", "12", "1e1+2", kFail, "Внимательно проверьте входной файл!"},
      {"", "20", "(2+3)*4", kFail, "Внимательно проверьте входной файл!"},
      {"2 3 + 4", "14", "2+3*4", kFail, "Внимательно проверьте входной файл!"},
      {"2 + 3 *", "20", "(2+3)*4", kFail, "Внимательно проверьте входной файл!"},
      {"2 + 3 $ 4", "20", "(2+3)*4", kFail, "Внимательно проверьте входной файл!"},
      // A tab or a parenthesis after the last number: no token reaches it, so
      // only the whole line's check finds it (otherwise the contestant is blamed).
      {"2 + 3 * 4\t", "20", "(2+3)*4", kFail, "Внимательно проверьте входной файл!"},
      {"2 + 3 * 4)", "20", "(2+3)*4", kFail, "Внимательно проверьте входной файл!"},
      {"2 + 3 * 4 \t ", "14", "2+3*4", kFail, "Внимательно проверьте входной файл!"},
      {"2 + 3 * 4 + 1.2.3", "20", "x", kFail, "Проверьте входной файл!"},
      {"1.2.3 + x", "20", "", kFail, "Проверьте входной файл!"},
  };
  const TaskFiles files;
  for (const Case& c : cases) {
    SCOPED_TRACE("given \"" + c.given + "\", claimed " + c.claimed + ", expression \"" +
                 c.expression + "\"");
    files.write(c.given + "\r\n", c.claimed + "\r\n" + c.expression + "\r\n", "20\r\n");
    expectVerdict(files, c.code, c.comment);
  }
}

// Given 2 + 3 * 4; S14 is realToText(14).
TEST(Checker, Outcomes) {
  struct Case {
    std::string answer, output;
    int code;
    std::string comment;
  };
  const std::string s14 = " 1.40000000000000E+0001";
  const TaskFiles files;
  const std::string answerPath = files.answer;
  const std::vector<Case> cases = {
      {"20", "20\r\n(2+3)*4\r\n", 0, ""},
      {"20", "20.000001\r\n(2 + 3)\r\n * 4\r\n", 0, ""},
      {"20", " \t20 (2+3)*4", 0, ""},
      {"20", "14\r\n2+3*4\r\n", 1, "Э-э, батенька! Это не максимум!"},
      {"20", "24\r\n2+3*4\r\n", 1,
       "Облом! Выданное в первой строке значение не совпадает со значением выражения " + s14},
      {"20", "21\r\n(2+3)*4\r\n", 6, "Выражение правильное! А его значение указано неверно!"},
      {"20", "20\r\n2+3*4\r\n", 6,
       "Значение правильное. Облом! Выданное в первой строке значение не совпадает со "
       "значением выражения " +
           s14},
      {"20", "20\r\n(2+3*4\r\n", 6, "Значение правильное. В выражении не согласованы скобки"},
      {"20", "25\r\n(2+3)*4)\r\n", 1,
       "Странное у вас выражение. Уже все посчитано, но еще не кончилось!"},
      {"20", "20\r\n(2+3)\r\n", 6,
       "Значение правильное. Ваше выражение уже кончилось, а исходное - нет!"},
      {"20", "20\r\n(2+3)*\r\n", 6,
       "Значение правильное. Все, конечно, хорошо, но вот выражение кончилось раньше времени"},
      {"20", "20\r\n", 6,
       "Значение правильное. Все, конечно, хорошо, но вот выражение кончилось раньше времени"},
      {"20", "30\r\n(2+3)*4*1\r\n", 1, "Ваше выражение длиннее исходного! Бардак!"},
      {"20", "20\r\n2+)3*4\r\n", 6, "Значение правильное. Бред в выражении"},
      {"20", "", 2, "Неожиданный конец файла, ожидалось вещественное число"},
      {"20", "twenty\r\n(2+3)*4\r\n", 2, "Вместо \"twenty\" ожидалось вещественное число"},
      // A sound expression worth more than the jury's maximum: the answer file
      // is wrong, whatever value was claimed.
      {"10", "20\r\n(2+3)*4\r\n", kFail,
       "Ответ участника лучше ответа жюри! Проверьте файл ответа."},
      {"14", "30\r\n(2+3)*4\r\n", kFail,
       "Ответ участника лучше ответа жюри! Проверьте файл ответа."},
      {"14", "14\r\n(2+3)*4\r\n", kFail,
       "Ответ участника лучше ответа жюри! Проверьте файл ответа."},
      {"19.9999", "20\r\n(2+3)*4\r\n", 0, ""},
      {"14", "20\r\n(2+3)*4)\r\n", 1,
       "Странное у вас выражение. Уже все посчитано, но еще не кончилось!"},
      {"14", "14\r\n(2+3)*4*1\r\n", 6,
       "Значение правильное. Ваше выражение длиннее исходного! Бардак!"},
      {"", "20\r\n(2+3)*4\r\n", kFail,
       "Неожиданный конец файла, ожидалось вещественное число (" + answerPath + ")"},
      {"2O", "20\r\n(2+3)*4\r\n", kFail,
       "Вместо \"2O\" ожидалось вещественное число (" + answerPath + ")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("answer \"" + c.answer + "\", output \"" + printable(c.output) + "\"");
    files.write("2 + 3 * 4\r\n", c.output, c.answer);
    expectVerdict(files, c.code, c.comment);
  }
}

// The answer and the claimed value are read before the given line is
// checked, so their failures come first; a missing input file reads as an
// empty line.
TEST(Checker, GivenLineCheckedAfterTheValues) {
  const TaskFiles files("2 + x\r\n", "20\r\n(2+3)*4\r\n", "");
  expectVerdict(files, kFail,
                "Неожиданный конец файла, ожидалось вещественное число (" + files.answer + ")");
  files.write("2 + x\r\n", "twenty\r\n", "20\r\n");
  expectVerdict(files, 2, "Вместо \"twenty\" ожидалось вещественное число");
  files.write("", "20\r\n(2+3)*4\r\n", "20\r\n");
  ::expectVerdict(CHECK_BINARY, {files.dir.file("no-such-input.txt"), files.output, files.answer},
                  files.result, kFail, consoleLine(kFail, "Внимательно проверьте входной файл!"));
}

TEST(Checker, MendedFaults) {
  struct Case {
    std::string given, answer, output;
    int code;
    std::string comment;
  };
  const std::string line255 = [] {
    std::string s = "1";
    for (int i = 0; i < 127; ++i) s += "+1";
    return s;
  }();
  const std::string tiny = "0.000001 * 1000000000000 - 1000000";
  const std::string negative = "0.8 * 3 - 1000000000000000";
  const std::vector<Case> cases = {
      // A given line of 255 characters still ends in its marker.
      {line255, "128", "128\r\n" + line255 + "\r\n", 0, ""},
      {line255, "128", "129\r\n" + line255 + "+1\r\n", 1,
       "Ваше выражение длиннее исходного! Бардак!"},
      {line255, "128", "128\r\n(" + line255.substr(0, 253) + ")\r\n", 6,
       "Значение правильное. Ваше выражение уже кончилось, а исходное - нет!"},
      // A negative maximum (-799999999999997.6 from 0.8*(3-1000000000000000))
      // printed right; the evaluation lands one spacing of the extended values
      // (about 6e-5) away from it.
      {negative, "-799999999999997.6", "-799999999999997.6\r\n0.8*(3-1000000000000000)\r\n", 0, ""},
      {negative, "-799999999999997.6", "-999999999999997.6\r\n0.8*3-1000000000000000\r\n", 1,
       "Э-э, батенька! Это не максимум!"},
      // A rewritten number stands for the given one: the wrong
      // parenthesisation stays worth about 0, not 999999.
      {tiny, "999999", "999999\r\n0.000001*(1000000000000-1000000)\r\n", 0, ""},
      {tiny, "999999", "999999\r\n0.00000199999*1000000000000-1000000\r\n", 6,
       "Значение правильное. Облом! Выданное в первой строке значение не совпадает со "
       "значением выражения  5.68434188608080E-0014"},
      {tiny, "999999", "999999\r\n0.000001*1000000000000-1000000\r\n", 6,
       "Значение правильное. Облом! Выданное в первой строке значение не совпадает со "
       "значением выражения  5.68434188608080E-0014"},
  };
  const TaskFiles files;
  for (const Case& c : cases) {
    SCOPED_TRACE("given \"" + c.given + "\", answer " + c.answer + ", output \"" +
                 printable(c.output) + "\"");
    files.write(c.given + "\r\n", c.output, c.answer + "\r\n");
    expectVerdict(files, c.code, c.comment);
  }
}

// Appends `count` copies of `c` to `file` without holding them in memory.
void writeRun(std::FILE* file, char c, long count) {
  static char chunk[1 << 16];
  std::fill(std::begin(chunk), std::end(chunk), c);
  while (count > 0) {
    const long n = std::min<long>(count, sizeof chunk);
    std::fwrite(chunk, 1, static_cast<std::size_t>(n), file);
    count -= n;
  }
}

TEST(Checker, DeepNesting) {
  constexpr long kDepth = 10'000'000;
  struct Piece {
    char c;  // a run of this character, or 0 for `text`
    long count;
    const char* text;
  };
  struct Case {
    std::string name;
    std::vector<Piece> pieces;
    std::string console;
  };
  const std::vector<Case> cases = {
      {"around the whole answer",
       {{'(', kDepth, ""}, {0, 0, "(2+3)*4"}, {')', kDepth, ""}},
       "ok  \r\n"},
      {"around each part",
       {{'(', kDepth, ""},
        {0, 0, "2+"},
        {'(', kDepth, ""},
        {0, 0, "3"},
        {')', 2 * kDepth, ""},
        {0, 0, "*4"}},
       "ok  \r\n"},
      {"one \"(\" too many",
       {{'(', kDepth + 1, ""}, {0, 0, "(2+3)*4"}, {')', kDepth, ""}},
       "PC Частично верный ответ Значение правильное. В выражении не согласованы скобки \r\n"},
      {"one \"(\" missing",
       {{'(', kDepth - 1, ""}, {0, 0, "(2+3)*4"}, {')', kDepth, ""}},
       "PC Частично верный ответ Значение правильное. Странное у вас выражение. Уже все "
       "посчитано, но еще не кончилось! \r\n"},
  };

  // A child's peak counts this process's own peak at the start (the kernel
  // keeps the larger of the two), which grows as the test runs, the more so
  // under an emulator: so each run is held to the small sample run right
  // after it, which counts at least as much of this process.
  const TaskFiles small;
  const auto baseline = [&small] {
    const ProcessResult r = runProcess(CHECK_BINARY, small.args());
    EXPECT_EQ(r.err, "ok  \r\n");
    EXPECT_GT(r.maxRssKib, 0);
    return r.maxRssKib;
  };

  const std::string output = small.dir.file("deep.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::FILE* file = std::fopen(output.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("20\r\n", file);
    for (const Piece& p : c.pieces) {
      if (p.c != 0) {
        writeRun(file, p.c, p.count);
      } else {
        std::fputs(p.text, file);
      }
    }
    std::fputs("\r\n", file);
    ASSERT_EQ(std::fclose(file), 0);

    const ProcessResult run = runProcess(CHECK_BINARY, {small.input, output, small.answer});
    EXPECT_EQ(run.exitCode, c.console.starts_with("ok") ? 0 : 6);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.console);
    const long smallPeak = baseline();
    EXPECT_LE(run.maxRssKib, smallPeak + 1024)
        << "peak memory " << run.maxRssKib << " KiB against " << smallPeak
        << " KiB for the small sample";
  }
  std::remove(output.c_str());
}

}  // namespace
