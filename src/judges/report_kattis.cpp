/*
 * Delivers a report to Kattis or DOMjudge through files in the feedback directory and an exit
 * code. The message is written first, then the score file if the verdict needs one; when either
 * write fails, the verdict is dropped and a failure is delivered instead.
 */
#include "judges/report_kattis.h"

#include <string>

#include "judges/judge_message.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/string_view.h"

namespace {

Delivery fail(const Report& report, const RunSettings& settings) {
  const JudgeMessage message(report);
  const StringView directory = settings.feedbackDirectory;
  // The tests run in order and stop at the first that does not hold, so no path is built from an
  // empty directory, and judgeerror.txt is tried only after judgemessage.txt was written.
  const bool written =
      !directory.empty() &&
      file::writeWhole(path::join(directory, "judgemessage.txt").c_str(), message.line()) &&
      file::writeWhole(path::join(directory, "judgeerror.txt").c_str(), message.line());
  if (!written) file::writeStandardError(message.line());
  return Delivery{settings.judge->exits.failure, true};
}

}  // namespace

Delivery deliverKattis(const Report& report, const RunSettings& settings) {
  const ReportKind kind = kindOf(report.code);
  if (kind == ReportKind::Failure) return fail(report, settings);
  const StringView directory = settings.feedbackDirectory;
  // An empty name names no directory: nothing can be written there.
  if (directory.empty()) return fail(unwritableFileReport("", settings.language), settings);
  const std::string message = path::join(directory, "judgemessage.txt");
  if (!file::writeWhole(message.c_str(), JudgeMessage(report).line())) {
    return fail(unwritableFileReport(message, settings.language), settings);
  }
  const bool partial = kind == ReportKind::PartiallyCorrect && settings.partial.positive();
  const bool absolute = settings.kattisScoreFile == KattisScoreFile::Score;
  // A rejection never enters this branch, and accepted enters it only for score.txt, where its
  // share is "1".
  if (partial || (absolute && kind == ReportKind::Accepted)) {
    const std::string score =
        path::join(directory, absolute ? "score.txt" : "score_multiplier.txt");
    const std::string share = partial ? settings.partial.text().str() : std::string("1");
    if (!file::writeWhole(score.c_str(), share + "\n")) {
      return fail(unwritableFileReport(score, settings.language), settings);
    }
    // Partial credit worth more than 0 must exit as accepted, so the code is not looked up by
    // kind.
    return Delivery{settings.judge->exits.accepted, false};
  }
  return Delivery{settings.judge->exits.of(kind), false};
}
