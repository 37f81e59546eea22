// A judge's protocol, as one row of the table of judges (judges.h), and the
// settings of one run, which the start-up chooses once.
//
// A row says everything the start-up and the delivery need: the judge's name
// (after --judge=), its usage line, its arguments in the judge's order, where
// the judge puts flags of its own, the exit codes it reads, how the report is
// delivered, and the system calls its sandbox allows.  The start-up reads
// the arguments into the settings; the delivery reads the settings.
#pragma once

#include <cstdint>

#include "judges/partial_score.h"
#include "judges/report.h"
#include "platform/string_view.h"
#include "platform/system_calls.h"
#include "text/language.h"

struct JudgeRow;

// Which file of the feedback directory a Kattis-protocol score goes to:
// score_multiplier.txt (the share, for partial credit alone) or score.txt
// (the share for partial credit, 1 for accepted).
enum class KattisScoreFile : std::uint8_t { ScoreMultiplier, Score };

// What the start-up read from the command line for the judge's delivery.
struct RunSettings {
  const JudgeRow* judge = nullptr;        // nullptr: the native protocol (the table's first row)
  PartialScore partial;                   // what partial credit is worth where a judge has scores
  const char* program = "";               // argument 0 (HUSTOJ: its name chooses the protocol)
  const char* feedbackDirectory = "";     // Kattis: used whole; empty: none given
  KattisScoreFile kattisScoreFile = KattisScoreFile::ScoreMultiplier;  // Kattis
  const char* resultFile = "";            // native: used whole; empty: the console
  std::uint64_t fullScore = 0;            // lemon: the test's full score
  const char* scoreFile = "";             // lemon: used whole; empty: none given
  const char* messageFile = "";           // lemon: used whole; empty: none given
  Language language = Language::Russian;  // of every message
};

// What each argument after the options is, in the judge's order.
enum class Argument : std::uint8_t {
  Input,              // the input file
  Output,             // the contestant's output; without it the standard input
  Answer,             // the jury's answer
  ResultFile,         // native: the verdict goes into this file
  FeedbackDirectory,  // Kattis: judgemessage.txt and the like go there
  InfoFile,           // ejudge: its own input, never opened
  TaskType,           // CMS BatchAndOutput: "batch" or "outputonly"
  FullScore,          // lemon: the test's full score, 1 to 18 decimal digits
  ScoreFile,          // lemon: the score goes into this file
  MessageFile,        // lemon: the message line goes into this file
};
constexpr int kArgumentKinds = 10;
// The most arguments a judge passes (lemon's six).
constexpr int kMostArguments = 6;

// Where a judge puts flags of its own (the problem's flags) on the command
// line: nowhere, or after the arguments above; there they may be "--lang=ru",
// "--lang=en", "--partial=P" and "--score-file=NAME", each once, and the
// standard flags of the default output validator, which are ignored
// (run/options.h).
enum class JudgeFlags : std::uint8_t { None, AfterArguments };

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

// Where a delivery writes the message line (judge_message.h).
enum class MessageStream : std::uint8_t { StandardOutput, StandardError };

struct JudgeRow {
  StringView name;        // after --judge=; the table's first row, "native", takes no options
  StringView title;       // the judges that speak it, for the single-file sources
  StringView usage;       // the arguments in the usage line, after the options
  Argument arguments[kMostArguments];  // in the judge's order
  int required;           // how many of them must be given
  int allowed;            // how many may be given
  JudgeFlags flags;
  ExitCodes exits;              // of a checker
  MessageStream messageStream;  // for the deliveries that write the line to a stream
  Delivery (*deliver)(const Report& report, const RunSettings& settings);
  ValidatorExits validator;  // of an input validator (jury/tools.h)
  // The calls the judge's sandbox allows the checker (QDUOJ's seccomp rule:
  // ReadOnlyFiles); the start-up makes no other (run/startup.h).
  SystemCalls calls;

  // Whether the judge passes the argument `which` at all.  A judge that
  // passes no answer (QDUOJ) has the jury's maximum solved from the input.
  constexpr bool passes(Argument which) const {
    for (int i = 0; i < allowed; ++i) {
      if (arguments[i] == which) return true;
    }
    return false;
  }
};
