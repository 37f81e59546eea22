// A judge's protocol, as one row of the table of judges (judges.h), and the
// settings of one run, which the start-up chooses once.
//
// A row says everything of its judge: its name (after --judge=), its usage
// line, its arguments in the judge's order and which of them it refuses,
// the flags it puts after them, the files it lays in the working folder by
// fixed names instead, where its jury's answer comes from, the exit
// codes it reads, how the report is delivered, its input validator's exits
// and the system calls its sandbox allows.  The start-up reads the arguments
// into the settings as the row says; the delivery reads the settings.
#pragma once

#include <cstdint>

#include "judges/partial_score.h"
#include "judges/report.h"
#include "platform/output.h"
#include "platform/string_view.h"
#include "platform/system_calls.h"
#include "text/language.h"

struct JudgeRow;

// What each argument after the options is, in the judge's order; the last
// kind is the value of a judge's own flag.
enum class Argument : std::uint8_t {
  Input,              // the input file
  Output,             // the contestant's output; without it the standard input
  Answer,             // the jury's answer
  ResultFile,         // native, PC^2: the verdict goes into this file
  FeedbackDirectory,  // Kattis, PC^2's CLICS: judgemessage.txt and the like go there
  InfoFile,           // ejudge: its own input, never opened
  TaskType,           // CMS BatchAndOutput: "batch" or "outputonly"
  FullScore,          // lemon: the test's full score, 1 to 18 decimal digits
  ScoreFile,          // lemon: the score goes into this file
  MessageFile,        // lemon: the message line goes into this file
  ScoreFileName,      // Kattis: the value of its flag --score-file=NAME
};
constexpr int kArgumentKinds = 11;
// The most arguments a judge passes (lemon's six).
constexpr int kMostArguments = 6;

// A judge's arguments and flag values as the command line gave them, by kind.
class JudgeArguments {
 public:
  // The argument `which`; "" when it was not given.
  const char* operator[](Argument which) const {
    const char* value = given_[static_cast<int>(which)];
    return value != nullptr ? value : "";
  }
  bool given(Argument which) const { return given_[static_cast<int>(which)] != nullptr; }
  void set(Argument which, const char* value) { given_[static_cast<int>(which)] = value; }

 private:
  const char* given_[kArgumentKinds] = {};
};

// What the start-up read from the command line for the judge's delivery.
struct RunSettings {
  const JudgeRow* judge = nullptr;        // nullptr: the native protocol (the table's first row)
  PartialScore partial;                   // what partial credit is worth where a judge has scores
  const char* program = "";               // argument 0 (HUSTOJ: its name chooses the protocol)
  JudgeArguments arguments;               // the judge's own, as its row reads them
  Language language = Language::Russian;  // of every message
};

// The flags a judge puts after its arguments (the problem's flags), beside
// --lang=ru|en and --partial=P (run/options.h), each once.  `read` reads the
// flag at arguments[i] (of `count`) into `into`: it returns how many
// arguments the flag took, and sets `fault` to a faulty one (a flag repeated,
// a wrong value, a value missing) when `fault` is still nullptr; it returns
// 0 when arguments[i] is no flag of the judge's.  `help` is what --help says
// of them after the judge's title, in `language` (code page 866).
struct JudgeFlags {
  int (*read)(const char* const* arguments, int count, int i, JudgeArguments& into,
              const char*& fault);
  StringView (*help)(Language language);
};

// Where a judge's jury's answer comes from: the answer file, or the jury's
// maximum solved from the input's given line (QDUOJ passes no answer).
enum class AnswerSource : std::uint8_t { File, SolvedFromInput };

// Delivers `report` the way of the judge of `settings`, through `output`.
using Deliver = Delivery (*)(const Report& report, const RunSettings& settings,
                             const Output& output);

// The exit codes a judge reads, for each kind of report.  Partial credit
// worth more than 0 may be reported otherwise where the judge has scores.
struct ExitCodes {
  int accepted;
  int wrongAnswer;
  int presentationError;
  int partiallyCorrect;
  int failure;

  constexpr int of(ReportKind kind) const {
    switch (kind) {
      case ReportKind::Accepted:
        return accepted;
      case ReportKind::WrongAnswer:
        return wrongAnswer;
      case ReportKind::PresentationError:
        return presentationError;
      case ReportKind::PartiallyCorrect:
        return partiallyCorrect;
      case ReportKind::Failure:
        break;
    }
    return failure;
  }
};

// The exit codes of a judge's input validator, which differ from its
// checker's; a judge without input validators has none.
struct ValidatorExits {
  int valid = -1;
  int invalid = -1;

  constexpr bool exist() const { return valid >= 0; }
};

// A file that a judge lays in the checker's working folder under a name of
// its own instead of passing it (SYZOJ's "user_out", Toph's "output.txt").
struct FixedFile {
  Argument which;
  const char* name;
};
// The most files a judge lays so (input, output, answer).
constexpr int kMostFixedFiles = 3;

// Where a delivery writes the message line (judge_message.h).
enum class MessageStream : std::uint8_t { StandardOutput, StandardError };

struct JudgeRow {
  StringView name;   // after --judge=; the table's first row, "native", takes no options
  StringView title;  // the judges that speak it, for the single-file sources and --help
  StringView usage;  // the arguments in the usage line, after the options
  Argument arguments[kMostArguments];  // in the judge's order
  int required;                        // how many of them must be given
  int allowed;                         // how many may be given
  // The first argument the judge refuses (a CMS task type, a lemon full
  // score), nullptr when it takes them all; nullptr: it takes any.
  const char* (*refused)(const JudgeArguments& arguments);
  const JudgeFlags* flags;  // after its arguments; nullptr: none, nothing may follow them
  AnswerSource answer;
  ExitCodes exits;              // of a checker
  MessageStream messageStream;  // for the deliveries that write the line to a stream
  Deliver deliver;
  ValidatorExits validator;  // of an input validator (jury/tools.h)
  // The calls the judge's sandbox allows the checker (QDUOJ's seccomp rule:
  // ReadOnlyFiles); the start-up makes no other (run/startup.h).
  SystemCalls calls;
  // The files the judge lays in the working folder by its own names, read
  // as if passed (none for a judge that passes them all).
  FixedFile fixed[kMostFixedFiles] = {};
  int fixedCount = 0;
  // The descriptors below this that the judge's protocol uses (Sphere
  // Engine's 0 to 6): the start-up puts the null device in a closed one,
  // so that no file the checker opens takes its number.
  int descriptors = 3;

  // Whether the judge passes the argument `which` at all, or lays its file.
  constexpr bool passes(Argument which) const {
    for (int i = 0; i < allowed; ++i) {
      if (arguments[i] == which) return true;
    }
    for (int i = 0; i < fixedCount; ++i) {
      if (fixed[i].which == which) return true;
    }
    return false;
  }
};
