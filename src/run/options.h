// The options of every mode of the command line, before its arguments:
//
//   --judge=NAME   speak the protocol of the judge NAME (a row of the table of
//                  judges, judges/judges.h)
//   --lang=ru|en   the language of the messages
//   --partial=P    what partial credit is worth where the judge has scores:
//                  "0", "1", or "0." and 1 to 9 digits
//
// in any order, each at most once.  A judge that appends flags of its own
// after its arguments (its row's JudgeFlags, judges/protocol.h) may put
// --lang and --partial there too, among its own.  Without --lang the
// language is Russian, or CHECK_FIXED_LANGUAGE (Russian or English) where a
// build defines it; without --partial the partial score is 0, or
// -DCHECK_PARTIAL_SCORE=P (below 1) where a build defines it (written
// otherwise, or with no value, it does not compile).
#pragma once

#include "judges/partial_score.h"
#include "judges/protocol.h"
#include "platform/string_view.h"
#include "text/language.h"
#include "text/text.h"

constexpr StringView kJudgeOption = "--judge=";
constexpr StringView kLanguageOption = "--lang=";
constexpr StringView kPartialOption = "--partial=";
// How the usage lines show --lang and --partial.
constexpr StringView kOptionsUsage = " [--lang=ru|en] [--partial=P]";

// The judge that `argument` names as --judge=NAME; nullptr when it is no such
// option or names no judge (the native protocol's row is no judge either).
const JudgeRow* judgeOption(StringView argument);

// The start of the failure for an unexpected argument: "Неожиданный параметр
// \"<argument>\". " (`argument` in UTF-8), in `language`.
Text unexpectedArgumentText(const char* argument, Language language);

// The options read so far.
class Options {
 public:
  Options();

  const JudgeRow* judge() const { return judge_; }  // nullptr: no --judge
  Language language() const { return language_; }
  PartialScore partial() const { return partial_; }
  // The first option that was repeated, had a wrong value or named no judge;
  // nullptr when every option read was sound.
  const char* unexpected() const { return unexpected_; }
  // Whether unexpected() is a --judge= option naming no judge.
  bool unknownJudge() const { return unknownJudge_; }
  // The arguments that gave --judge=NAME and --partial=P, as written; nullptr
  // for an option not given, so that a mode that takes no such option can
  // refuse it by its name.
  const char* judgeArgument() const { return judgeArgument_; }
  const char* partialArgument() const { return partialArgument_; }

  // Reads `argument` when it is an option (--judge=NAME only when
  // `withJudge`), a faulty one too (kept as unexpected()); false when it is
  // none.
  bool read(const char* argument, bool withJudge);

  // Reads the options from argv[first] on; returns the index of the first
  // argument that is none (argc when all are).
  int readFrom(int argc, const char* const* argv, int first, bool withJudge);

 private:
  bool reject(const char* argument);

  const JudgeRow* judge_ = nullptr;
  const char* judgeArgument_ = nullptr;
  const char* partialArgument_ = nullptr;
  Language language_;
  PartialScore partial_;
  bool languageRead_ = false;
  bool partialRead_ = false;
  const char* unexpected_ = nullptr;
  bool unknownJudge_ = false;
};

// A command line read once, for every mode: the options from argument 1 on,
// up to the first argument that is none, `word`: a tool's word (after which a
// tool reads options again, jury/tools.h) or the checker's first argument.
// The arguments must outlive it.
struct CommandLine {
  CommandLine(int argc, const char* const* argv);

  int count;                  // argc
  const char* const* values;  // argv
  const char* program;        // argument 0; "" when there is none
  Options options;
  int word;  // count when every argument is an option
};
