// The Windows program's own cases, run against check.exe under wine: names
// in Cyrillic and beyond MAX_PATH in every role, raw bytes on a redirected
// standard error and in the result file, the same results as the native
// program on the bundled examples, and the console itself (its characters
// and attributes, read back from the console).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/bytes.h"
#include "support/check_binary.h"
#include "support/reports.h"
#include "support/run_process.h"
#include "support/temp_dir.h"
#include "text/cp866.h"

namespace {

#define SKIP_UNLESS_WINDOWS() \
  if (!targetIsWindows())     \
  GTEST_SKIP() << "a case of the Windows program (built by the windows preset)"

ProcessOptions withEnv(Environment env) {
  ProcessOptions options;
  options.env = std::move(env);
  return options;
}

// --- Names ----------------------------------------------------------------

// The ANSI code page of a Russian or Western Windows cannot hold every name;
// each role here is named in Cyrillic, so a name read through it would be
// "missing".
TEST(Windows, CyrillicNamesInEveryRole) {
  SKIP_UNLESS_WINDOWS();
  TempDir dir;
  const std::string folder = dir.file("задача №1");
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  const std::string input = folder + "/вход.txt";
  const std::string output = folder + "/ответ.txt";
  const std::string answer = folder + "/эталон.txt";
  const std::string result = folder + "/итог.txt";
  dir.write("задача №1/вход.txt", "2 + 3 * 4\r\n");
  dir.write("задача №1/ответ.txt", "20\r\n(2+3)*4\r\n");
  dir.write("задача №1/эталон.txt", "20\r\n");

  const ProcessResult accepted = runQuiet(CHECK_BINARY, {input, output, answer, result});
  EXPECT_EQ(accepted.exitCode, 0);
  EXPECT_EQ(accepted.err, "");
  EXPECT_EQ(readFile(result), resultFileBytes(0, "ok", ""));

  const ProcessResult shown = runQuiet(CHECK_BINARY, {input, output, answer});
  EXPECT_EQ(shown.exitCode, 0);
  EXPECT_EQ(shown.err, "ok  \r\n");

  // Names quoted in messages: the output's (missing) and the answer's.
  const std::string missing = folder + "/нет.txt";
  const ProcessResult absent = runQuiet(CHECK_BINARY, {input, missing, answer, result});
  EXPECT_EQ(absent.exitCode, 0);
  EXPECT_EQ(readFile(result),
            resultFileBytes(2, CP("PE Неверный формат вывода"),
                            CP("Отсутствует файл ") + std::string(utf8ToCp866(missing))));
  dir.write("задача №1/эталон.txt", "");
  const ProcessResult failed = runQuiet(CHECK_BINARY, {input, output, answer});
  EXPECT_EQ(failed.exitCode, 5);
  EXPECT_EQ(failed.err,
            "ОШИБКА Неожиданный конец файла, ожидалось вещественное число (" + answer + ") \r\n");
}

// Past MAX_PATH (260 UTF-16 units) a name works only in the "\\?\" form.
TEST(Windows, NamesBeyondMaxPathInEveryRole) {
  SKIP_UNLESS_WINDOWS();
  TempDir dir;
  std::string deep = dir.path();
  for (const char* part : {"a", "ж", "b"}) {
    deep += '/';
    for (int i = 0; i < 100; ++i) deep += part;
    ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
  }
  const std::string relative = deep.substr(dir.path().size() + 1);
  const std::string input = dir.write(relative + "/input.txt", "2 + 3 * 4\r\n");
  const std::string output = dir.write(relative + "/output.txt", "14\r\n2+3*4\r\n");
  const std::string answer = dir.write(relative + "/answer.txt", "20\r\n");
  const std::string result = deep + "/result.txt";
  ASSERT_GT(input.size(), 300u);

  const ProcessResult r = runQuiet(CHECK_BINARY, {input, output, answer, result});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(readFile(result),
            resultFileBytes(1, CP("WA Неверный ответ"), CP("Э-э, батенька! Это не максимум!")));
  // A directory as the output, its name that long: a read error, as on POSIX,
  // with the name as far as the console's line of 255 characters after the
  // description holds it (a blank, then the comment).
  const ProcessResult folder = runQuiet(CHECK_BINARY, {input, deep, answer, result});
  EXPECT_EQ(folder.exitCode, 5);
  const std::string comment = "Ошибка чтения файла (" + deep;
  std::size_t cut = 0;
  for (int characters = 0; cut < comment.size(); ++cut) {
    const bool lead = (static_cast<unsigned char>(comment[cut]) & 0xC0) != 0x80;
    if (lead && ++characters > 254) break;
  }
  EXPECT_EQ(folder.err, "ОШИБКА " + comment.substr(0, cut));
}

// --- Raw bytes --------------------------------------------------------------

// No newline translation anywhere: a text-mode stream would turn each LF
// into CR LF, so that CR LF became CR CR LF, on the console and in the file.
TEST(Windows, RedirectedStandardErrorAndResultFileKeepTheirBytes) {
  SKIP_UNLESS_WINDOWS();
  TempDir dir;
  const std::string empty = dir.write("empty.txt", "");
  // The usage text holds a line break of its own; argument 0 is the path
  // the program was started with, stripped at "/" and "\".
  const std::string usage =
      "ОШИБКА Тестирующая программа должна вызываться со следующими параметрами:\r\n"
      "check.exe <input file> <output file> <answer file> [<result file>] \r\n";
  const ProcessResult plain = runQuiet(CHECK_BINARY, {empty});
  EXPECT_EQ(plain.exitCode, 5);
  EXPECT_EQ(printable(plain.err), printable(usage));
  const ProcessResult coloured =
      runQuiet(CHECK_BINARY, {empty}, withEnv({{"CLICOLOR_FORCE", "1"}, {"TERM", "xterm"}}));
  EXPECT_EQ(printable(coloured.err),
            printable("\x1b[91mОШИБКА\x1b[39m" + usage.substr(std::string_view("ОШИБКА").size())));

  // A comment with line breaks of every kind, through the probe.
  const std::string result = dir.file("result.txt");
  const std::string comment = "a\r\nb\nc\rd";
  const ProcessResult filed =
      runQuiet(QUIT_PROBE_BINARY, {"9", comment, empty, empty, empty, result});
  EXPECT_EQ(filed.exitCode, 0);
  EXPECT_EQ(printable(readFile(result)),
            printable(resultFileBytes(9, CP("PC3 Частично верный ответ"), comment)));
  const ProcessResult shown = runQuiet(QUIT_PROBE_BINARY, {"9", comment, empty, empty, empty});
  EXPECT_EQ(shown.exitCode, 9);
  EXPECT_EQ(printable(shown.err), printable("PC3 Частично верный ответ " + comment + " \r\n"));
}

// Every bundled example gives check.exe and the native check the same exit
// code, the same redirected standard error (plain and coloured) and the same
// result file.
TEST(Windows, ExamplesGiveTheNativeProgramsBytes) {
  SKIP_UNLESS_WINDOWS();
  ProcessOptions native;
  native.hostProgram = true;
  int examples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(EXAMPLES_DIR)) {
    if (!entry.is_directory()) continue;
    ++examples;
    const std::string dir = entry.path().string() + "/";
    SCOPED_TRACE("examples/" + entry.path().filename().string());
    const std::vector<std::string> args = {dir + "input.txt", dir + "output.txt",
                                           dir + "answer.txt"};
    for (const bool colour : {false, true}) {
      ProcessOptions options;
      if (colour) options.env = {{"CLICOLOR_FORCE", "1"}};
      ProcessOptions nativeOptions = options;
      nativeOptions.hostProgram = true;
      const ProcessResult windows = runQuiet(CHECK_BINARY, args, options);
      const ProcessResult posix = runQuiet(NATIVE_CHECK_BINARY, args, nativeOptions);
      EXPECT_EQ(windows.exitCode, posix.exitCode) << "colour " << colour;
      EXPECT_EQ(printable(windows.err), printable(posix.err)) << "colour " << colour;
    }
    TempDir out;
    std::vector<std::string> filed = args;
    filed.push_back(out.file("windows.txt"));
    const ProcessResult windows = runQuiet(CHECK_BINARY, filed);
    filed.back() = out.file("native.txt");
    const ProcessResult posix = runQuiet(NATIVE_CHECK_BINARY, filed, native);
    EXPECT_EQ(windows.exitCode, posix.exitCode);
    EXPECT_EQ(windows.err, posix.err);
    EXPECT_EQ(printable(readFile(out.file("windows.txt"))),
              printable(readFile(out.file("native.txt"))));
  }
  EXPECT_EQ(examples, 4);
}

// --- The console ------------------------------------------------------------

// What the console probe read back from its console after check.exe ran.
struct ConsoleScreen {
  int exitCode = -1;     // of check.exe
  std::string report;    // the probe's report, UTF-8
  std::string terminal;  // what wine's console sent to the terminal
};

std::string shellQuoted(const std::string& word) {
  std::string out = "'";
  for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs check.exe with `args` in a console (wine gives one to a program on a
// terminal: `script` provides the terminal), whose start attributes are
// brown on blue (16 hexadecimal).
ConsoleScreen onConsole(const TempDir& dir, const std::vector<std::string>& args,
                        Environment env = {}) {
  const std::string report = dir.file("screen.txt");
  std::vector<std::string> words = testLauncher();
  for (const char* word : {CONSOLE_PROBE_BINARY, report.c_str(), "16", CHECK_BINARY}) {
    words.emplace_back(word);
  }
  words.insert(words.end(), args.begin(), args.end());
  std::string command;
  for (const std::string& word : words) {
    if (!command.empty()) command += ' ';
    command += shellQuoted(word);
  }
  ProcessOptions options;
  options.hostProgram = true;
  options.env = std::move(env);
  options.env.emplace_back("TERM", "xterm");
  const ProcessResult r = runProcess("/usr/bin/script", {"-qec", command, "/dev/null"}, options);
  EXPECT_EQ(r.exitCode, 0) << "console probe: " << printable(r.out);
  ConsoleScreen screen;
  screen.report = readFile(report);
  screen.terminal = r.out;
  return screen;
}

// The number of characters of a UTF-8 text.
std::size_t characters(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// Two hexadecimal digits of `attribute` for each character of `utf8`.
std::string cells(std::string_view utf8, const char* attribute) {
  std::string out;
  for (std::size_t i = 0; i < characters(utf8); ++i) out += attribute;
  return out;
}

// The console gets UTF-16 text (one character per letter, not per UTF-8
// byte), no ANSI sequences, and its own attributes: the verdict's colour in
// the foreground bits over the background found at start, and the start
// attributes again for the comment and afterwards.
TEST(Windows, ConsoleShowsTheTextInItsOwnCharactersAndAttributes) {
  SKIP_UNLESS_WINDOWS();
  TempDir dir;
  const std::string input = dir.write("input.txt", "2 + 3 * 4\r\n");
  const std::string output = dir.write("output.txt", "14\r\n2+3*4\r\n");
  const std::string answer = dir.write("answer.txt", "20\r\n");
  const std::string description = "WA Неверный ответ";
  const std::string comment = " Э-э, батенька! Это не максимум!";  // its last blank is cut

  const ConsoleScreen coloured = onConsole(dir, {input, output, answer});
  EXPECT_EQ(coloured.report, "exit 1\nattributes 16\ncursor 0 1\n" + description + comment + "\n" +
                                 cells(description, "1C") + cells(comment, "16") + "\n\n\n");

  const ConsoleScreen plain = onConsole(dir, {input, output, answer}, {{"NO_COLOR", "1"}});
  EXPECT_EQ(plain.report, "exit 1\nattributes 16\ncursor 0 1\n" + description + comment + "\n" +
                              cells(description + comment, "16") + "\n\n\n");
}

// A failure: "ОШИБКА" in light red, the tone, then the comment.  Wine sounds
// Beep as a BEL to the terminal, which shows the tone's place; its pitch and
// length do not reach the terminal.  The control bytes of a comment appear
// as their glyphs.
TEST(Windows, ConsoleShowsAFailureWithTheTone) {
  SKIP_UNLESS_WINDOWS();
  TempDir dir;
  const ConsoleScreen usage = onConsole(dir, {});
  const std::string first =
      "ОШИБКА Тестирующая программа должна вызываться со следующими параметрами:";
  const std::string second = "check.exe <input file> <output file> <answer file> [<result file>]";
  EXPECT_EQ(usage.report, "exit 5\nattributes 16\ncursor 0 2\n" + first + "\n" +
                              cells("ОШИБКА", "1C") + cells(first.substr(12), "16") + "\n" +
                              second + "\n" + cells(second, "16") + "\n\n\n");
  const std::size_t tone = usage.terminal.find('\a');
  ASSERT_NE(tone, std::string::npos) << printable(usage.terminal);
  EXPECT_LT(usage.terminal.find("ОШИБКА"), tone) << printable(usage.terminal);
  EXPECT_GT(usage.terminal.find("Тестирующая"), tone) << printable(usage.terminal);

  // No tone for an ordinary verdict.
  const std::string input = dir.write("input.txt", "2 + 3 * 4\r\n");
  const std::string output = dir.write("output.txt", "20\x01\r\n(2+3)*4\r\n");
  const std::string answer = dir.write("answer.txt", "20\r\n");
  const ConsoleScreen glyph = onConsole(dir, {input, output, answer});
  const std::string line = "PE Неверный формат вывода Вместо \"20☺\" ожидалось вещественное число";
  EXPECT_EQ(glyph.report,
            "exit 2\nattributes 16\ncursor 0 1\n" + line + "\n" +
                cells("PE Неверный формат вывода", "1C") +
                cells(line.substr(std::string_view("PE Неверный формат вывода").size()), "16") +
                "\n\n\n");
  EXPECT_EQ(glyph.terminal.find('\a'), std::string::npos) << printable(glyph.terminal);
}

}  // namespace
