// The judges' protocols through the real binaries: `check --judge=NAME` and,
// when they are built, the single-file sources compiled as they are given to
// a judge (check-NAME, its protocol fixed inside).  Every run is invoked as
// the judge invokes it and checked whole: exit code, standard output,
// standard error, and every file in the test's directory afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "judges/judges.h"
#include "support/bytes.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

enum class Kind { Accepted, Rejected, PresentationError, PartiallyCorrect, Failure };

// What a run must show.
struct Expected {
  int exitCode = 0;
  std::string out;
  std::string err;
  std::map<std::string, std::string> files;  // written into the test's directory
};

const std::string kFeedback = "feedback";

// The files of one test: the typical test of the task unless changed.
struct Files {
  Files() { std::filesystem::create_directory(dir.file(kFeedback)); }
  TempDir dir;
  std::string input = dir.write("input.txt", "2 + 3 * 4\r\n");
  std::string output = dir.write("output.txt", "20\r\n(2+3)*4\r\n");
  std::string answer = dir.write("answer.txt", "20\r\n");
  std::string feedback = dir.file(kFeedback) + "/";  // as given on the command line
  std::string info = dir.file("info.txt");           // ejudge's info file
};

// How a judge invokes the checker and reads its report.
struct Protocol {
  std::string judge;
  std::string usage;   // the file arguments in the usage line
  bool outputOnInput;  // the contestant's output comes on the standard input
  std::vector<std::string> (*arguments)(const Files&);
  Expected (*expected)(Kind, const std::string& line);
};

const Protocol kKattis{
    "kattis", " <input> <answer> <feedback dir> < <output>", true,
    [](const Files& f) {
      return std::vector<std::string>{f.input, f.answer, f.feedback};
    },
    [](Kind kind, const std::string& line) {
      if (kind == Kind::Failure) {
        return Expected{
            1,
            "",
            line,
            {{kFeedback + "/judgemessage.txt", line}, {kFeedback + "/judgeerror.txt", line}}};
      }
      return Expected{
          kind == Kind::Accepted ? 42 : 43, "", "", {{kFeedback + "/judgemessage.txt", line}}};
    }};

const Protocol kCms{"cms", " <input> <correct output> <contestant output>", false,
                    [](const Files& f) {
                      return std::vector<std::string>{f.input, f.answer, f.output};
                    },
                    [](Kind kind, const std::string& line) {
                      switch (kind) {
                        case Kind::Accepted:
                          return Expected{0, "1.0\n", "translate:success\n", {}};
                        case Kind::PartiallyCorrect:
                          return Expected{0, "0.0\n", "translate:partial\n", {}};
                        case Kind::Failure:
                          return Expected{1, "", line, {}};
                        default:
                          return Expected{0, "0.0\n", "translate:wrong\n", {}};
                      }
                    }};

const Protocol kEjudge{"ejudge", " <input> <output> <answer> [<info file>]", false,
                       [](const Files& f) {
                         return std::vector<std::string>{f.input, f.output, f.answer, f.info};
                       },
                       [](Kind kind, const std::string& line) {
                         const int codes[] = {0, 5, 4, 5, 6};
                         return Expected{codes[static_cast<int>(kind)], "", line, {}};
                       }};

const Protocol kPolygon{"polygon", " <input> <output> <answer>", false,
                        [](const Files& f) {
                          return std::vector<std::string>{f.input, f.output, f.answer};
                        },
                        [](Kind kind, const std::string& line) {
                          const int codes[] = {0, 1, 2, 1, 3};
                          return Expected{codes[static_cast<int>(kind)], line, "", {}};
                        }};

// Every judge's protocol as this test has it, in the table of judges' order.
const Protocol* const kProtocols[] = {&kKattis, &kCms, &kEjudge, &kPolygon};

// The judges here are the table's judges (after its native row), with their
// usage lines: a judge added to the table is tested here too.
TEST(JudgeTable, EveryJudgeIsTestedHere) {
  std::vector<std::string> table;
  for (const JudgeRow& row : kJudges) {
    if (&row != &kNativeJudge) table.push_back(std::string(row.name) + std::string(row.usage));
  }
  std::vector<std::string> here;
  for (const Protocol* p : kProtocols) here.push_back(p->judge + p->usage);
  EXPECT_EQ(table, here);
  EXPECT_EQ(kNativeJudge.name, "native");
}

// A binary under test for one protocol.
struct Target {
  std::string label;  // for the test's name
  const Protocol* protocol;
  std::string path;
  std::vector<std::string> options;  // before the judge's arguments
  bool english;
  std::string usage;  // how the usage line starts: the program and its options
};

void PrintTo(const Target& target, std::ostream* os) { *os << target.label; }

std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The targets of `only`, or of every protocol; the single-file sources too
// unless `binaryOnly`.
std::vector<Target> targets(const Protocol* only = nullptr,
                            [[maybe_unused]] bool binaryOnly = false) {
  std::vector<Target> all;
  for (const Protocol* p : kProtocols) {
    if (only != nullptr && p != only) continue;
    const std::string option = "--judge=" + p->judge;
    const std::string usage = baseName(CHECK_BINARY) + " " + option + " [--lang=ru|en]";
    all.push_back({p->judge + "_binary", p, CHECK_BINARY, {option}, false, usage});
    all.push_back(
        {p->judge + "_binary_english", p, CHECK_BINARY, {option, "--lang=en"}, true, usage});
#ifdef SINGLE_FILE_DIR
    for (const bool english : {false, true}) {
      if (binaryOnly) break;
      const std::string name = "check-" + p->judge + (english ? "-en" : "") + SINGLE_FILE_SUFFIX;
      all.push_back({p->judge + "_single_file" + (english ? "_english" : ""),
                     p,
                     std::string(SINGLE_FILE_DIR) + "/" + name,
                     {},
                     english,
                     name});
    }
#endif
  }
  return all;
}

class Judges : public testing::TestWithParam<Target> {
 protected:
  // Runs the target as its judge does; the contestant's output comes from a
  // file, or through a pipe when `pipe` is set.
  ProcessResult run(const Files& f, const std::vector<std::string>& arguments, bool pipe = false) {
    return runTarget(GetParam(), f, arguments, pipe);
  }

  static ProcessResult runTarget(const Target& t, const Files& f,
                                 const std::vector<std::string>& arguments, bool pipe = false) {
    std::vector<std::string> args = t.options;
    args.insert(args.end(), arguments.begin(), arguments.end());
    ProcessOptions options;
    if (t.protocol->outputOnInput) {
      if (pipe) {
        options.input = ProcessOptions::Input::Pipe;
        options.inputBytes = readFile(f.output);
      } else {
        options.input = ProcessOptions::Input::File;
        options.inputFile = f.output;
      }
    }
    return runProcess(t.path, args, options);
  }

  // Everything in the test's directory but the files the test wrote itself.
  static std::map<std::string, std::string> written(const Files& f) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(f.dir.path())) {
      if (!entry.is_regular_file()) continue;
      const std::string path = entry.path().string();
      if (path == f.input || path == f.output || path == f.answer) continue;
      found[path.substr(f.dir.path().size() + 1)] = readFile(path);
    }
    return found;
  }

  void expect(const Files& f, const ProcessResult& r, const Expected& e) {
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exitCode, e.exitCode);
    EXPECT_EQ(printable(r.out), printable(e.out)) << "standard output";
    EXPECT_EQ(printable(r.err), printable(e.err)) << "standard error";
    std::map<std::string, std::string> files;
    for (const auto& [name, content] : written(f)) files[name] = printable(content);
    std::map<std::string, std::string> expectedFiles;
    for (const auto& [name, content] : e.files) expectedFiles[name] = printable(content);
    EXPECT_EQ(files, expectedFiles) << "files written";
  }

  void SetUp() override {
    if (!std::filesystem::exists(GetParam().path)) {
      GTEST_SKIP() << GetParam().path << " is not built";
    }
  }

  const std::string& usage() const { return GetParam().usage; }
  bool english() const { return GetParam().english; }
  Expected expected(Kind kind, const std::string& line) const {
    return GetParam().protocol->expected(kind, line + "\n");
  }
};

// --- Every verdict kind ----------------------------------------------------

struct VerdictCase {
  std::string name;
  std::string output;
  std::string answer;
  Kind kind;
  std::string russian;  // the message line; "{answer}" stands for the answer's path
  std::string english;
};

const VerdictCase kVerdicts[] = {
    {"accepted", "20\r\n(2+3)*4\r\n", "20\r\n", Kind::Accepted, "ok", "ok"},
    {"wrong answer", "14\n2+3*4\n", "20\n", Kind::Rejected,
     "WA Неверный ответ: Э-э, батенька! Это не максимум!",
     "WA Wrong answer: That is not the maximum!"},
    {"presentation error", "twenty\n(2+3)*4\n", "20\n", Kind::PresentationError,
     "PE Неверный формат вывода: Вместо \"twenty\" ожидалось вещественное число",
     "PE Wrong output format: A real number was expected instead of \"twenty\""},
    {"partially correct", "20\n(2+3*4\n", "20\n", Kind::PartiallyCorrect,
     "PC Частично верный ответ: Значение правильное. В выражении не согласованы скобки",
     "PC Partially correct answer: The value is right. The brackets in the expression do not "
     "match"},
    {"control bytes quoted from the output", "2\x01\x1b[0m\r\n", "20\n", Kind::PresentationError,
     "PE Неверный формат вывода: Вместо \"2☺←[0m\" ожидалось вещественное число",
     "PE Wrong output format: A real number was expected instead of \"2☺←[0m\""},
    {"no number in the answer file", "20\n(2+3)*4\n", "", Kind::Failure,
     "ОШИБКА: Неожиданный конец файла, ожидалось вещественное число ({answer})",
     "FAIL: Unexpected end of file, a real number was expected ({answer})"},
    {"the contestant beats the jury", "20\n(2+3)*4\n", "10\n", Kind::Failure,
     "ОШИБКА: Ответ участника лучше ответа жюри! Проверьте файл ответа.",
     "FAIL: The contestant's answer is better than the jury's! Check the answer file."},
};

std::string replaced(std::string s, const std::string& what, const std::string& with) {
  for (std::size_t at = s.find(what); at != std::string::npos;
       at = s.find(what, at + with.size())) {
    s.replace(at, what.size(), with);
  }
  return s;
}

TEST_P(Judges, EveryVerdictKind) {
  for (const VerdictCase& c : kVerdicts) {
    SCOPED_TRACE(c.name);
    Files f;
    f.dir.write("output.txt", c.output);
    f.dir.write("answer.txt", c.answer);
    const std::string line = replaced(english() ? c.english : c.russian, "{answer}", f.answer);
    expect(f, run(f, GetParam().protocol->arguments(f)), expected(c.kind, line));
  }
}

// The final verdict decided once, whichever judge reports it: an accepted
// answer followed by more than blanks, and partial credit with points, which
// check itself never gives (through the test-only probe that calls quit with
// any code; it starts up as check does).
class JudgesProbe : public Judges {};

TEST_P(JudgesProbe, FinalVerdict) {
  struct ProbeCase {
    std::string code;
    std::string output;
    Kind kind;
    std::string russian;
    std::string english;
  };
  const ProbeCase cases[] = {
      {"0", "20\n(2+3)*4\n x", Kind::PresentationError,
       "PE Неверный формат вывода: Лишняя информация в выходном файле",
       "PE Wrong output format: Extra data in the output file"},
      {"9", "", Kind::PartiallyCorrect, "PC3 Частично верный ответ: комментарий",
       "PC3 Partially correct answer: комментарий"},
      {"-1", "", Kind::PartiallyCorrect, "PC-7 Частично верный ответ: комментарий",
       "PC-7 Partially correct answer: комментарий"},
      {"3", "", Kind::Failure, "ОШИБКА: Неверный код результата проверки",
       "FAIL: Invalid verdict code"},
  };
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE("code " + c.code);
    Files f;
    f.dir.write("output.txt", c.output);
    Target probe = GetParam();
    probe.path = QUIT_PROBE_BINARY;
    probe.options.insert(probe.options.begin(), {c.code, "комментарий"});
    expect(f, runTarget(probe, f, GetParam().protocol->arguments(f)),
           expected(c.kind, english() ? c.english : c.russian));
  }
}

// --- Command lines -----------------------------------------------------------

std::string usageText(bool english) {
  return english ? "The checker must be called with these arguments: "
                 : "Тестирующая программа должна вызываться со следующими параметрами: ";
}

std::string failure(bool english) { return english ? "FAIL: " : "ОШИБКА: "; }

TEST_P(Judges, MissingArgument) {
  const Files f;
  std::vector<std::string> args = GetParam().protocol->arguments(f);
  args.resize(2);
  Expected e = expected(Kind::Failure, failure(english()) + usageText(english()) + usage() +
                                           GetParam().protocol->usage);
  e.files.clear();  // without a feedback directory nothing is written
  expect(f, run(f, args), e);
}

TEST_P(Judges, UnexpectedArgumentIsNamed) {
  const Files f;
  // The first argument too many: ejudge's fourth is its info file.
  const bool ejudge = GetParam().protocol == &kEjudge;
  std::vector<std::string> args = GetParam().protocol->arguments(f);
  if (!ejudge) args.push_back(f.info);
  args.push_back("--verbose");
  const std::string named = english() ? "Unexpected argument \"" : "Неожиданный параметр \"";
  expect(f, run(f, args),
         expected(Kind::Failure, failure(english()) + named + (ejudge ? "--verbose" : f.info) +
                                     "\". " + usageText(english()) + usage() +
                                     GetParam().protocol->usage));
}

// --- Each judge's own details ------------------------------------------------

class Kattis : public Judges {};
class Ejudge : public Judges {};

TEST_P(Kattis, ReadsTheOutputFromAPipeAndAFile) {
  const std::string wa = english() ? "WA Wrong answer: That is not the maximum!"
                                   : "WA Неверный ответ: Э-э, батенька! Это не максимум!";
  for (const bool pipe : {false, true}) {
    for (const bool separator : {false, true}) {
      SCOPED_TRACE(std::string(pipe ? "pipe" : "file") + (separator ? ", dir/" : ", dir"));
      Files f;
      f.dir.write("output.txt", "14\n2+3*4\n");
      if (!separator) f.feedback.pop_back();
      expect(f, run(f, {f.input, f.answer, f.feedback}, pipe), expected(Kind::Rejected, wa));
    }
  }
}

// The failure when judgemessage.txt cannot be written into `directory`.
std::string cannotWriteFeedback(bool english, const std::string& directory) {
  return failure(english) +
         (english ? "Cannot write the result file "
                  : "Невозможно создать файл с результатом проверки ") +
         directory + "/judgemessage.txt\n";
}

TEST_P(Kattis, FeedbackDirectoryThatCannotBeWritten) {
  {
    SCOPED_TRACE("missing");
    const Files f;
    const std::string missing = f.dir.file("missing");
    expect(f, run(f, {f.input, f.answer, missing}),
           Expected{1, "", cannotWriteFeedback(english(), missing), {}});
  }
  {
    SCOPED_TRACE("a regular file");
    const Files f;
    const std::string plain = f.dir.write("plain", "");
    expect(f, run(f, {f.input, f.answer, plain}),
           Expected{1, "", cannotWriteFeedback(english(), plain), {{"plain", ""}}});
  }
}

// A feedback directory without write permission, for a user other than root
// (root ignores permissions): when the tests run as root, the target runs as
// nobody through setpriv, and the case is skipped when that cannot be done.
TEST_P(Kattis, FeedbackDirectoryWithoutWritePermission) {
  Files f;
  f.dir.write("output.txt", "14\n2+3*4\n");
  const std::string directory = f.dir.file(kFeedback);
  ASSERT_EQ(::chmod(directory.c_str(), 0555), 0);
  const Target& t = GetParam();
  std::vector<std::string> args = t.options;
  for (const std::string& a : {f.input, f.answer, directory}) args.push_back(a);
  ProcessOptions options;
  options.input = ProcessOptions::Input::File;
  options.inputFile = f.output;
  std::string program = t.path;
  if (::geteuid() == 0) {
    if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no setpriv to run as nobody";
    ::chmod(f.dir.path().c_str(), 0755);
    std::vector<std::string> wrapped = {"--reuid=65534", "--regid=65534", "--clear-groups", "--"};
    const std::vector<std::string> launcher = testLauncher();
    wrapped.insert(wrapped.end(), launcher.begin(), launcher.end());
    wrapped.push_back(t.path);
    options.hostProgram = true;
    // The probe: the usage failure proves the target runs as that user (a
    // launcher that refuses to run may exit with 1 too).
    std::vector<std::string> probe = wrapped;
    probe.insert(probe.end(), t.options.begin(), t.options.end());
    const ProcessResult r = runProcess("/usr/bin/setpriv", probe, options);
    if (r.exitCode != 1 ||
        r.err != failure(english()) + usageText(english()) + usage() + t.protocol->usage + "\n") {
      GTEST_SKIP() << t.path << " cannot be run as nobody";
    }
    args.insert(args.begin(), wrapped.begin(), wrapped.end());
    program = "/usr/bin/setpriv";
  }
  expect(f, runProcess(program, args, options),
         Expected{1, "", cannotWriteFeedback(english(), directory), {}});
  ::chmod(directory.c_str(), 0755);
}

TEST_P(Ejudge, NeverWritesTheInfoFile) {
  Files f;
  f.dir.write("info.txt", "params\n");
  const ProcessResult r = run(f, {f.input, f.output, f.answer, f.info});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(readFile(f.info), "params\n");
  const ProcessResult without = run(f, {f.input, f.output, f.answer});
  EXPECT_EQ(without.exitCode, 0);
  EXPECT_EQ(without.err, "ok\n");
}

std::string targetName(const testing::TestParamInfo<Target>& info) { return info.param.label; }

INSTANTIATE_TEST_SUITE_P(Targets, Judges, testing::ValuesIn(targets()), targetName);
// The probe is built from the sources, not from a single file.
INSTANTIATE_TEST_SUITE_P(Targets, JudgesProbe, testing::ValuesIn(targets(nullptr, true)),
                         targetName);
INSTANTIATE_TEST_SUITE_P(Targets, Kattis, testing::ValuesIn(targets(&kKattis)), targetName);
INSTANTIATE_TEST_SUITE_P(Targets, Ejudge, testing::ValuesIn(targets(&kEjudge)), targetName);

// --- The native protocol in English -----------------------------------------

// The native single file with its language set to English: the console line
// and the result file, in the native layout.
TEST(NativeEnglish, ConsoleAndResultFile) {
#ifdef SINGLE_FILE_DIR
  const std::string binary = std::string(SINGLE_FILE_DIR) + "/check-native-en" + SINGLE_FILE_SUFFIX;
  const Files f;
  f.dir.write("output.txt", "14\n2+3*4\n");
  const ProcessResult console = runQuiet(binary, {f.input, f.output, f.answer});
  EXPECT_EQ(console.exitCode, 1);
  EXPECT_EQ(console.err, "WA Wrong answer That is not the maximum! \r\n");
  const std::string result = f.dir.file("result.txt");
  const ProcessResult filed = runQuiet(binary, {f.input, f.output, f.answer, result});
  EXPECT_EQ(filed.exitCode, 0);
  EXPECT_EQ(filed.err, "");
  EXPECT_EQ(readFile(result),
            ".Result Number = 1\r\n.Result Description = WA Wrong answer\r\n"
            ".Check Comments = That is not the maximum!\r\n");
  const ProcessResult usage = runQuiet(binary, {f.input});
  EXPECT_EQ(usage.exitCode, 5);
  EXPECT_EQ(usage.err, "FAIL The checker must be called with these arguments:\r\ncheck-native-en" +
                           std::string(SINGLE_FILE_SUFFIX) +
                           " <input file> <output file> <answer file> [<result file>] \r\n");
#else
  GTEST_SKIP() << "the single-file sources are not built";
#endif
}

// --- The binary's options ----------------------------------------------------

TEST(JudgeOptions, UnknownLanguageIsNamedTheJudgesWay) {
  TempDir dir;
  const std::string input = dir.write("input.txt", "2 + 3 * 4\n");
  const ProcessResult r =
      runProcess(CHECK_BINARY, {"--judge=polygon", "--lang=de", input, input, input});
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "ОШИБКА: Неожиданный параметр \"--lang=de\". " + usageText(false) +
                       baseName(CHECK_BINARY) +
                       " --judge=polygon [--lang=ru|en] <input> <output> <answer>\n");
}

TEST(JudgeOptions, UnknownJudgeIsANativeFailure) {
  const ProcessResult r = runQuiet(CHECK_BINARY, {"--judge=domjudge", "a", "b", "c"});
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_EQ(r.err, "ОШИБКА Неожиданный параметр \"--judge=domjudge\". " + usageText(false) +
                       baseName(CHECK_BINARY) +
                       " --judge=kattis|cms|ejudge|polygon [--lang=ru|en] <the judge's "
                       "arguments> \r\n");
}

// Natively --lang is no option but an argument like any other: one is too few.
TEST(JudgeOptions, NativeTakesNoOptions) {
  const ProcessResult r = runQuiet(CHECK_BINARY, {"--lang=en"});
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_EQ(r.err, "ОШИБКА Тестирующая программа должна вызываться со следующими параметрами:\r\n" +
                       baseName(CHECK_BINARY) +
                       " <input file> <output file> <answer file> [<result file>] \r\n");
}

}  // namespace
