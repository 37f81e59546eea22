// The console as a person sees it: standard error, UTF-8, colours chosen by
// the environment, the tone on a terminal, control bytes drawn as glyphs, and
// names converted to code page 866.  Standard output stays empty throughout.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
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

using Env = Environment;

ProcessOptions withEnv(Env env, bool errOnTerminal = false) {
  ProcessOptions options;
  options.env = std::move(env);
  options.errOnTerminal = errOnTerminal;
  return options;
}

const Env kForceColour = {{"CLICOLOR_FORCE", "1"}};

// --- Colour and tone --------------------------------------------------------

TEST(Console, ExactBytesWithColourForcedAndOff) {
  const TaskFiles t(kTypicalInput, "14\r\n2+3*4\r\n", kTypicalAnswer);  // a wrong answer
  const ProcessResult plain = runQuiet(CHECK_BINARY, t.args());
  EXPECT_EQ(plain.exitCode, 1);
  EXPECT_EQ(plain.err, "WA Неверный ответ Э-э, батенька! Это не максимум! \r\n");

  const ProcessResult coloured = runQuiet(CHECK_BINARY, t.args(), withEnv(kForceColour));
  EXPECT_EQ(coloured.exitCode, 1);
  EXPECT_EQ(coloured.err,
            kEsc + "91mWA Неверный ответ" + kEsc + "39m Э-э, батенька! Это не максимум! \r\n");

  const TaskFiles ok(kTypicalInput, "20\n(2+3)*4\n", kTypicalAnswer);
  EXPECT_EQ(runQuiet(CHECK_BINARY, ok.args(), withEnv(kForceColour)).err,
            kEsc + "92mok" + kEsc + "39m  \r\n");
}

// Which environment turns colour on, and when the tone sounds.  A failure
// shows both: "ОШИБКА" in light red, the BEL right after it, then the comment
// in the ordinary colour.
TEST(Console, ColourAndToneFollowTheEnvironmentAndTheTerminal) {
  struct Case {
    Env env;
    bool terminal;
    bool colour;
  };
  const Case cases[] = {
      {{{"TERM", "xterm"}}, false, false},
      {{{"CLICOLOR_FORCE", "1"}}, false, true},
      {{{"CLICOLOR_FORCE", "yes"}}, false, true},
      {{{"CLICOLOR_FORCE", "0"}}, false, false},
      {{{"CLICOLOR_FORCE", ""}}, false, false},
      {{{"NO_COLOR", "1"}, {"CLICOLOR_FORCE", "1"}}, false, false},  // NO_COLOR wins
      {{{"NO_COLOR", ""}, {"CLICOLOR_FORCE", "1"}}, false, true},    // an empty NO_COLOR is unset
      {{{"TERM", "xterm"}}, true, true},
      {{{"TERM", std::nullopt}}, true, true},
      {{{"TERM", "dumb"}}, true, false},
      {{{"TERM", "dumb"}, {"CLICOLOR_FORCE", "1"}}, true, true},
      {{{"TERM", "xterm"}, {"NO_COLOR", "1"}}, true, false},
      {{{"TERM", "xterm"}, {"CLICOLOR_FORCE", "0"}}, true, true},  // "0" only does not force
  };
  TempDir dir;
  const std::string empty = dir.write("empty.txt", "");
  for (const Case& c : cases) {
    // Under wine a terminal is a Windows console, whose bytes are wine's own
    // rendering of it; the Windows tests read that console back instead.
    if (c.terminal && targetIsWindows()) continue;
    std::string where = c.terminal ? "terminal" : "pipe";
    for (const auto& [name, value] : c.env) {
      where += " " + name;
      where += value ? '=' + printable(*value) : std::string(" unset");
    }
    const ProcessResult r =
        runQuiet(QUIT_PROBE_BINARY, {"5", "сбой", empty, empty, empty}, withEnv(c.env, c.terminal));
    EXPECT_EQ(r.exitCode, 5) << where;
    const std::string expected = (c.colour ? kEsc + "91m" : "") + "ОШИБКА" +
                                 (c.terminal ? "\a" : "") + (c.colour ? kEsc + "39m" : "") +
                                 " сбой \r\n";
    EXPECT_EQ(printable(r.err), printable(expected)) << where;
  }
}

TEST(Console, PipeGetsNeitherToneNorColourForEveryFailure) {
  // Failures of the checker's own data, of the command line and of the result
  // file: none sends a BEL or an escape sequence to a pipe.
  TaskFiles t(kTypicalInput, "20\n(2+3)*4\n", kTypicalAnswer);
  const std::vector<std::vector<std::string>> commands = {
      {t.input, t.output, t.dir.path()},
      {t.input},
      {t.input, t.output, t.answer, t.dir.path()},
  };
  for (const auto& args : commands) {
    const ProcessResult r = runQuiet(CHECK_BINARY, args, withEnv({{"TERM", "xterm"}}));
    EXPECT_EQ(r.exitCode, 5) << printable(r.err);
    EXPECT_EQ(r.err.find('\a'), std::string::npos) << printable(r.err);
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << printable(r.err);
    EXPECT_EQ(r.err.rfind("ОШИБКА ", 0), 0u) << printable(r.err);
  }
}

// --- Control bytes as glyphs ------------------------------------------------

// A contestant's word is echoed in the comment.  Its control bytes must reach
// the console as the glyphs of a text screen, never as raw bytes a terminal
// would act on; the result file keeps the raw bytes.  A word cannot hold a
// blank (tab, LF, CR, space) or a byte 26 (the end of the data).
TEST(Console, ControlBytesOfAContestantsWordAppearAsGlyphs) {
  std::string word("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x0B\x0C\x0E\x0F", 13);
  word += "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1B\x1C\x1D\x1E\x1F\x7F";
  word += "\x80\xAF\xE0\xF1\xB0\xDB\xFC\xFF";  // code page 866 letters and signs
  const std::string glyphs =
      " ☺☻♥♦♣♠•◘♂♀♫☼"
      "►◄↕‼¶§▬↨↑↓←∟↔▲▼⌂"
      "Апрё░█№\u00A0";
  const TaskFiles t(kTypicalInput, "1" + word + "\r\n(2+3)*4\r\n", kTypicalAnswer);
  const std::string comment = "Вместо \"1" + glyphs + "\" ожидалось вещественное число";

  const ProcessResult plain = runQuiet(CHECK_BINARY, t.args());
  EXPECT_EQ(plain.exitCode, 2);
  EXPECT_EQ(printable(plain.err), printable("PE Неверный формат вывода " + comment + " \r\n"));

  const ProcessResult coloured = runQuiet(CHECK_BINARY, t.args(), withEnv(kForceColour));
  EXPECT_EQ(printable(coloured.err),
            printable(kEsc + "91mPE Неверный формат вывода" + kEsc + "39m " + comment + " \r\n"));

  const std::string result = t.dir.file("result.txt");
  std::vector<std::string> args = t.args();
  args.push_back(result);
  const ProcessResult filed = runQuiet(CHECK_BINARY, args);
  EXPECT_EQ(filed.exitCode, 0);
  EXPECT_EQ(filed.err, "");
  EXPECT_EQ(printable(readFile(result)),
            printable(CP(".Result Number = 2\r\n.Result Description = PE Неверный формат вывода\r\n"
                         ".Check Comments = Вместо \"1") +
                      word + CP("\" ожидалось вещественное число\r\n")));
}

TEST(Console, EveryControlByteOfACommentHasItsGlyphButLineBreaks) {
  // Through the probe a comment can hold the tab and the byte 26 too; CR and
  // LF stay line breaks.
  std::string comment;
  for (int b = 1; b < 0x20; ++b) comment += static_cast<char>(b);
  comment += '\x7F';
  const std::string glyphs = "☺☻♥♦♣♠•◘○\n♂♀\r♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂";
  TempDir dir;
  const std::string empty = dir.write("empty.txt", "");
  const ProcessResult r = runQuiet(QUIT_PROBE_BINARY, {"1", comment, empty, empty, empty});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(printable(r.err), printable("WA Неверный ответ " + glyphs + " \r\n"));

  const std::string result = dir.file("result.txt");
  EXPECT_EQ(runQuiet(QUIT_PROBE_BINARY, {"1", comment, empty, empty, empty, result}).err, "");
  EXPECT_EQ(printable(readFile(result)),
            printable(CP(".Result Number = 1\r\n.Result Description = WA Неверный ответ\r\n"
                         ".Check Comments = ") +
                      comment + "\r\n"));
}

// --- Names in code page 866 -------------------------------------------------

TEST(Console, NamesAreConvertedToCodePage866) {
  struct Case {
    std::string name;       // as the file system has it (UTF-8, or any bytes)
    std::string shown;      // on the console
    bool anyBytes = false;  // not UTF-8: a name only POSIX systems can have
  };
  const Case cases[] = {
      {"вывод.txt", "вывод.txt"},
      {"Ёлка ё №1.txt", "Ёлка ё №1.txt"},
      {"out€.txt", "out?.txt"},  // a character the code page lacks
      {"😀.txt", "?.txt"},        // outside the basic plane: one "?"
      // Ill-formed UTF-8: one "?" per maximal subpart.
      {"\xFF\xD0.txt", "??.txt", true},
      {"\xE2\x82.txt", "?.txt", true},  // a sequence cut short
      {"\xF0\x9F\x98.txt", "?.txt", true},
      {"\xC0\xAF.txt", "??.txt", true},
      {"\xED\xA0\x80.txt", "???.txt", true},
  };
  for (const Case& c : cases) {
    // Windows names are UTF-16: these bytes cannot reach a Windows program.
    if (c.anyBytes && targetIsWindows()) continue;
    TempDir dir;
    const std::string empty = dir.write("empty.txt", "");
    const std::string missing = dir.file(c.name);
    const ProcessResult r = runQuiet(CHECK_BINARY, {empty, missing, empty});
    EXPECT_EQ(r.exitCode, 2) << printable(c.name);
    EXPECT_EQ(printable(r.err), printable("PE Неверный формат вывода Отсутствует файл " +
                                          dir.path() + "/" + c.shown + " \r\n"))
        << printable(c.name);
  }
}

TEST(Console, NamesInFailuresAndTheUsageTextAreConverted) {
  TempDir dir;
  const std::string empty = dir.write("empty.txt", "");
  const std::string folder = dir.file("каталог€");
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  const ProcessResult read = runQuiet(CHECK_BINARY, {folder, empty, empty});
  EXPECT_EQ(read.exitCode, 5);
  EXPECT_EQ(read.err, "ОШИБКА Ошибка чтения файла (" + dir.path() + "/каталог?) \r\n");

  if (!argv0CanBeChosen()) GTEST_SKIP() << "the launcher of the binaries cannot set argument 0";

  const ProcessResult usage = runQuiet(CHECK_BINARY, {}, [] {
    ProcessOptions options;
    options.argv0 = "/opt/проверка/чек€";
    return options;
  }());
  EXPECT_EQ(usage.exitCode, 5);
  EXPECT_EQ(usage.err,
            "ОШИБКА Тестирующая программа должна вызываться со следующими параметрами:\r\n"
            "чек? <input file> <output file> <answer file> [<result file>] \r\n");
}

}  // namespace
