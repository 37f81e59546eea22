// The whole check through the real binary: the typical run, the matching of
// the contestant's tokens, every outcome of the main flow, the mended faults
// and parentheses nested ten million deep.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "framework/cp866.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

// A message in both forms: UTF-8 as the console shows it, code page 866 as
// the result file holds it.
struct Msg {
  std::string utf8;
  std::string cp;
  Msg operator+(const std::string& ascii) const { return {utf8 + ascii, cp + ascii}; }
};
#define MSG(s) Msg{s, std::string(std::string_view(cp866(s)))}

constexpr int kFail = 5;

Msg description(int code) {
  switch (code) {
    case 0: return MSG("ok");
    case 1: return MSG("WA Неверный ответ");
    case 2: return MSG("PE Неверный формат вывода");
    case 6: return MSG("PC Частично верный ответ");
    default: ADD_FAILURE() << "no description for code " << code; return {};
  }
}

struct Files {
  std::string input, output, answer;
};

// Writes the three files of a run.
Files writeFiles(const TempDir& dir, const std::string& input, const std::string& output,
                 const std::string& answer) {
  return {dir.write("input.txt", input), dir.write("output.txt", output),
          dir.write("answer.txt", answer)};
}

// Runs check on `files` twice, with a result file and without, and checks
// everything it promises for the verdict `code` with `comment`.
void expectVerdict(const TempDir& dir, const Files& files, int code, const Msg& comment) {
  const std::string result = dir.file("result.txt");
  std::remove(result.c_str());
  const ProcessResult withFile =
      runProcess(CHECK_BINARY, {files.input, files.output, files.answer, result});
  const ProcessResult onConsole = runProcess(CHECK_BINARY, {files.input, files.output, files.answer});
  EXPECT_EQ(withFile.out, "");
  EXPECT_EQ(onConsole.out, "");
  if (code == kFail) {
    const std::string console = "ОШИБКА " + comment.utf8 + " \r\n";
    EXPECT_EQ(withFile.exitCode, kFail);
    EXPECT_EQ(withFile.err, console);
    EXPECT_FALSE(fileExists(result));
    EXPECT_EQ(onConsole.exitCode, kFail);
    EXPECT_EQ(onConsole.err, console);
    return;
  }
  const Msg d = description(code);
  EXPECT_EQ(withFile.exitCode, 0);
  EXPECT_EQ(withFile.err, "");
  EXPECT_EQ(readFile(result), ".Result Number = " + std::to_string(code) +
                                  "\r\n.Result Description = " + d.cp +
                                  "\r\n.Check Comments = " + comment.cp + "\r\n");
  EXPECT_EQ(onConsole.exitCode, code);
  EXPECT_EQ(onConsole.err, d.utf8 + " " + comment.utf8 + " \r\n");
}

std::string shown(std::string s) {
  std::string out;
  for (char c : s) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

TEST(Checker, TypicalRun) {
  TempDir dir;
  const Files files = writeFiles(dir, "2 + 3 * 4\r\n", "20\r\n(2+3)*4\r\n", "20\r\n");
  const ProcessResult r = runProcess(CHECK_BINARY, {files.input, files.output, files.answer});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "ok  \r\n");
  expectVerdict(dir, files, 0, MSG(""));
}

// Given 2 + 3 * 4 with the jury's 20: a claimed 14 makes a sound expression
// worth 14 a wrong answer "Э-э, ...", which shows that every token matched and
// the value is 14; a claimed 20 turns a fault into partial credit.
TEST(Checker, MatchingAgainstTheGivenExpression) {
  struct Case {
    std::string given, claimed, expression;
    int code;
    Msg comment;
  };
  const std::string given = "2 + 3 * 4";
  const std::vector<Case> cases = {
      {given, "14", "2+(3*4)", 1, MSG("Э-э, батенька! Это не максимум!")},
      {given, "20", "(2+3)*4", 0, MSG("")},
      {given, "14", "((2))+3*4", 1, MSG("Э-э, батенька! Это не максимум!")},
      {given, "14", "2.0 + 3 * 4.000001", 1, MSG("Э-э, батенька! Это не максимум!")},
      {given, "20", "2+3*5", 6, MSG("Значение правильное. Не то число 4 в выражении! Обманываете-с!")},
      {given, "14", "2*3*4", 1, MSG("В исходном выражении +. А у вас что?!")},
      {given, "20", "2+3*4+1", 6, MSG("Значение правильное. Ваше выражение длиннее исходного! Бардак!")},
      {given, "20", "2+3*4a", 6, MSG("Значение правильное. Нечто странное в выражении....")},
      {given, "14", "2+3*4e", 1, MSG("Число в выражениии не является числом. Странно, да?")},
      {given, "20", "-2+3*4", 6, MSG("Значение правильное. Не то число 2 в выражении! Обманываете-с!")},
      // Faults of the given expression: failures whatever the claimed value.
      {"2 + x", "7", "2+5", kFail, MSG("Внимательно проверьте входной файл!")},
      {"2 + x", "20", "2+5", kFail, MSG("Внимательно проверьте входной файл!")},
      {"2 + 1.2.3", "3", "2+1", kFail, MSG("Проверьте входной файл!")},
      {"2 + 1.2.3", "20", "2+1", kFail, MSG("Проверьте входной файл!")},
      // The given line is checked whole before the contestant's first token:
      // a broken line is the jury's failure even where no token reaches the fault.
      {"2 + 3 * 4 x", "20", "(2+3)*4", kFail, MSG("Внимательно проверьте входной файл!")},
      {"1e1 + 2", "12", "1e1+2", kFail, MSG("Внимательно проверьте входной файл!")},
      {"", "20", "(2+3)*4", kFail, MSG("Внимательно проверьте входной файл!")},
      {"2 3 + 4", "14", "2+3*4", kFail, MSG("Внимательно проверьте входной файл!")},
      {"2 + 3 *", "20", "(2+3)*4", kFail, MSG("Внимательно проверьте входной файл!")},
      {"2 + 3 $ 4", "20", "(2+3)*4", kFail, MSG("Внимательно проверьте входной файл!")},
      {"2 + 3 * 4 + 1.2.3", "20", "x", kFail, MSG("Проверьте входной файл!")},
      {"1.2.3 + x", "20", "", kFail, MSG("Проверьте входной файл!")},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE("given \"" + c.given + "\", claimed " + c.claimed + ", expression \"" +
                 c.expression + "\"");
    const Files files = writeFiles(dir, c.given + "\r\n", c.claimed + "\r\n" + c.expression + "\r\n", "20\r\n");
    expectVerdict(dir, files, c.code, c.comment);
  }
}

// Given 2 + 3 * 4; S14 is realToText(14).
TEST(Checker, Outcomes) {
  struct Case {
    std::string answer, output;
    int code;
    Msg comment;
  };
  const std::string s14 = " 1.40000000000000E+0001";
  TempDir dir;
  const std::string answerPath = dir.file("answer.txt");
  const std::vector<Case> cases = {
      {"20", "20\r\n(2+3)*4\r\n", 0, MSG("")},
      {"20", "20.000001\r\n(2 + 3)\r\n * 4\r\n", 0, MSG("")},
      {"20", " \t20 (2+3)*4", 0, MSG("")},
      {"20", "14\r\n2+3*4\r\n", 1, MSG("Э-э, батенька! Это не максимум!")},
      {"20", "24\r\n2+3*4\r\n", 1,
       MSG("Облом! Выданное в первой строке значение не совпадает со значением выражения ") + s14},
      {"20", "21\r\n(2+3)*4\r\n", 6, MSG("Выражение правильное! А его значение указано неверно!")},
      {"20", "20\r\n2+3*4\r\n", 6,
       MSG("Значение правильное. Облом! Выданное в первой строке значение не совпадает со "
           "значением выражения ") + s14},
      {"20", "20\r\n(2+3*4\r\n", 6, MSG("Значение правильное. В выражении не согласованы скобки")},
      {"20", "25\r\n(2+3)*4)\r\n", 1,
       MSG("Странное у вас выражение. Уже все посчитано, но еще не кончилось!")},
      {"20", "20\r\n(2+3)\r\n", 6,
       MSG("Значение правильное. Ваше выражение уже кончилось, а исходное - нет!")},
      {"20", "20\r\n(2+3)*\r\n", 6,
       MSG("Значение правильное. Все, конечно, хорошо, но вот выражение кончилось раньше времени")},
      {"20", "20\r\n", 6,
       MSG("Значение правильное. Все, конечно, хорошо, но вот выражение кончилось раньше времени")},
      {"20", "30\r\n(2+3)*4*1\r\n", 1, MSG("Ваше выражение длиннее исходного! Бардак!")},
      {"20", "20\r\n2+)3*4\r\n", 6, MSG("Значение правильное. Бред в выражении")},
      {"20", "", 2, MSG("Неожиданный конец файла, ожидалось вещественное число")},
      {"20", "twenty\r\n(2+3)*4\r\n", 2, MSG("Вместо \"twenty\" ожидалось вещественное число")},
      // A sound expression worth more than the jury's maximum: the answer file
      // is wrong, whatever value was claimed.
      {"10", "20\r\n(2+3)*4\r\n", kFail, MSG("Ответ участника лучше ответа жюри! Проверьте файл ответа.")},
      {"14", "30\r\n(2+3)*4\r\n", kFail, MSG("Ответ участника лучше ответа жюри! Проверьте файл ответа.")},
      {"14", "14\r\n(2+3)*4\r\n", kFail, MSG("Ответ участника лучше ответа жюри! Проверьте файл ответа.")},
      {"19.9999", "20\r\n(2+3)*4\r\n", 0, MSG("")},
      {"14", "20\r\n(2+3)*4)\r\n", 1,
       MSG("Странное у вас выражение. Уже все посчитано, но еще не кончилось!")},
      {"14", "14\r\n(2+3)*4*1\r\n", 6,
       MSG("Значение правильное. Ваше выражение длиннее исходного! Бардак!")},
      {"", "20\r\n(2+3)*4\r\n", kFail,
       MSG("Неожиданный конец файла, ожидалось вещественное число (") + answerPath + ")"},
      {"2O", "20\r\n(2+3)*4\r\n", kFail,
       MSG("Вместо \"2O\" ожидалось вещественное число (") + answerPath + ")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("answer \"" + c.answer + "\", output \"" + shown(c.output) + "\"");
    expectVerdict(dir, writeFiles(dir, "2 + 3 * 4\r\n", c.output, c.answer), c.code, c.comment);
  }
}

// The answer and the claimed value are read before the given line is
// checked, so their failures come first; a missing input file reads as an
// empty line.
TEST(Checker, GivenLineCheckedAfterTheValues) {
  TempDir dir;
  const std::string answerPath = dir.file("answer.txt");
  const Files broken = writeFiles(dir, "2 + x\r\n", "20\r\n(2+3)*4\r\n", "");
  expectVerdict(dir, broken, kFail,
                MSG("Неожиданный конец файла, ожидалось вещественное число (") + answerPath + ")");
  expectVerdict(dir, writeFiles(dir, "2 + x\r\n", "twenty\r\n", "20\r\n"), 2,
                MSG("Вместо \"twenty\" ожидалось вещественное число"));
  Files missingInput = writeFiles(dir, "", "20\r\n(2+3)*4\r\n", "20\r\n");
  missingInput.input = dir.file("no-such-input.txt");
  expectVerdict(dir, missingInput, kFail, MSG("Внимательно проверьте входной файл!"));
}

TEST(Checker, MendedFaults) {
  struct Case {
    std::string given, answer, output;
    int code;
    Msg comment;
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
      {line255, "128", "128\r\n" + line255 + "\r\n", 0, MSG("")},
      {line255, "128", "129\r\n" + line255 + "+1\r\n", 1,
       MSG("Ваше выражение длиннее исходного! Бардак!")},
      {line255, "128", "128\r\n(" + line255.substr(0, 253) + ")\r\n", 6,
       MSG("Значение правильное. Ваше выражение уже кончилось, а исходное - нет!")},
      // A negative maximum (-799999999999997.6 from 0.8*(3-1000000000000000))
      // printed right; the evaluation lands one spacing of the extended values
      // (about 6e-5) away from it.
      {negative, "-799999999999997.6", "-799999999999997.6\r\n0.8*(3-1000000000000000)\r\n", 0,
       MSG("")},
      {negative, "-799999999999997.6", "-999999999999997.6\r\n0.8*3-1000000000000000\r\n", 1,
       MSG("Э-э, батенька! Это не максимум!")},
      // A rewritten number stands for the given one: the wrong
      // parenthesisation stays worth about 0, not 999999.
      {tiny, "999999", "999999\r\n0.000001*(1000000000000-1000000)\r\n", 0, MSG("")},
      {tiny, "999999", "999999\r\n0.00000199999*1000000000000-1000000\r\n", 6,
       MSG("Значение правильное. Облом! Выданное в первой строке значение не совпадает со "
           "значением выражения  5.68434188608080E-0014")},
      {tiny, "999999", "999999\r\n0.000001*1000000000000-1000000\r\n", 6,
       MSG("Значение правильное. Облом! Выданное в первой строке значение не совпадает со "
           "значением выражения  5.68434188608080E-0014")},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE("given \"" + c.given + "\", answer " + c.answer + ", output \"" + shown(c.output) +
                 "\"");
    expectVerdict(dir, writeFiles(dir, c.given + "\r\n", c.output, c.answer + "\r\n"), c.code,
                  c.comment);
  }
}

// A run of check with its peak memory, taken from wait4.  The child is forked
// from this small process, so its peak is at least this process's resident
// size at the fork; the comparison below is between runs forked alike.
struct MeasuredRun {
  int exitCode = -1;
  std::string out, err;
  long maxRssKib = 0;
};

MeasuredRun runMeasured(const TempDir& dir, const std::vector<std::string>& args) {
  const std::string outPath = dir.file("stdout.txt");
  const std::string errPath = dir.file("stderr.txt");
  // Under a launcher its process is the one measured, the binary inside it.
  std::vector<std::string> strings = testLauncher();
  strings.push_back(CHECK_BINARY);
  const std::string program = strings.front();
  strings.insert(strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) {
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::unsetenv("NO_COLOR");
    ::unsetenv("CLICOLOR_FORCE");
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  MeasuredRun run;
  int status = 0;
  rusage usage{};
  if (pid > 0 && ::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
    run.exitCode = WEXITSTATUS(status);
  }
  run.maxRssKib = usage.ru_maxrss;
  run.out = readFile(outPath);
  run.err = readFile(errPath);
  return run;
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
    Msg console;
  };
  const std::vector<Case> cases = {
      {"around the whole answer",
       {{'(', kDepth, ""}, {0, 0, "(2+3)*4"}, {')', kDepth, ""}},
       MSG("ok  \r\n")},
      {"around each part",
       {{'(', kDepth, ""}, {0, 0, "2+"}, {'(', kDepth, ""}, {0, 0, "3"}, {')', 2 * kDepth, ""},
        {0, 0, "*4"}},
       MSG("ok  \r\n")},
      {"one \"(\" too many",
       {{'(', kDepth + 1, ""}, {0, 0, "(2+3)*4"}, {')', kDepth, ""}},
       MSG("PC Частично верный ответ Значение правильное. В выражении не согласованы скобки \r\n")},
      {"one \"(\" missing",
       {{'(', kDepth - 1, ""}, {0, 0, "(2+3)*4"}, {')', kDepth, ""}},
       MSG("PC Частично верный ответ Значение правильное. Странное у вас выражение. Уже все "
           "посчитано, но еще не кончилось! \r\n")},
  };

  TempDir dir;
  const Files small = writeFiles(dir, "2 + 3 * 4\r\n", "20\r\n(2+3)*4\r\n", "20\r\n");
  const MeasuredRun baseline = runMeasured(dir, {small.input, small.output, small.answer});
  ASSERT_EQ(baseline.err, "ok  \r\n");
  ASSERT_GT(baseline.maxRssKib, 0);

  const std::string output = dir.file("deep.txt");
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

    const MeasuredRun run = runMeasured(dir, {small.input, output, small.answer});
    EXPECT_EQ(run.exitCode, c.console.utf8.starts_with("ok") ? 0 : 6);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.console.utf8);
    EXPECT_LE(run.maxRssKib, baseline.maxRssKib + 1024)
        << "peak memory " << run.maxRssKib << " KiB against " << baseline.maxRssKib
        << " KiB for the small sample";
  }
  std::remove(output.c_str());
}

}  // namespace
