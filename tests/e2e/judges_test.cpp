// The judges' protocols through the real binaries: `check --judge=NAME` and,
// when they are built, the single-file sources compiled as they are given to
// a judge (check-NAME, its protocol fixed inside).  Every run is invoked as
// the judge invokes it and checked whole: exit code, standard output,
// standard error, and every file in the test's directory afterwards.
#include "judges/judges.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "jury/solved_answer.h"
#include "platform/output.h"
#include "run/run.h"
#include "run/startup.h"
#include "support/bytes.h"
#include "support/check_binary.h"
#include "support/in_process.h"
#include "support/memory_limit.h"
#include "support/qduoj_sandbox.h"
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
// The lemon protocol's full score, and the names of its two files.
const std::string kFullScore = "10";
const std::string kScoreFile = "score.txt";
const std::string kMessageFile = "message.txt";
// PC^2's result file, named as PC^2 names it (run 1, test 1).
const std::string kPc2Result = "1XRSAM.1.txt";

// The files of one test: the typical test of the task unless changed.
struct Files {
  Files() { std::filesystem::create_directory(dir.file(kFeedback)); }
  TempDir dir;
  std::string input = dir.write("input.txt", "2 + 3 * 4\r\n");
  std::string output = dir.write("output.txt", "20\r\n(2+3)*4\r\n");
  std::string answer = dir.write("answer.txt", "20\r\n");
  std::string feedback = dir.file(kFeedback) + "/";  // as given on the command line
  std::string info = dir.file("info.txt");           // ejudge's info file
  std::string score = dir.file(kScoreFile);          // the lemon protocol's two files
  std::string message = dir.file(kMessageFile);
  std::string pc2Result = dir.file(kPc2Result);  // PC^2's result file
};

// What a judge gives the checker on its standard input.
enum class StandardInput { Null, Output, Input };

// How a judge invokes the checker and reads its report.
struct Protocol {
  std::string judge;
  std::string usage;  // the file arguments in the usage line
  StandardInput standardInput;
  std::vector<std::string> (*arguments)(const Files&);
  Expected (*expected)(Kind, const std::string& line);
  // Partial credit worth the share `share` > 0 where the judge has scores;
  // nullptr: as partial credit worth 0.
  Expected (*partial)(const std::string& share, const std::string& line) = nullptr;
  Environment env = {};    // what the judge sets in the environment
  bool pathAlone = false;  // the environment holds PATH alone
  // The judge runs the checker in its sandbox, QDUOJ's (support/qduoj_sandbox.h),
  // wherever that can be done here: standard output and error joined in the
  // standard error, the environment PATH alone.
  bool sandboxed = false;
  // The system calls outside QDUOJ's seccomp rule that its path makes where
  // it is not that sandbox's (support/qduoj_sandbox.h).
  std::vector<std::string> outsideQduojRule = {"rt_sigaction"};
  // A judge that lays its files in the working folder by its own names (its
  // row's fixed files) lays this one too, the contestant's source, unread.
  std::string sourceFile = "";
  // The judge passes the output on descriptor 3, the answer on 4, the source
  // on 5 and takes its debug stream from 6, a file of the test's (Sphere
  // Engine); the input is the standard input.
  bool descriptors = false;
};

// The debug stream's file of a judge that passes descriptors.
const std::string kDebugFile = "debug.txt";

// A share written "0." and digits, or "1", as a fraction: {digits, 10^k}.
std::pair<std::uint64_t, std::uint64_t> fraction(const std::string& share) {
  if (share == "1") return {1, 1};
  std::uint64_t scale = 1;
  for (std::size_t i = 2; i < share.size(); ++i) scale *= 10;
  return {std::stoull(share.substr(2)), scale};
}

// floor(share x full).
std::string shareOf(const std::string& share, std::uint64_t full) {
  const auto [digits, scale] = fraction(share);
  return std::to_string(full * digits / scale);
}

// The first `limit` bytes of the UTF-8 `text`, cut back to a character's start.
std::string cutUtf8(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t size = limit;
  while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
  return text.substr(0, size);
}

// The files `e` expects, printable, "{result}" standing for the path of
// PC^2's result file.
std::map<std::string, std::string> expectedFiles(const Files& f, const Expected& e) {
  std::map<std::string, std::string> files;
  for (const auto& [name, content] : e.files) {
    std::string text = content;
    for (std::size_t at = text.find("{result}"); at != std::string::npos;
         at = text.find("{result}", at + f.pc2Result.size())) {
      text.replace(at, 8, f.pc2Result);
    }
    files[name] = printable(text);
  }
  return files;
}

const Protocol kKattis{
    .judge = "kattis",
    .usage = " <input> <answer> <feedback dir> < <output>",
    .standardInput = StandardInput::Output,
    .arguments =
        [](const Files& f) {
          return std::vector<std::string>{f.input, f.answer, f.feedback};
        },
    .expected =
        [](Kind kind, const std::string& line) {
          if (kind == Kind::Failure) {
            // Shown once by each judge: Kattis shows judgemessage.txt, DOMjudge
            // judgeerror.txt joined with both standard streams, which stay empty.
            return Expected{
                1,
                "",
                "",
                {{kFeedback + "/judgemessage.txt", line}, {kFeedback + "/judgeerror.txt", line}}};
          }
          return Expected{
              kind == Kind::Accepted ? 42 : 43, "", "", {{kFeedback + "/judgemessage.txt", line}}};
        },
    .partial =
        [](const std::string& share, const std::string& line) {
          return Expected{42,
                          "",
                          "",
                          {{kFeedback + "/judgemessage.txt", line},
                           {kFeedback + "/score_multiplier.txt", share + "\n"}}};
        },
    .outsideQduojRule = {"fcntl", "ftruncate", "openat(write)", "rt_sigaction"},
};

const Protocol kCms{
    .judge = "cms",
    .usage = " <input> <correct output> <contestant output> [batch|outputonly]",
    .standardInput = StandardInput::Null,
    .arguments =
        [](const Files& f) {
          return std::vector<std::string>{f.input, f.answer, f.output};
        },
    .expected =
        [](Kind kind, const std::string& line) {
          const std::string admin = "ADMIN_MESSAGE: " + line;
          switch (kind) {
            case Kind::Accepted:
              return Expected{0, "1.0\n", "translate:success\n" + admin, {}};
            case Kind::Failure:
              return Expected{1, "", line, {}};
            default:  // partial credit too: it is worth 0 unless chosen
              return Expected{0, "0.0\n", "translate:wrong\n" + admin, {}};
          }
        },
    .partial =
        [](const std::string& share, const std::string& line) {
          return Expected{0, share + "\n", "translate:partial\nADMIN_MESSAGE: " + line, {}};
        },
};

// ejudge runs its checker with EJUDGE=1 and the standard input /dev/null.
const Protocol kEjudge{
    .judge = "ejudge",
    .usage = " <input> <output> <answer> [<info file>]",
    .standardInput = StandardInput::Null,
    .arguments =
        [](const Files& f) {
          return std::vector<std::string>{f.input, f.output, f.answer, f.info};
        },
    .expected =
        [](Kind kind, const std::string& line) {
          const int codes[] = {0, 5, 4, 5, 6};
          return Expected{codes[static_cast<int>(kind)], "", line, {}};
        },
    .env = {{"EJUDGE", "1"}},
};

const Protocol kPolygon{
    .judge = "polygon",
    .usage = " <input> <output> <answer>",
    .standardInput = StandardInput::Null,
    .arguments =
        [](const Files& f) {
          return std::vector<std::string>{f.input, f.output, f.answer};
        },
    .expected =
        [](Kind kind, const std::string& line) {
          const int codes[] = {0, 1, 2, 1, 3};
          return Expected{codes[static_cast<int>(kind)], line, "", {}};
        },
};

// DMOJ's bridged checker of type coci: partial credit is exit 7 with the
// fraction on standard error; the feedback is standard output.
const Protocol kDmoj{
    .judge = "dmoj",
    .usage = " <input> <output> <answer>",
    .standardInput = StandardInput::Null,
    .arguments =
        [](const Files& f) {
          return std::vector<std::string>{f.input, f.output, f.answer};
        },
    .expected =
        [](Kind kind, const std::string& line) {
          const int codes[] = {0, 1, 2, 1, 3};
          return Expected{codes[static_cast<int>(kind)], line, "", {}};
        },
    .partial =
        [](const std::string& share, const std::string& line) {
          const auto [digits, scale] = fraction(share);
          return Expected{7,
                          line,
                          "partial " + std::to_string(digits) + "/" + std::to_string(scale) + "\n",
                          {}};
        },
};

// LemonLime, Hydro and LibreOJ: the score and the message in two files.
const Protocol kLemon{
    .judge = "lemon",
    .usage = " <input> <output> <answer> <full score> <score file> <message file>",
    .standardInput = StandardInput::Null,
    .arguments =
        [](const Files& f) {
          return std::vector<std::string>{f.input,    f.output, f.answer,
                                          kFullScore, f.score,  f.message};
        },
    .expected =
        [](Kind kind, const std::string& line) {
          switch (kind) {
            case Kind::Accepted:
              return Expected{0, "", "", {{kScoreFile, kFullScore + "\n"}, {kMessageFile, line}}};
            case Kind::Failure:  // no score: a system error for each of them
              return Expected{1, "", "", {{kMessageFile, line}}};
            default:
              return Expected{0, "", "", {{kScoreFile, "0\n"}, {kMessageFile, line}}};
          }
        },
    .partial =
        [](const std::string& share, const std::string& line) {
          return Expected{
              0,
              "",
              "",
              {{kScoreFile, shareOf(share, std::stoull(kFullScore)) + "\n"}, {kMessageFile, line}}};
        },
    .outsideQduojRule = {"ftruncate", "openat(write)", "rt_sigaction"},
};

// HUSTOJ's spj (its upj naming: the Hustoj tests below).
const Protocol kHustoj{
    .judge = "hustoj",
    .usage = " <input> <answer> <user output>",
    .standardInput = StandardInput::Null,
    .arguments =
        [](const Files& f) {
          return std::vector<std::string>{f.input, f.answer, f.output};
        },
    .expected =
        [](Kind kind, const std::string& line) {
          const int codes[] = {0, 1, 2, 1, 1};
          return Expected{codes[static_cast<int>(kind)], "", line, {}};
        },
};

// QDUOJ: no answer file, the input on standard input too, and an
// environment of PATH alone; in its sandbox, whose seccomp rule kills the
// checker at the first call outside it.
const Protocol kQduoj{
    .judge = "qduoj",
    .usage = " <input> <user output>",
    .standardInput = StandardInput::Input,
    .arguments =
        [](const Files& f) {
          return std::vector<std::string>{f.input, f.output};
        },
    .expected =
        [](Kind kind, const std::string& line) {
          const int codes[] = {0, 1, 1, 1, 3};
          return Expected{codes[static_cast<int>(kind)], "", line, {}};
        },
    .pathAlone = true,
    .sandboxed = true,
    .outsideQduojRule = {},
};

// UOJ reads the first word of standard error; its standard streams are
// /dev/null.
const Protocol kUoj{
    .judge = "uoj",
    .usage = " <input> <output> <answer>",
    .standardInput = StandardInput::Null,
    .arguments =
        [](const Files& f) {
          return std::vector<std::string>{f.input, f.output, f.answer};
        },
    .expected =
        [](Kind kind, const std::string& line) {
          switch (kind) {
            case Kind::Accepted:
              return Expected{0, "", "ok " + line, {}};
            case Kind::Failure:  // nothing to read: "Judgement Failed"
              return Expected{1, line, "", {}};
            default:
              return Expected{0, "", line, {}};
          }
        },
    .partial =
        [](const std::string& share, const std::string& line) {
          return Expected{0, "", "points " + share + " " + line, {}};
        },
};

// Judgels: the verdict's line first, the message after it.
const Protocol kJudgels{
    .judge = "judgels",
    .usage = " <input> <answer> <contestant output>",
    .standardInput = StandardInput::Null,
    .arguments =
        [](const Files& f) {
          return std::vector<std::string>{f.input, f.answer, f.output};
        },
    .expected =
        [](Kind kind, const std::string& line) {
          switch (kind) {
            case Kind::Accepted:
              return Expected{0, "AC\n" + line, "", {}};
            case Kind::Failure:
              return Expected{1, "", line, {}};
            default:
              return Expected{0, "WA\n" + line, "", {}};
          }
        },
    .partial =
        [](const std::string& share, const std::string& line) {
          const std::map<std::string, std::string> percent = {{"0.29", "29"}, {"0.5", "50"}};
          return Expected{0, "OK\n" + percent.at(share) + "%\n" + line, "", {}};
        },
};

// BOCA: the team's output first; the last line, 200 characters at most.
const Protocol kBoca{
    .judge = "boca",
    .usage = " <team output> <solution output> <input>",
    .standardInput = StandardInput::Null,
    .arguments =
        [](const Files& f) {
          return std::vector<std::string>{f.output, f.answer, f.input};
        },
    .expected =
        [](Kind kind, const std::string& line) {
          const int codes[] = {4, 6, 5, 6, 3};
          const std::string text = line.substr(0, line.size() - 1);
          return Expected{codes[static_cast<int>(kind)], cutUtf8(text, 200) + "\n", "", {}};
        },
};

// SIO2 (./chk in out hint): "OK" or not, the comment (at most 255 bytes),
// the percentage of the test's points; a failure is its system error.
const Protocol kSio2{
    .judge = "sio2",
    .usage = " <input> <output> <answer>",
    .standardInput = StandardInput::Null,
    .arguments =
        [](const Files& f) {
          return std::vector<std::string>{f.input, f.output, f.answer};
        },
    .expected =
        [](Kind kind, const std::string& line) {
          const std::string comment = cutUtf8(line.substr(0, line.size() - 1), 255) + "\n";
          switch (kind) {
            case Kind::Accepted:
              return Expected{0, "OK\n" + comment + "100\n", "", {}};
            case Kind::Failure:
              return Expected{2, "", line, {}};
            default:
              return Expected{0, "WA\n" + comment + "0\n", "", {}};
          }
        },
    .partial =
        [](const std::string& share, const std::string& line) {
          const std::map<std::string, std::string> percent = {{"0.29", "29"}, {"0.5", "50"}};
          const std::string comment = cutUtf8(line.substr(0, line.size() - 1), 255) + "\n";
          return Expected{0, "OK\n" + comment + percent.at(share) + "\n", "", {}};
        },
};

// The name of PC^2's default judgement for each kind.
std::string pc2Judgement(Kind kind) {
  switch (kind) {
    case Kind::Accepted:
      return "accepted";
    case Kind::PresentationError:
      return "No - Output Format Error";
    case Kind::Failure:
      return "No - Other - Contact Staff";
    default:
      return "No - Wrong Answer";
  }
}

// `text` with &, <, > and " as XML's entities.
std::string xmlEscaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// PC^2's PC2 interface: the exit code ignored, the XML result file read,
// its security attribute the result file's name as given.
const Protocol kPc2{
    .judge = "pc2",
    .usage = " <input> <output> <answer> <result file>",
    .standardInput = StandardInput::Null,
    .arguments =
        [](const Files& f) {
          return std::vector<std::string>{f.input, f.output, f.answer, f.pc2Result};
        },
    .expected =
        [](Kind kind, const std::string& line) {
          // The name the test's Files give it: the directory is the test's.
          const std::string xml = "<?xml version=\"1.0\"?>\n<result outcome=\"" +
                                  pc2Judgement(kind) + "\" security=\"{result}\">" +
                                  xmlEscaped(line.substr(0, line.size() - 1)) + "</result>\n";
          return Expected{kind == Kind::Failure ? 1 : 0, "", "", {{kPc2Result, xml}}};
        },
    .outsideQduojRule = {"ftruncate", "openat(write)", "rt_sigaction"},
};

// PC^2's CLICS interface: the Kattis protocol, and judgement.txt naming the
// judgement (a bare 43 would be PC^2's "No - Run-time Error").
const Protocol kPc2Clics{
    .judge = "pc2clics",
    .usage = " <input> <answer> <feedback dir> < <output>",
    .standardInput = StandardInput::Output,
    .arguments =
        [](const Files& f) {
          return std::vector<std::string>{f.input, f.answer, f.feedback};
        },
    .expected =
        [](Kind kind, const std::string& line) {
          if (kind == Kind::Failure) {
            return Expected{
                1,
                "",
                "",
                {{kFeedback + "/judgemessage.txt", line}, {kFeedback + "/judgeerror.txt", line}}};
          }
          return Expected{kind == Kind::Accepted ? 42 : 43,
                          "",
                          "",
                          {{kFeedback + "/judgemessage.txt", line},
                           {kFeedback + "/judgement.txt", pc2Judgement(kind) + "\n"}}};
        },
    .outsideQduojRule = {"fcntl", "ftruncate", "openat(write)", "rt_sigaction"},
};

// SYZOJ 2 and LibreOJ's legacy interface: the files in the working folder,
// the score on standard output, the message (256 bytes) on standard error;
// a failure writes no score (Judgement Failed).
const Protocol kSyzoj{
    .judge = "syzoj",
    .usage = "",
    .standardInput = StandardInput::Null,
    .arguments = [](const Files&) { return std::vector<std::string>{}; },
    .expected =
        [](Kind kind, const std::string& line) {
          const std::string message = cutUtf8(line.substr(0, line.size() - 1), 255) + "\n";
          switch (kind) {
            case Kind::Accepted:
              return Expected{0, "100\n", message, {}};
            case Kind::Failure:
              return Expected{1, "", message, {}};
            default:
              return Expected{0, "0\n", message, {}};
          }
        },
    .partial =
        [](const std::string& share, const std::string& line) {
          const std::string message = cutUtf8(line.substr(0, line.size() - 1), 255) + "\n";
          return Expected{0, shareOf(share, 100) + "\n", message, {}};
        },
    .sourceFile = "code",
};

// Toph: the files in the working folder, one integer on standard output.
const Protocol kToph{
    .judge = "toph",
    .usage = "",
    .standardInput = StandardInput::Null,
    .arguments = [](const Files&) { return std::vector<std::string>{}; },
    .expected =
        [](Kind kind, const std::string& line) {
          switch (kind) {
            case Kind::Accepted:
              return Expected{0, "0\n", line, {}};
            case Kind::Failure:
              return Expected{1, "", line, {}};
            default:
              return Expected{0, "1\n", line, {}};
          }
        },
    .sourceFile = "source.txt",
};

// Sphere Engine and SPOJ: the input on descriptor 0, the output on 3, the
// answer on 4, the source on 5; the message on 6, the debug stream.
const Protocol kSphere{
    .judge = "sphere",
    .usage = " < <input> 3< <output> 4< <answer> [5< <source>] [6> <debug>]",
    .standardInput = StandardInput::Input,
    .arguments = [](const Files&) { return std::vector<std::string>{}; },
    .expected =
        [](Kind kind, const std::string& line) {
          const int codes[] = {0, 1, 1, 1, 2};
          return Expected{codes[static_cast<int>(kind)], "", "", {{kDebugFile, line}}};
        },
    .outsideQduojRule = {"openat(write)", "rt_sigaction"},
    .descriptors = true,
};

// Every judge's protocol as this test has it, in the table of judges' order.
const Protocol* const kProtocols[] = {&kKattis, &kCms,   &kEjudge, &kPolygon, &kDmoj, &kLemon,
                                      &kHustoj, &kQduoj, &kUoj,    &kJudgels, &kBoca,
                                      &kSio2,   &kPc2,   &kPc2Clics, &kSyzoj, &kToph,
                                      &kSphere};

// The row of the table of judges that `p` tests.
const JudgeRow& rowOf(const Protocol* p) { return *judgeNamed(p->judge); }

// Whether `p`'s judge lays the files in the checker's working folder by its
// own names instead of passing them: the checker then starts there.
bool inWorkingFolder(const Protocol* p) { return rowOf(p).fixedCount > 0 && !p->descriptors; }

// The files on descriptors 3 to 6 as `p`'s judge opens them; none for a
// judge that passes no descriptors.
std::vector<ProcessOptions::Descriptor> descriptorsOf(const Protocol* p, const Files& f) {
  if (!p->descriptors) return {};
  const std::string source = f.dir.write("source.cpp", "int main() {}\n");
  return {{3, f.output}, {4, f.answer}, {5, source}, {6, f.dir.file(kDebugFile), true}};
}

// Whether `name` is a file some judge lays in the working folder (never
// one the checker writes).
bool laidByAJudge(const std::string& name) {
  for (const Protocol* p : kProtocols) {
    if (!inWorkingFolder(p)) continue;
    if (name == p->sourceFile) return true;
    const JudgeRow& row = rowOf(p);
    for (int i = 0; i < row.fixedCount; ++i) {
      if (name == row.fixed[i].name) return true;
    }
  }
  return false;
}

// Lays the test's files in its folder as `p`'s judge does: each under the
// judge's name for it, and the contestant's source.
void layFiles(const Protocol* p, const Files& f) {
  if (!inWorkingFolder(p)) return;
  const JudgeRow& row = rowOf(p);
  for (int i = 0; i < row.fixedCount; ++i) {
    const Argument which = row.fixed[i].which;
    const std::string& from = which == Argument::Input    ? f.input
                              : which == Argument::Output ? f.output
                                                          : f.answer;
    const std::string to = f.dir.file(row.fixed[i].name);
    if (to != from) f.dir.write(row.fixed[i].name, readFile(from));
  }
  f.dir.write(p->sourceFile, "int main() {}\n");
}

// The answer's name as the checker opens it: its path, or the judge's name
// for it in the working folder.
std::string answerName(const Protocol* p, const Files& f) {
  const JudgeRow& row = rowOf(p);
  for (int i = 0; i < row.fixedCount; ++i) {
    if (row.fixed[i].which == Argument::Answer) return row.fixed[i].name;
  }
  return f.answer;
}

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

// The options in a usage line after --judge=NAME.
const std::string kOptionsUsage = " [--lang=ru|en] [--partial=P]";

// A binary under test for one protocol.
struct Target {
  std::string label;  // for the test's name
  const Protocol* protocol;
  std::string path;
  std::vector<std::string> options;  // before the judge's arguments
  bool english;
  std::string usage;                    // how the usage line starts: the program and its options
  std::vector<std::string> flags = {};  // after the judge's arguments
  Environment env = {};
  std::string share = "0";  // what partial credit is worth
};

void PrintTo(const Target& target, std::ostream* os) { *os << target.label; }

std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

#ifdef JUDGE_LINE_DIR
// The judges whose single source the build also compiled with the judge's
// own compile line, into JUDGE_LINE_DIR.
std::vector<std::string> judgeLineJudges() {
  std::vector<std::string> names;
  std::string list = JUDGE_LINE_JUDGES;
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t end = std::min(list.find(',', at), list.size());
    names.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  return names;
}
#endif

// The targets of `only`, or of every protocol; the single-file sources too
// (as the build compiled them, and with the judge's own line) unless
// `binaryOnly`.
std::vector<Target> targets(const Protocol* only = nullptr,
                            [[maybe_unused]] bool binaryOnly = false) {
  std::vector<Target> all;
  for (const Protocol* p : kProtocols) {
    if (only != nullptr && p != only) continue;
    // Sphere Engine's files are its descriptors, opened by their /dev/fd
    // names: its judges run Linux, and a Windows build has no such names.
    if (p->descriptors && targetIsWindows()) continue;
    const std::string option = "--judge=" + p->judge;
    const std::string usage = baseName(CHECK_BINARY) + " " + option + kOptionsUsage;
    all.push_back({p->judge + "_binary", p, CHECK_BINARY, {option}, false, usage});
    all.push_back(
        {p->judge + "_binary_english", p, CHECK_BINARY, {option, "--lang=en"}, true, usage});
    if (binaryOnly) continue;
#ifdef SINGLE_FILE_DIR
    for (const bool english : {false, true}) {
      const std::string name = "check-" + p->judge + (english ? "-en" : "") + SINGLE_FILE_SUFFIX;
      all.push_back({p->judge + "_single_file" + (english ? "_english" : ""),
                     p,
                     std::string(SINGLE_FILE_DIR) + "/" + name,
                     {},
                     english,
                     name});
    }
#endif
#ifdef JUDGE_LINE_DIR
    const std::vector<std::string> lines = judgeLineJudges();
    if (std::find(lines.begin(), lines.end(), p->judge) != lines.end()) {
      const std::string name = "check-" + p->judge;
      all.push_back(
          {p->judge + "_judge_line", p, std::string(JUDGE_LINE_DIR) + "/" + name, {}, false, name});
    }
#endif
#ifdef QDUOJ_CXX14_BINARY
    // QDUOJ's line before 2024-01-29: -std=c++14.
    if (p == &kQduoj) {
      const std::string name = baseName(QDUOJ_CXX14_BINARY);
      all.push_back({"qduoj_judge_line_cxx14", p, QDUOJ_CXX14_BINARY, {}, false, name});
    }
#endif
  }
  return all;
}

class Judges : public testing::TestWithParam<Target> {
 protected:
  // Runs the target as its judge does; the contestant's output comes from a
  // file, or through a pipe when `pipe` is set.
  ProcessResult run(const Files& f, const std::vector<std::string>& arguments, bool pipe = false,
                    const std::string& argv0 = "") {
    return runTarget(GetParam(), f, arguments, pipe, argv0);
  }

  static ProcessResult runTarget(const Target& t, const Files& f,
                                 const std::vector<std::string>& arguments, bool pipe = false,
                                 const std::string& argv0 = "") {
    std::vector<std::string> args = t.options;
    args.insert(args.end(), arguments.begin(), arguments.end());
    args.insert(args.end(), t.flags.begin(), t.flags.end());
    ProcessOptions options;
    options.env = t.protocol->env;
    options.env.insert(options.env.end(), t.env.begin(), t.env.end());
    options.argv0 = argv0;
    switch (t.protocol->standardInput) {
      case StandardInput::Null:
        break;
      case StandardInput::Output:
        if (pipe) {
          options.input = ProcessOptions::Input::Pipe;
          options.inputBytes = readFile(f.output);
        } else {
          options.input = ProcessOptions::Input::File;
          options.inputFile = f.output;
        }
        break;
      case StandardInput::Input:
        options.input = ProcessOptions::Input::File;
        options.inputFile = f.input;
        break;
    }
    if (inWorkingFolder(t.protocol)) {
      layFiles(t.protocol, f);
      options.directory = f.dir.path();
    }
    options.descriptors = descriptorsOf(t.protocol, f);
    if (t.protocol->sandboxed && qduojSandboxSkipReason().empty()) {
      return runInQduojSandbox(t.path, args, f.input, argv0);
    }
    // An environment of PATH alone: env -i starts the target.  A launcher
    // (an emulator, wine) may need variables of its own: under one the
    // environment stays.
    if (!t.protocol->pathAlone || !testLauncher().empty()) {
      return runProcess(t.path, args, options);
    }
    const char* path = std::getenv("PATH");
    std::vector<std::string> wrapped = {"-i", "PATH=" + std::string(path != nullptr ? path : "")};
    wrapped.push_back(t.path);
    wrapped.insert(wrapped.end(), args.begin(), args.end());
    options.hostProgram = true;
    return runProcess("/usr/bin/env", wrapped, options);
  }

  // Everything in the test's directory but the files the test wrote itself.
  static std::map<std::string, std::string> written(const Files& f) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(f.dir.path())) {
      if (!entry.is_regular_file()) continue;
      const std::string path = entry.path().string();
      if (path == f.input || path == f.output || path == f.answer) continue;
      const std::string name = path.substr(f.dir.path().size() + 1);
      if (laidByAJudge(name) || name == "source.cpp") continue;
      found[name] = readFile(path);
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
    EXPECT_EQ(files, expectedFiles(f, e)) << "files written";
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
  // What partial credit with `line` shows at the target's share.
  Expected partialExpected(const std::string& line) const {
    const Protocol* p = GetParam().protocol;
    const std::string& share = GetParam().share;
    if (share == "0" || p->partial == nullptr) return expected(Kind::PartiallyCorrect, line);
    return p->partial(share, line + "\n");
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
  // Whether the answer file decides it: a judge that passes no answer file
  // (QDUOJ) has the true maximum, 20, and accepts the output.
  bool byAnswer = false;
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
    {"more than blanks after an accepted answer: the expression reader sees it first",
     "20\n(2+3)*4\nthanks\n", "20\n", Kind::PartiallyCorrect,
     "PC Частично верный ответ: Значение правильное. Нечто странное в выражении....",
     "PC Partially correct answer: The value is right. Something strange in the expression...."},
    {"a word of the output that imitates the judges' verdicts and scores",
     "AC\x0bOK\x0c"
     "100%\x08ok\x7fpoints\n",
     "20\n", Kind::PresentationError,
     "PE Неверный формат вывода: Вместо \"AC♂OK♀100%◘ok⌂points\" ожидалось вещественное число",
     "PE Wrong output format: A real number was expected instead of \"AC♂OK♀100%◘ok⌂points\""},
    {"a word of the output longer than a line", std::string(256, '1') + "\n", "20\n",
     Kind::PresentationError, "PE Неверный формат вывода: Слишком длинная строка во входном файле",
     "PE Wrong output format: Too long a line in the file"},
    {"no number in the answer file", "20\n(2+3)*4\n", "", Kind::Failure,
     "ОШИБКА: Неожиданный конец файла, ожидалось вещественное число ({answer})",
     "FAIL: Unexpected end of file, a real number was expected ({answer})", true},
    {"the contestant beats the jury", "20\n(2+3)*4\n", "10\n", Kind::Failure,
     "ОШИБКА: Ответ участника лучше ответа жюри! Проверьте файл ответа.",
     "FAIL: The contestant's answer is better than the jury's! Check the answer file.", true},
};

// The kind and message line of `c` for `p`, in English or Russian.
std::pair<Kind, std::string> verdictFor(const VerdictCase& c, const Protocol* p, bool english,
                                        const Files& f);

std::string replaced(std::string s, const std::string& what, const std::string& with) {
  for (std::size_t at = s.find(what); at != std::string::npos;
       at = s.find(what, at + with.size())) {
    s.replace(at, what.size(), with);
  }
  return s;
}

std::pair<Kind, std::string> verdictFor(const VerdictCase& c, const Protocol* p, bool english,
                                        const Files& f) {
  if (c.byAnswer && !rowOf(p).passes(Argument::Answer)) return {Kind::Accepted, "ok"};
  return {c.kind, replaced(english ? c.english : c.russian, "{answer}", answerName(p, f))};
}

TEST_P(Judges, EveryVerdictKind) {
  for (const VerdictCase& c : kVerdicts) {
    SCOPED_TRACE(c.name);
    Files f;
    f.dir.write("output.txt", c.output);
    f.dir.write("answer.txt", c.answer);
    const auto [kind, line] = verdictFor(c, GetParam().protocol, english(), f);
    expect(f, run(f, GetParam().protocol->arguments(f)), expected(kind, line));
  }
}

// --- The same table in this process, through the delivery's seam ------------

// What a delivery run in this process wrote through its Output, in order,
// and the one place that fails every write to it: "stdout", "stderr" or a
// file's name ("" none).
struct Write {
  std::string to;  // "stdout", "stderr" or the file's name
  std::string bytes;
};
struct Recorder {
  std::vector<Write> writes;  // those that succeeded
  std::string failing;
  int failed = 0;
};
Recorder recorder;

bool record(const std::string& to, StringView data) {
  if (to == recorder.failing) {
    ++recorder.failed;
    return false;
  }
  recorder.writes.push_back({to, std::string(data.data(), data.size())});
  return true;
}

constexpr Output kRecordedOutput{
    [](StringView data) { return record("stdout", data); },
    [](StringView data) { return record("stderr", data); },
    [](const char* name, StringView data) { return record(name, data); },
    // The console (standard error, no terminal: no colours).
    [](console::Colour, StringView text) { record("stderr", text); },
    [] {},
};

// The outcome of one run in this process: its exit code and its writes.
struct InProcessRun {
  int exitCode = -1;
  std::vector<Write> writes;
  int failed = 0;  // writes refused by the failing place
};

// The process's standard input, replaced by `file` while it lives.
class StandardInputFrom {
 public:
  explicit StandardInputFrom(const std::string& file) {
    if (file.empty()) return;
    saved_ = ::dup(0);
    const int fd = ::open(file.c_str(), O_RDONLY);
    ::dup2(fd, 0);
    ::close(fd);
  }
  ~StandardInputFrom() {
    if (saved_ < 0) return;
    ::dup2(saved_, 0);
    ::close(saved_);
  }
  StandardInputFrom(const StandardInputFrom&) = delete;
  StandardInputFrom& operator=(const StandardInputFrom&) = delete;

 private:
  int saved_ = -1;
};

// The process's working folder, `folder` while it lives ("": unchanged).
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& folder) {
    if (folder.empty()) return;
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(folder);
  }
  ~WorkingFolder() {
    if (!saved_.empty()) std::filesystem::current_path(saved_);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  std::filesystem::path saved_;
};

// The process's descriptors 3 and up, the files of `given` while it lives.
class DescriptorsFrom {
 public:
  explicit DescriptorsFrom(const std::vector<ProcessOptions::Descriptor>& given) {
    for (const ProcessOptions::Descriptor& d : given) {
      saved_.push_back({d.fd, ::fcntl(d.fd, F_DUPFD_CLOEXEC, 64)});
      const int fd = d.write ? ::open(d.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)
                             : ::open(d.path.c_str(), O_RDONLY);
      ::dup2(fd, d.fd);
      ::close(fd);
    }
  }
  ~DescriptorsFrom() {
    for (const auto& [fd, copy] : saved_) {
      if (copy >= 0) {
        ::dup2(copy, fd);
        ::close(copy);
      } else {
        ::close(fd);
      }
    }
  }
  DescriptorsFrom(const DescriptorsFrom&) = delete;
  DescriptorsFrom& operator=(const DescriptorsFrom&) = delete;

 private:
  std::vector<std::pair<int, int>> saved_;  // a descriptor and its copy (-1: it was closed)
};

// Runs the checker in this process as `t`'s judge calls it, every write of
// its delivery going through kRecordedOutput with `failing` failing.
InProcessRun runInThisProcess(const Target& t, const Files& f, const std::string& failing) {
  std::vector<std::string> args = t.options;
  const std::vector<std::string> arguments = t.protocol->arguments(f);
  args.insert(args.end(), arguments.begin(), arguments.end());
  args.insert(args.end(), t.flags.begin(), t.flags.end());
  std::vector<const char*> argv{"check"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  Environment env = t.protocol->env;
  env.insert(env.end(), t.env.begin(), t.env.end());
  for (const auto& [name, value] : env) {
    if (value) ::setenv(name.c_str(), value->c_str(), 1);
  }
  std::string input;
  if (t.protocol->standardInput == StandardInput::Output) input = f.output;
  if (t.protocol->standardInput == StandardInput::Input) input = f.input;
  const StandardInputFrom standardInput(input);
  layFiles(t.protocol, f);
  const WorkingFolder folder(inWorkingFolder(t.protocol) ? f.dir.path() : "");
  const DescriptorsFrom descriptors(descriptorsOf(t.protocol, f));
  recorder = Recorder{{}, failing, 0};
  const std::unique_ptr<Run> run = newRun();
  run->output = &kRecordedOutput;
  const InProcessResult r = runInProcess(*run, [&] {
    startup(*run, static_cast<int>(argv.size() - 1), argv.data());
    runJudgesCheck(*run);
  });
  for (const auto& entry : env) ::unsetenv(entry.first.c_str());
  return {r.exitCode, recorder.writes, recorder.failed};
}

// The run's writes as a run of the binary shows them: both streams and the
// files by their names in the test's directory.
Expected shown(const Files& f, const InProcessRun& r) {
  Expected e{r.exitCode, "", "", {}};
  for (const Write& w : r.writes) {
    if (w.to == "stdout") {
      e.out += w.bytes;
    } else if (w.to == "stderr") {
      e.err += w.bytes;
    } else if (w.to == "/dev/fd/6") {
      e.files[kDebugFile] = w.bytes;  // the debug stream's file
    } else {
      e.files[std::filesystem::path(w.to).lexically_relative(f.dir.path()).string()] = w.bytes;
    }
  }
  return e;
}

void expectSame(const Files& f, const Expected& actual, const Expected& e) {
  EXPECT_EQ(actual.exitCode, e.exitCode);
  EXPECT_EQ(printable(actual.out), printable(e.out)) << "standard output";
  EXPECT_EQ(printable(actual.err), printable(e.err)) << "standard error";
  std::map<std::string, std::string> files;
  for (const auto& [name, content] : actual.files) files[name] = printable(content);
  EXPECT_EQ(files, expectedFiles(f, e)) << "files written";
}

// Every verdict of the table run in this process writes what the binary
// writes.  Then each place it wrote to fails every write: a stream that
// fails changes nothing else (the exit code, the other writes); a file that
// cannot be written is the judge's failure, whose line still reaches a place
// that takes it, naming that file unless the report was a failure already.
TEST_P(Judges, EveryVerdictKindInProcessWithFailedWrites) {
  if (GetParam().path != CHECK_BINARY) GTEST_SKIP() << "the binary's own targets only";
  for (const VerdictCase& c : kVerdicts) {
    SCOPED_TRACE(c.name);
    Files f;
    f.dir.write("output.txt", c.output);
    f.dir.write("answer.txt", c.answer);
    const auto [kind, line] = verdictFor(c, GetParam().protocol, english(), f);
    const InProcessRun clean = runInThisProcess(GetParam(), f, "");
    expectSame(f, shown(f, clean), expected(kind, line));
    std::vector<std::string> places;
    for (const Write& w : clean.writes) {
      if (std::find(places.begin(), places.end(), w.to) == places.end()) places.push_back(w.to);
    }
    for (const std::string& place : places) {
      SCOPED_TRACE("every write to " + place + " fails");
      const InProcessRun failed = runInThisProcess(GetParam(), f, place);
      EXPECT_GT(failed.failed, 0);
      if (place == "stdout" || place == "stderr") {
        InProcessRun rest = clean;
        std::erase_if(rest.writes, [&](const Write& w) { return w.to == place; });
        expectSame(f, shown(f, failed), shown(f, rest));
        continue;
      }
      // A debug stream on a descriptor that cannot be written: its line goes
      // to the standard error instead, and nothing else changes.
      if (place.starts_with("/dev/fd/")) {
        InProcessRun moved = clean;
        for (Write& w : moved.writes) {
          if (w.to == place) w.to = "stderr";
        }
        expectSame(f, shown(f, failed), shown(f, moved));
        continue;
      }
      EXPECT_EQ(failed.exitCode, rowOf(GetParam().protocol).exits.failure);
      const std::string reached = kind == Kind::Failure ? line + "\n" : place;
      bool found = false;
      for (const Write& w : failed.writes)
        found = found || w.bytes.find(reached) != std::string::npos;
      EXPECT_TRUE(found) << "no write holds " << reached;
    }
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
  if (rowOf(GetParam().protocol).required == 0) GTEST_SKIP() << "the judge passes no arguments";
  const Files f;
  std::vector<std::string> args = GetParam().protocol->arguments(f);
  args.resize(static_cast<std::size_t>(rowOf(GetParam().protocol).required - 1));
  const std::string line =
      failure(english()) + usageText(english()) + usage() + GetParam().protocol->usage;
  Expected e = expected(Kind::Failure, line);
  // Without a feedback directory (Kattis) or a message file (lemon) the line
  // goes to standard error.
  if (!e.files.empty()) {
    e.files.clear();
    e.err = line + "\n";
  }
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

// Started without a standard input, the checker has no contestant's output:
// the missing file "stdin", a presentation error (Kattis: a rejection).  The
// input file, opened first, must not take the closed descriptor's place and
// be read as the output: it ends in an accepted answer, behind more blanks
// than one read of the stream takes.
TEST_P(Kattis, ClosedStandardInputIsTheMissingOutput) {
  Files f;
  f.input =
      f.dir.write("input.txt", "2 + 3 * 4\r\n" + std::string(131062, ' ') + "20\r\n(2+3)*4\r\n");
  std::vector<std::string> args = GetParam().options;
  for (const std::string& a : {f.input, f.answer, f.feedback}) args.push_back(a);
  ProcessOptions options;
  options.input = ProcessOptions::Input::Closed;
  expect(f, runProcess(GetParam().path, args, options),
         expected(Kind::PresentationError,
                  english() ? "PE Wrong output format: Missing file stdin"
                            : "PE Неверный формат вывода: Отсутствует файл stdin"));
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

// Kattis and DOMjudge append the problem's flags after the feedback
// directory: the options may stand there, in either order, each once.
TEST_P(Kattis, FlagsAfterTheFeedbackDirectory) {
  const bool leading = !GetParam().options.empty();  // the binary has --judge=kattis first
  struct FlagCase {
    std::vector<std::string> flags;
    std::string rejected;  // the argument named in the failure; empty: none
  };
  const std::vector<FlagCase> cases = {
      {{"--lang=en"}, ""},
      {{"--lang=ru"}, ""},
      {{"--partial=0.5", "--lang=en"}, ""},
      {{"--lang=en", "--partial=0"}, ""},
      {{"--lang=de"}, "--lang=de"},
      {{"--partial=0.5", "--partial=0.5"}, "--partial=0.5"},
      {{"--partial=.5"}, "--partial=.5"},
      {{"--verbose"}, "--verbose"},
      {{"--lang=en", "extra"}, "extra"},
      // The default output validator's flags, which BAPCtools passes, are
      // ignored; a float_ flag takes the next argument as its value.
      {{"case_sensitive", "space_change_sensitive"}, ""},
      {{"float_relative_tolerance", "1e-6", "float_absolute_tolerance", "1e-9"}, ""},
      {{"float_tolerance", "0.5", "--lang=en"}, ""},
      {{"float_tolerance", "--partial=0.5"}, ""},
      {{"float_tolerance"}, "float_tolerance"},
      {{"case_insensitive"}, "case_insensitive"},
      {{"Case_sensitive"}, "Case_sensitive"},
      {{"space_change_sensitive", "--partial=0.5", "extra"}, "extra"},
      // The score file (a wrong answer writes none).
      {{"--score-file=score.txt"}, ""},
      {{"--score-file=score_multiplier.txt", "case_sensitive"}, ""},
      {{"--score-file=score"}, "--score-file=score"},
      {{"--score-file="}, "--score-file="},
      {{"--score-file=score.txt", "--score-file=score.txt"}, "--score-file=score.txt"},
  };
  for (const FlagCase& c : cases) {
    std::string joined;
    for (const std::string& flag : c.flags) joined += " " + flag;
    SCOPED_TRACE("flags" + joined);
    // The binary's own --lang=en, if any, makes a second --lang a repeat.
    if (english() && leading && joined.find("--lang=") != std::string::npos) continue;
    Files f;
    f.dir.write("output.txt", "14\n2+3*4\n");
    std::vector<std::string> args = {f.input, f.answer, f.feedback};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    // A --lang among the flags chooses the language, even of the failure.
    bool inEnglish = english();
    for (const std::string& flag : c.flags) {
      if (flag == "--lang=en" || flag == "--lang=ru") inEnglish = flag == "--lang=en";
    }
    if (c.rejected.empty()) {
      expect(f, run(f, args),
             expected(Kind::Rejected, inEnglish
                                          ? "WA Wrong answer: That is not the maximum!"
                                          : "WA Неверный ответ: Э-э, батенька! Это не максимум!"));
    } else {
      const std::string named = inEnglish ? "Unexpected argument \"" : "Неожиданный параметр \"";
      expect(f, run(f, args),
             expected(Kind::Failure, failure(inEnglish) + named + c.rejected + "\". " +
                                         usageText(inEnglish) + usage() + kKattis.usage));
    }
  }
}

// A sample's answer file must pass as an output too: the answer file holds
// the maximum and then one parenthesisation, and check reads only its first
// number as the jury's maximum.
TEST_P(Kattis, AnswerFileThatIsAnOutputToo) {
  Files f;
  f.dir.write("answer.txt", "20\n(2+3)*4\n");
  ProcessOptions options;
  options.input = ProcessOptions::Input::File;
  options.inputFile = f.answer;
  std::vector<std::string> args = GetParam().options;
  for (const std::string& a : {f.input, f.answer, f.feedback}) args.push_back(a);
  expect(f, runProcess(GetParam().path, args, options), expected(Kind::Accepted, "ok"));
}

class Cms : public Judges {};

// CMS's BatchAndOutput task type passes "batch" or "outputonly" after the
// contestant's output; any other fourth argument is named.
TEST_P(Cms, TaskTypeAfterTheContestantsOutput) {
  for (const std::string taskType : {"batch", "outputonly"}) {
    SCOPED_TRACE(taskType);
    const Files f;
    expect(f, run(f, {f.input, f.answer, f.output, taskType}), expected(Kind::Accepted, "ok"));
  }
  const Files f;
  const std::string named = english() ? "Unexpected argument \"" : "Неожиданный параметр \"";
  expect(f, run(f, {f.input, f.answer, f.output, "Batch"}),
         expected(Kind::Failure, failure(english()) + named + "Batch\". " + usageText(english()) +
                                     usage() + kCms.usage));
}

// CMS refuses a message or an admin text with a character U+0000-U+0008,
// U+000A-U+001F or U+007F-U+00BF; the glyphs of some bytes quoted from a
// contestant's file are such characters (¶ § ° · ¤ NBSP), and become "?".
// Other glyphs (☺ ←) stay.
TEST_P(Cms, AdminMessageWithoutTheCharactersCmsRefuses) {
  Files f;
  f.dir.write("output.txt", "\x14\x15\xF8\xFA\xFD\xFF\x01\x1b\xE0\n");
  const std::string quoted = "??????☺←р";
  const std::string message =
      english()
          ? "PE Wrong output format: A real number was expected instead of \"" + quoted + "\""
          : "PE Неверный формат вывода: Вместо \"" + quoted + "\" ожидалось вещественное число";
  expect(f, run(f, {f.input, f.answer, f.output}),
         Expected{0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: " + message + "\n", {}});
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

// --- The protocols of more judges ---------------------------------------------

// The message line of the kVerdicts case named `name`, in the target's
// language, with the answer's path put in.
std::string verdictLine(const std::string& name, bool english, const Files& f) {
  for (const VerdictCase& c : kVerdicts) {
    if (c.name == name) return replaced(english ? c.english : c.russian, "{answer}", f.answer);
  }
  ADD_FAILURE() << "no verdict case " << name;
  return "";
}

// The case of kVerdicts named `name`.
const VerdictCase& verdictCase(const std::string& name) {
  for (const VerdictCase& c : kVerdicts) {
    if (c.name == name) return c;
  }
  throw std::runtime_error("no verdict case " + name);
}

// The lemon protocol's full score is 1 to 18 decimal digits; any other is
// named, and the failure leaves no score.
class Lemon : public Judges {};

TEST_P(Lemon, FullScoreOfDecimalDigits) {
  const std::pair<std::string, std::string> sound[] = {
      {"100", "100\n"},
      {"0", "0\n"},
      {"007", "7\n"},
      {"999999999999999999", "999999999999999999\n"}};
  for (const auto& [full, score] : sound) {
    SCOPED_TRACE("full score " + full);
    const Files f;
    expect(f, run(f, {f.input, f.output, f.answer, full, f.score, f.message}),
           Expected{0, "", "", {{kScoreFile, score}, {kMessageFile, "ok\n"}}});
  }
  for (const std::string full : {"ten", "-1", "1e3", "", " 10", "10.0", "1000000000000000000"}) {
    SCOPED_TRACE("full score \"" + full + "\"");
    const Files f;
    const std::string named = english() ? "Unexpected argument \"" : "Неожиданный параметр \"";
    expect(f, run(f, {f.input, f.output, f.answer, full, f.score, f.message}),
           expected(Kind::Failure, failure(english()) + named + full + "\". " +
                                       usageText(english()) + usage() + kLemon.usage));
  }
}

// A file that cannot be written is a failure: no score, the message in the
// message file, or on standard error when that is the file.
TEST_P(Lemon, FilesThatCannotBeWritten) {
  const std::string cannot = english() ? "Cannot write the result file "
                                       : "Невозможно создать файл с результатом проверки ";
  {
    SCOPED_TRACE("the score file a directory");
    const Files f;
    std::filesystem::create_directory(f.score);
    expect(f, run(f, {f.input, f.output, f.answer, kFullScore, f.score, f.message}),
           Expected{1, "", "", {{kMessageFile, failure(english()) + cannot + f.score + "\n"}}});
  }
  {
    SCOPED_TRACE("the message file a directory");
    const Files f;
    std::filesystem::create_directory(f.message);
    expect(f, run(f, {f.input, f.output, f.answer, kFullScore, f.score, f.message}),
           Expected{1, "", failure(english()) + cannot + f.message + "\n", {}});
  }
}

// HUSTOJ takes data/PID/upj, the same arguments, for partial credit: the
// program's name chooses, and the exit code is the percentage.
class Hustoj : public Judges {};

TEST_P(Hustoj, UpjExitsWithThePercentage) {
  if (!argv0CanBeChosen()) GTEST_SKIP() << "the launcher cannot set argument 0";
  const std::string& share = GetParam().share;
  for (const VerdictCase& c : kVerdicts) {
    SCOPED_TRACE(c.name);
    Files f;
    f.dir.write("output.txt", c.output);
    f.dir.write("answer.txt", c.answer);
    const std::string line = verdictLine(c.name, english(), f) + "\n";
    int percent = 0;
    if (c.kind == Kind::Accepted) percent = 100;
    if (c.kind == Kind::PartiallyCorrect && share != "0") percent = std::stoi(shareOf(share, 100));
    expect(f, run(f, {f.input, f.answer, f.output}, false, "/home/judge/data/1000/upj"),
           Expected{percent, "", line, {}});
  }
  // The name alone chooses: anything but "upj" is the spj protocol.
  const std::pair<std::string, int> names[] = {{"upj", 100},          {"./upj", 100},
                                               {"/data/1000/spj", 0}, {"/upj/spj", 0},
                                               {"upj2", 0},           {"UPJ", 0}};
  for (const auto& [name, code] : names) {
    SCOPED_TRACE(name);
    const Files f;
    expect(f, run(f, {f.input, f.answer, f.output}, false, name), Expected{code, "", "ok\n", {}});
  }
}

// QDUOJ passes no answer file: the true maximum of the input line is the
// jury's, and the line is checked whole first (the output is not read when
// it is faulty).
class Qduoj : public Judges {};

TEST_P(Qduoj, TheJurysMaximumSolvedFromTheInput) {
  struct SolvedCase {
    std::string input;
    std::string output;
    Kind kind;
    std::string russian;
    std::string english;
  };
  const std::string wa = "WA Неверный ответ: Э-э, батенька! Это не максимум!";
  const std::string waEnglish = "WA Wrong answer: That is not the maximum!";
  const SolvedCase cases[] = {
      {"1 - 2 - 3\n", "2\n1-(2-3)\n", Kind::Accepted, "ok", "ok"},
      {"1 - 2 - 3\n", "-4\n1-2-3\n", Kind::Rejected, wa, waEnglish},
      {"1 - 1 - 1 - 1\r\n", "2\n1-(1-1-1)\n", Kind::Accepted, "ok", "ok"},
      {"2 * 3 - 4 * 5\n", "10\n(2*3-4)*5\n", Kind::Accepted, "ok", "ok"},
      {"2 * 3 - 4 * 5\n", "-14\n2*3-4*5\n", Kind::Rejected, wa, waEnglish},
      {"0.1 + 0.2\n", "0.3\n0.1+0.2\n", Kind::Accepted, "ok", "ok"},
      {"007 * .5\n", "3.5\n007*.5\n", Kind::Accepted, "ok", "ok"},
      {"2 + + 3\n", "5\n2+3\n", Kind::Failure, "ОШИБКА: Внимательно проверьте входной файл!",
       "FAIL: Check the input file carefully!"},
      {"1..2 + 3\n", "twenty\n", Kind::Failure, "ОШИБКА: Проверьте входной файл!",
       "FAIL: Check the input file!"},
      {"", "twenty\n", Kind::Failure, "ОШИБКА: Внимательно проверьте входной файл!",
       "FAIL: Check the input file carefully!"},
  };
  for (const SolvedCase& c : cases) {
    SCOPED_TRACE(printable(c.input) + " / " + printable(c.output));
    Files f;
    f.dir.write("input.txt", c.input);
    f.dir.write("output.txt", c.output);
    expect(f, run(f, {f.input, f.output}), expected(c.kind, english() ? c.english : c.russian));
  }
}

// QDUOJ's sandbox holds: the native protocol asks whether the console is a
// terminal (ioctl) and sets signals (rt_sigaction), outside the rule, and is
// killed before it writes a byte.  (Every case of QDUOJ's targets above runs
// in the sandbox.)
TEST(QduojSandbox, KillsAtTheFirstCallOutsideTheRule) {
  const std::string skip = qduojSandboxSkipReason();
  if (!skip.empty()) GTEST_SKIP() << skip;
  const Files f;
  const ProcessResult r = runInQduojSandbox(CHECK_BINARY, {f.input, f.output, f.answer}, f.input);
  EXPECT_EQ(r.signal, SIGSYS);
  EXPECT_EQ(r.err, "");
}

// The calls outside QDUOJ's rule that each judge's path makes, in the full
// binary on the typical accepted test (its page, docs/judges/qduoj.md, lists
// them): QDUOJ's path makes none.  Signals are set on every other path
// (rt_sigaction), the native console asks for a terminal (ioctl), a result
// file is opened for writing and cut to size (openat, ftruncate), and
// Kattis reads the output from a copy of the standard input's descriptor
// (fcntl).
TEST(QduojSandbox, CallsOutsideTheRuleOnEachJudgesPath) {
  const std::string skip = qduojSandboxSkipReason();
  if (!skip.empty()) GTEST_SKIP() << skip;
  using Calls = std::vector<std::string>;
  std::map<std::string, Calls> expected = {
      {"native", {"ioctl", "rt_sigaction"}},
      {"native, result file", {"ftruncate", "openat(write)", "rt_sigaction"}},
  };
  for (const Protocol* p : kProtocols) expected[p->judge] = p->outsideQduojRule;
  std::map<std::string, Calls> found;
  {
    const Files f;
    found["native"] = callsOutsideQduojRule(CHECK_BINARY, {f.input, f.output, f.answer}, f.input);
    found["native, result file"] = callsOutsideQduojRule(
        CHECK_BINARY, {f.input, f.output, f.answer, f.dir.file("result.txt")}, f.input);
  }
  for (const Protocol* p : kProtocols) {
    const Files f;
    std::vector<std::string> args = {"--judge=" + p->judge};
    const std::vector<std::string> arguments = p->arguments(f);
    args.insert(args.end(), arguments.begin(), arguments.end());
    const std::string input = p->standardInput == StandardInput::Output ? f.output : f.input;
    found[p->judge] = callsOutsideQduojRule(CHECK_BINARY, args, input);
  }
  EXPECT_EQ(found, expected);
}

// QDUOJ's check solves the jury's maximum itself, in memory it has from its
// start: the longest line (128 numbers) is judged in the memory of the
// native check of the small test, the tightest address-space limit under
// which that runs, with the verdict it gets without a limit (its table on
// the stack overran the stack there, SIGSEGV).
TEST(QduojMemory, TheLongestLineInTheMemoryOfTheSmallNativeTest) {
  const std::string skip = addressSpaceLimitSkipReason();
  if (!skip.empty()) GTEST_SKIP() << skip;
  Files f;
  const std::vector<std::string> small = {f.input, f.output, f.answer};
  const ProcessResult smallRun = runProcess(CHECK_BINARY, small);
  ASSERT_EQ(smallRun.exitCode, 0);
  const long smallKib = tightestLimitKib(CHECK_BINARY, small, smallRun);
  ASSERT_GT(smallKib, 0);
  std::string line = "9";
  for (int k = 1; k < 128; ++k) line += k % 3 == 0 ? "*9" : k % 3 == 1 ? "+9" : "-9";
  const std::string input = f.dir.write("long.in", line + "\n");
  const ProcessResult solved = runProcess(CHECK_BINARY, {"--solve", input});
  ASSERT_EQ(solved.exitCode, 0);
  const std::string output = f.dir.write("long.out", solved.out);
  ProcessOptions options;
  options.input = ProcessOptions::Input::File;
  options.inputFile = input;
  options.addressSpaceLimit = static_cast<long long>(smallKib) * 1024;
  const ProcessResult r = runProcess(CHECK_BINARY, {"--judge=qduoj", input, output}, options);
  EXPECT_EQ(r.signal, 0) << "under " << smallKib << " KiB";
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "ok\n");
}

// BOCA shows the last line of the output, its first 200 characters: the
// line is cut to 200 bytes at most, never inside a character.
class Boca : public Judges {};

TEST_P(Boca, LongLineCutAtACharacter) {
  Files f;
  f.dir.write("output.txt", std::string(200, '\xEF') + "\n");  // "я" in code page 866
  const std::string quoted = [] {
    std::string s;
    for (int i = 0; i < 200; ++i) s += "я";
    return s;
  }();
  const std::string line =
      english()
          ? "PE Wrong output format: A real number was expected instead of \"" + quoted + "\""
          : "PE Неверный формат вывода: Вместо \"" + quoted + "\" ожидалось вещественное число";
  const ProcessResult r = run(f, {f.output, f.answer, f.input});
  expect(f, r, Expected{5, cutUtf8(line, 200) + "\n", "", {}});
  // What comes before the quoted word is 61 bytes (63 in English): byte 200
  // would cut a "я" in two, so the line keeps 199 and its LF.
  EXPECT_EQ(r.out.size(), 200u);
}

class Sio2 : public Judges {};

// The comment line, at most 255 bytes, cut at a character.
TEST_P(Sio2, LongCommentCutAtACharacter) {
  Files f;
  f.dir.write("output.txt", std::string(200, '\xEF') + "\n");  // "я" in code page 866
  std::string quoted;
  for (int i = 0; i < 200; ++i) quoted += "я";
  const std::string line =
      english()
          ? "PE Wrong output format: A real number was expected instead of \"" + quoted + "\""
          : "PE Неверный формат вывода: Вместо \"" + quoted + "\" ожидалось вещественное число";
  const ProcessResult r = run(f, {f.input, f.output, f.answer});
  expect(f, r, Expected{0, "WA\n" + cutUtf8(line, 255) + "\n0\n", "", {}});
  EXPECT_LE(r.out.size(), 3u + 256u + 2u);
  EXPECT_GT(r.out.size(), 3u + 250u + 2u);
}

// SIO2 gives ceil(percentage / 100 x points): a share from 0.95 up to below 1
// is written 94.9999999, below full on a test of 20 points or more; the
// share 1 is 100.
TEST(Sio2Shares, KeptBelowFullForTwentyPoints) {
  const Files f;
  f.dir.write("output.txt", "20\n(2+3*4\n");
  const std::string line =
      "PC Частично верный ответ: Значение правильное. В выражении не согласованы скобки\n";
  for (const auto& [share, percent] : std::vector<std::pair<std::string, std::string>>{
           {"0.125", "12.5"}, {"0.949999999", "94.9999999"}, {"0.95", "94.9999999"},
           {"0.999999999", "94.9999999"}, {"1", "100"}, {"0.000000001", "0.0000001"}}) {
    SCOPED_TRACE(share);
    const ProcessResult r = runProcess(
        CHECK_BINARY, {"--judge=sio2", "--partial=" + share, f.input, f.output, f.answer});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "OK\n" + line + percent + "\n");
    EXPECT_EQ(r.err, "");
    // 20 points: ceil(p / 100 x 20) in doubles, as SIO2 computes it.
    if (share != "1") {
      EXPECT_LT(std::ceil(std::stod(percent) / 100.0 * 20), 20);
    }
  }
}

class Sphere : public Judges {};

// Descriptors 3 to 6 that the judge did not open hold the null device: the
// output reads as empty (no file the checker opens takes descriptor 3), and
// the debug line is dropped.
TEST_P(Sphere, DescriptorsNotOpen) {
  const Files f;
  ProcessOptions options;
  options.input = ProcessOptions::Input::File;
  options.inputFile = f.input;
  options.descriptors = {{3, ""}, {4, f.answer}, {5, ""}, {6, ""}};
  const ProcessResult r = runProcess(GetParam().path, GetParam().options, options);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  options.descriptors = {{3, f.output}, {4, f.answer}, {5, ""}, {6, ""}};
  const ProcessResult accepted = runProcess(GetParam().path, GetParam().options, options);
  EXPECT_EQ(accepted.exitCode, 0);
  EXPECT_EQ(accepted.err, "");
}

// Kattis: which file a score goes to, as each tool reads it.
TEST_P(Kattis, ScoreFileChosenByAFlag) {
  struct ScoreCase {
    std::vector<std::string> flags;
    std::string verdict;  // a case of kVerdicts, by its name
    std::string file;     // the score file written; empty: none
    std::string score;
  };
  const ScoreCase cases[] = {
      {{"--score-file=score.txt"}, "accepted", "score.txt", "1\n"},
      {{"--score-file=score.txt", "--partial=0.5"}, "partially correct", "score.txt", "0.5\n"},
      {{"--partial=0.5", "--score-file=score.txt"}, "accepted", "score.txt", "1\n"},
      {{"--score-file=score.txt"}, "partially correct", "", ""},
      {{"--score-file=score.txt", "--partial=0.5"}, "wrong answer", "", ""},
      {{"--score-file=score.txt", "--partial=0.5"}, "presentation error", "", ""},
      {{"--score-file=score.txt", "--partial=0.5"}, "no number in the answer file", "", ""},
      {{"--score-file=score_multiplier.txt", "--partial=0.5"}, "accepted", "", ""},
      {{"--score-file=score_multiplier.txt", "--partial=0.5"},
       "partially correct",
       "score_multiplier.txt",
       "0.5\n"},
  };
  for (const ScoreCase& c : cases) {
    std::string joined;
    for (const std::string& flag : c.flags) joined += " " + flag;
    SCOPED_TRACE(c.verdict + "," + joined);
    const VerdictCase& v = verdictCase(c.verdict);
    Files f;
    f.dir.write("output.txt", v.output);
    f.dir.write("answer.txt", v.answer);
    std::vector<std::string> args = {f.input, f.answer, f.feedback};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    Expected e = expected(v.kind, verdictLine(c.verdict, english(), f));
    if (!c.file.empty()) {
      e.exitCode = 42;
      e.files[kFeedback + "/" + c.file] = c.score;
    }
    expect(f, run(f, args), e);
  }
}

// BAPCtools validates every answer file as an output, passing the default
// validator's flags: an answer that shows its expression passes.
TEST_P(Kattis, AnswerFilesAsBapctoolsValidatesThem) {
  Files f;
  ProcessOptions options;
  options.input = ProcessOptions::Input::File;
  options.inputFile = f.answer;
  for (const std::string answer : {"20\n(2+3)*4\n", "20\r\n(2+3)*4\r\n"}) {
    SCOPED_TRACE(printable(answer));
    f.dir.write("answer.txt", answer);
    std::vector<std::string> args = GetParam().options;
    for (const std::string& a : {f.input, f.answer, f.feedback, std::string("case_sensitive"),
                                 std::string("space_change_sensitive")}) {
      args.push_back(a);
    }
    std::filesystem::remove(f.dir.file(kFeedback + "/judgemessage.txt"));
    expect(f, runProcess(GetParam().path, args, options), expected(Kind::Accepted, "ok"));
  }
}

// The file a score goes to chosen on the compile line
// (-DCHECK_SCORE_FILE=score.txt, with -DCHECK_PARTIAL_SCORE=0.5), and the
// flag choosing otherwise.
TEST(KattisScoreFile, ChosenOnTheCompileLine) {
#ifdef SINGLE_FILE_DIR
  const std::string binary =
      std::string(SINGLE_FILE_DIR) + "/check-kattis-score-file" + SINGLE_FILE_SUFFIX;
  struct CompiledCase {
    std::vector<std::string> flags;
    std::string verdict;
    std::string file;
    std::string score;
  };
  const CompiledCase cases[] = {
      {{}, "accepted", "score.txt", "1\n"},
      {{}, "partially correct", "score.txt", "0.5\n"},
      {{}, "wrong answer", "", ""},
      {{"--score-file=score_multiplier.txt"}, "accepted", "", ""},
      {{"--score-file=score_multiplier.txt"}, "partially correct", "score_multiplier.txt", "0.5\n"},
  };
  for (const CompiledCase& c : cases) {
    SCOPED_TRACE(c.verdict + (c.flags.empty() ? "" : " " + c.flags[0]));
    const VerdictCase& v = verdictCase(c.verdict);
    Files f;
    f.dir.write("output.txt", v.output);
    std::vector<std::string> args = {f.input, f.answer, f.feedback};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    ProcessOptions options;
    options.input = ProcessOptions::Input::File;
    options.inputFile = f.output;
    const ProcessResult r = runProcess(binary, args, options);
    EXPECT_EQ(r.exitCode, c.file.empty() && v.kind != Kind::Accepted ? 43 : 42);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(readFile(f.dir.file(kFeedback + "/judgemessage.txt")), v.russian + "\n");
    for (const std::string name : {"score.txt", "score_multiplier.txt"}) {
      const std::string path = f.dir.file(kFeedback + "/" + name);
      EXPECT_EQ(fileExists(path), name == c.file) << name;
      if (name == c.file) {
        EXPECT_EQ(readFile(path), c.score);
      }
    }
  }
#else
  GTEST_SKIP() << "the single-file sources are not built";
#endif
}

// --- Partial credit worth a share of the score ------------------------------

// The targets whose partial credit is worth a share: 0.29 for the binary
// with --partial (before and after --lang), Kattis's also with the share
// among its flags after the feedback directory, and the single files
// compiled with -DCHECK_PARTIAL_SCORE=0.29 -DCHECK_FIXED_LANGUAGE=English;
// 0.5 for the binary once more.
std::vector<Target> partialTargets(const Protocol* only = nullptr, bool half = true) {
  std::vector<Target> all;
  for (const Protocol* p : kProtocols) {
    if (only != nullptr && p != only) continue;
    // Sphere Engine's files are its descriptors, opened by their /dev/fd
    // names: its judges run Linux, and a Windows build has no such names.
    if (p->descriptors && targetIsWindows()) continue;
    const std::string option = "--judge=" + p->judge;
    const std::string usage = baseName(CHECK_BINARY) + " " + option + kOptionsUsage;
    all.push_back(
        {p->judge + "_binary", p, CHECK_BINARY, {option, "--partial=0.29"}, false, usage});
    all.push_back({p->judge + "_binary_english",
                   p,
                   CHECK_BINARY,
                   {option, "--partial=0.29", "--lang=en"},
                   true,
                   usage});
    if (half) {
      all.push_back({p->judge + "_binary_half",
                     p,
                     CHECK_BINARY,
                     {option, "--partial=0.5"},
                     false,
                     usage,
                     {},
                     {},
                     "0.5"});
    }
    if (p == &kKattis) {
      all.push_back({p->judge + "_binary_flags",
                     p,
                     CHECK_BINARY,
                     {option},
                     true,
                     usage,
                     {"--lang=en", "--partial=0.29"}});
    }
#ifdef SINGLE_FILE_DIR
    const std::string name = "check-" + p->judge + "-defines" + SINGLE_FILE_SUFFIX;
    all.push_back({p->judge + "_single_file_defines",
                   p,
                   std::string(SINGLE_FILE_DIR) + "/" + name,
                   {},
                   true,
                   name});
    if (p == &kKattis) {
      const std::string russian = "check-kattis" + std::string(SINGLE_FILE_SUFFIX);
      all.push_back({"kattis_single_file_flags",
                     p,
                     std::string(SINGLE_FILE_DIR) + "/" + russian,
                     {},
                     false,
                     russian,
                     {"--partial=0.29"}});
    }
#endif
  }
  for (Target& t : all) {
    if (t.share == "0") t.share = "0.29";
  }
  return all;
}

class PartialCredit : public Judges {};

// Partial credit is worth the share where the judge has scores (CMS's
// outcome, Kattis's score_multiplier.txt with 42, DMOJ's fraction, the lemon
// protocol's score file, UOJ's points, Judgels' percentage); a rejection
// elsewhere.  The other verdicts are as without it.
TEST_P(PartialCredit, WorthTheChosenShare) {
  const Protocol* p = GetParam().protocol;
  Files f;
  f.dir.write("output.txt", "20\n(2+3*4\n");
  const std::string line =
      english() ? "PC Partially correct answer: The value is right. The brackets in the "
                  "expression do not match"
                : "PC Частично верный ответ: Значение правильное. В выражении не согласованы "
                  "скобки";
  expect(f, run(f, p->arguments(f)), partialExpected(line));
  for (const VerdictCase& c : kVerdicts) {
    if (c.kind == Kind::PartiallyCorrect) continue;
    SCOPED_TRACE(c.name);
    Files other;
    other.dir.write("output.txt", c.output);
    other.dir.write("answer.txt", c.answer);
    const auto [kind, message] = verdictFor(c, p, english(), other);
    expect(other, run(other, p->arguments(other)), expected(kind, message));
  }
}

// A scoring checker of ejudge prints the score: the full score for accepted,
// 0 for a wrong answer, floor(0.29 x the full score) for partial credit,
// exactly, and nothing for a presentation error or a failure.
class EjudgeScoring : public Judges {};

TEST_P(EjudgeScoring, ScoreOnStandardOutput) {
  struct ScoreCase {
    std::string verdict;              // a case of kVerdicts, by its name
    std::optional<std::string> full;  // EJUDGE_MAX_SCORE
    std::string score;                // the standard output
  };
  const ScoreCase cases[] = {
      {"accepted", "100", "100\n"},
      {"accepted", "007", "7\n"},
      {"accepted", std::nullopt, ""},
      {"accepted", "", ""},
      {"wrong answer", "100", "0\n"},
      {"wrong answer", std::nullopt, "0\n"},
      {"presentation error", "100", ""},
      {"partially correct", "100", "29\n"},
      {"partially correct", "3", "0\n"},
      {"partially correct", "999999999999999999", "289999999999999999\n"},
      {"partially correct", std::nullopt, "0\n"},
      {"no number in the answer file", "100", ""},
      // A failure is the run's own, whatever the full score says.
      {"no number in the answer file", "abc", ""},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.verdict + ", full score " + c.full.value_or("unset"));
    const VerdictCase* v = nullptr;
    for (const VerdictCase& each : kVerdicts) {
      if (each.name == c.verdict) v = &each;
    }
    ASSERT_NE(v, nullptr);
    Files f;
    f.dir.write("output.txt", v->output);
    f.dir.write("answer.txt", v->answer);
    Target t = GetParam();
    t.env = {{"EJUDGE_SCORING_CHECKER", "1"}, {"EJUDGE_MAX_SCORE", c.full}};
    Expected e =
        expected(v->kind, replaced(english() ? v->english : v->russian, "{answer}", f.answer));
    e.out = c.score;
    expect(f, runTarget(t, f, {f.input, f.output, f.answer}), e);
  }
  // Not a scoring checker: no score.
  const Files f;
  Target t = GetParam();
  t.env = {{"EJUDGE_SCORING_CHECKER", "0"}, {"EJUDGE_MAX_SCORE", "100"}};
  EXPECT_EQ(runTarget(t, f, {f.input, f.output, f.answer}).out, "");
  // A full score that is not 1 to 18 digits is the judge's fault.
  for (const std::string full : {"abc", "-1", "1e3", "1000000000000000000"}) {
    SCOPED_TRACE(full);
    t.env = {{"EJUDGE_SCORING_CHECKER", "1"}, {"EJUDGE_MAX_SCORE", full}};
    expect(f, runTarget(t, f, {f.input, f.output, f.answer}),
           Expected{6,
                    "",
                    failure(english()) +
                        (english() ? "Invalid EJUDGE_MAX_SCORE \""
                                   : "Неверное значение EJUDGE_MAX_SCORE \"") +
                        full + "\"\n",
                    {}});
  }
}

std::string targetName(const testing::TestParamInfo<Target>& info) { return info.param.label; }

INSTANTIATE_TEST_SUITE_P(Targets, Judges, testing::ValuesIn(targets()), targetName);
// The probe is built from the sources, not from a single file.
INSTANTIATE_TEST_SUITE_P(Targets, JudgesProbe, testing::ValuesIn(targets(nullptr, true)),
                         targetName);
INSTANTIATE_TEST_SUITE_P(Targets, Kattis, testing::ValuesIn(targets(&kKattis)), targetName);
INSTANTIATE_TEST_SUITE_P(Targets, Ejudge, testing::ValuesIn(targets(&kEjudge)), targetName);
INSTANTIATE_TEST_SUITE_P(Targets, Cms, testing::ValuesIn(targets(&kCms)), targetName);
INSTANTIATE_TEST_SUITE_P(Targets, PartialCredit, testing::ValuesIn(partialTargets()), targetName);
INSTANTIATE_TEST_SUITE_P(Targets, EjudgeScoring, testing::ValuesIn(partialTargets(&kEjudge, false)),
                         targetName);
INSTANTIATE_TEST_SUITE_P(Targets, Lemon, testing::ValuesIn(targets(&kLemon)), targetName);
INSTANTIATE_TEST_SUITE_P(Targets, Hustoj, testing::ValuesIn(targets(&kHustoj)), targetName);
INSTANTIATE_TEST_SUITE_P(Shares, Hustoj, testing::ValuesIn(partialTargets(&kHustoj)), targetName);
INSTANTIATE_TEST_SUITE_P(Targets, Qduoj, testing::ValuesIn(targets(&kQduoj)), targetName);
INSTANTIATE_TEST_SUITE_P(Targets, Boca, testing::ValuesIn(targets(&kBoca)), targetName);
INSTANTIATE_TEST_SUITE_P(Targets, Sio2, testing::ValuesIn(targets(&kSio2)), targetName);
INSTANTIATE_TEST_SUITE_P(Targets, Sphere, testing::ValuesIn(targets(&kSphere)), targetName);
// None on Windows (above).
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Sphere);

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
                       " --judge=polygon [--lang=ru|en] [--partial=P] <input> <output> <answer>\n");
}

TEST(JudgeOptions, UnknownJudgeIsANativeFailure) {
  // The judge named, and check --help for the judges: every name would not
  // fit in one message.
  const std::string program = baseName(CHECK_BINARY);
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Russian");
    std::vector<std::string> args = {"--judge=domjudge", "a", "b", "c"};
    if (english) args.insert(args.begin(), "--lang=en");
    const ProcessResult r = runQuiet(CHECK_BINARY, args);
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_EQ(r.err, std::string(english ? "FAIL Unexpected argument" : "ОШИБКА Неожиданный параметр") +
                         " \"--judge=domjudge\". " + usageText(english) + program +
                         " --judge=NAME [--lang=ru|en] [--partial=P] <the judge's arguments> (" +
                         (english ? "the judges: " : "судьи: ") + program + " --help) \r\n");
  }
}

// --partial=P is written 0, 1, or "0." and 1 to 9 digits; anything else is
// named in the failure.  The options come in either order, each once.
TEST(JudgeOptions, PartialShareAndLanguageInEitherOrder) {
  TempDir dir;
  const std::string input = dir.write("input.txt", "2 + 3 * 4\n");
  const std::string output = dir.write("output.txt", "14\n2+3*4\n");
  const std::string answer = dir.write("answer.txt", "20\n");
  const std::string wa = "WA Неверный ответ: Э-э, батенька! Это не максимум!\n";
  const std::string waEnglish = "WA Wrong answer: That is not the maximum!\n";
  struct OptionCase {
    std::vector<std::string> options;
    std::string out;  // Polygon's standard output; "{usage}" stands for the usage line
  };
  const std::string unexpected = "ОШИБКА: Неожиданный параметр \"";
  const std::string usage = "\". " + usageText(false) + baseName(CHECK_BINARY) +
                            " --judge=polygon" + kOptionsUsage + kPolygon.usage + "\n";
  std::vector<OptionCase> cases = {
      {{"--partial=0.5", "--lang=en"}, waEnglish},
      {{"--lang=en", "--partial=0.5"}, waEnglish},
      {{"--lang=ru", "--partial=1"}, wa},
      {{"--lang=ru", "--lang=en"}, unexpected + "--lang=en" + usage},
      {{"--partial=0", "--partial=1"}, unexpected + "--partial=1" + usage},
  };
  for (const std::string share : {"0", "1", "0.5", "0.000", "0.000000001", "0.999999999"}) {
    cases.push_back({{"--partial=" + share}, wa});
  }
  for (const std::string share : {"", "2", "1.0", "1.", "0.", ".5", "00", "01", "0.1234567890",
                                  "0,5", "-0", "+0.5", "0.5 ", "1e-1", "0x1", "0.5x"}) {
    cases.push_back({{"--partial=" + share}, unexpected + "--partial=" + share + usage});
  }
  for (const OptionCase& c : cases) {
    std::vector<std::string> args = {"--judge=polygon"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    std::string joined;
    for (const std::string& o : c.options) joined += " " + o;
    SCOPED_TRACE(joined);
    for (const std::string& a : {input, output, answer}) args.push_back(a);
    const ProcessResult r = runProcess(CHECK_BINARY, args);
    EXPECT_EQ(r.exitCode, c.out == wa || c.out == waEnglish ? 1 : 3);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

// Natively --lang is no option but an argument like any other: one is too few.
// Natively too the options come before the file names (a file of such a name
// is given with a path, ./--lang=en).
TEST(JudgeOptions, NativeTakesTheOptionsToo) {
  const ProcessResult r = runQuiet(CHECK_BINARY, {"--lang=en"});
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_EQ(r.err, "FAIL The checker must be called with these arguments:\r\n" +
                       baseName(CHECK_BINARY) +
                       " <input file> <output file> <answer file> [<result file>] \r\n");
}

#ifdef SINGLE_FILE_DIR
// The single source check-validate.cpp is Kattis's input validator alone,
// in either language, whatever arguments Kattis passes it.
TEST(Jury, TheValidatorsSingleSource) {
  TempDir dir;
  const std::string valid = dir.write("valid.txt", "2 + 3 * 4\n");
  const std::string invalid = dir.write("invalid.txt", "2 + 3 *\n");
  struct Case {
    const char* name;
    std::string input;
    int exitCode;
    std::string err;
  };
  const Case cases[] = {
      {"check-validate", valid, 42, ""},
      {"check-validate", invalid, 43, "Строка 1, столбец 8: ожидалось число\n"},
      {"check-validate-en", invalid, 43, "Line 1, column 8: a number expected\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " < " + c.input);
    ProcessOptions fromFile;
    fromFile.input = ProcessOptions::Input::File;
    fromFile.inputFile = c.input;
    const ProcessResult r =
        runProcess(std::string(SINGLE_FILE_DIR) + "/" + c.name + SINGLE_FILE_SUFFIX,
                   {"--some-flag-of-kattis"}, fromFile);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}
#endif

}  // namespace
