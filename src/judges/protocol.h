// A judge's protocol, as one row of the table of judges (judges.h), and the
// settings of one run, which the start-up chooses once.
//
// A row says everything the start-up and the delivery need: the judge's name
// (after --judge=), its usage line, its arguments in the judge's order, where
// the judge puts flags of its own, the exit codes it reads, and how the
// report is delivered.  The start-up reads the arguments into the settings;
// the delivery reads the settings.
#pragma once

#include <cstdint>

#include "judges/partial_score.h"
#include "judges/report.h"
#include "platform/string_view.h"
#include "text/language.h"

struct JudgeRow;

// What the start-up read from the command line for the judge's delivery.
struct RunSettings {
  const JudgeRow* judge = nullptr;        // nullptr: the native protocol (the table's first row)
  PartialScore partial;                   // what partial credit is worth where a judge has scores
  const char* feedbackDirectory = "";     // Kattis: used whole; empty: none given
  const char* resultFile = "";            // native: used whole; empty: the console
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
};
constexpr int kArgumentKinds = 7;

// Where a judge puts flags of its own (the problem's flags) on the command
// line: nowhere, or after the arguments above; there they may be "--lang=ru",
// "--lang=en" and "--partial=P", each once.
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
  Argument arguments[4];  // in the judge's order
  int required;           // how many of them must be given
  int allowed;            // how many may be given
  JudgeFlags flags;
  ExitCodes exits;              // of a checker
  MessageStream messageStream;  // for the deliveries that write the line to a stream
  Delivery (*deliver)(const Report& report, const RunSettings& settings);
  ValidatorExits validator;  // of an input validator (jury/tools.h)
};
