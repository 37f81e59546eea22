#include "judges/report_kattis.h"

#include <string>
#include <string_view>

#include "judges/judge_message.h"
#include "platform/file.h"

namespace {

// Whether `c` ends a directory's name: "/", and on Windows also "\\".
bool isSeparator(char c) {
#if defined(_WIN32)
  if (c == '\\') return true;
#endif
  return c == '/';
}

// The path of `name` inside `directory` (not empty).
std::string feedbackFile(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!isSeparator(path.back())) path += '/';
  path += name;
  return path;
}

Delivery fail(const Report& report, const RunSettings& settings) {
  const JudgeMessage message(report);
  const std::string_view directory = settings.feedbackDirectory;
  const bool written =
      !directory.empty() &&
      file::writeWhole(feedbackFile(directory, "judgemessage.txt").c_str(), message.line()) &&
      file::writeWhole(feedbackFile(directory, "judgeerror.txt").c_str(), message.line());
  if (!written) file::writeStandardError(message.line());
  return Delivery{settings.judge->exits.failure, true};
}

}  // namespace

Delivery deliverKattis(const Report& report, const RunSettings& settings) {
  const ReportKind kind = kindOf(report.code);
  if (kind == ReportKind::Failure) return fail(report, settings);
  const std::string_view directory = settings.feedbackDirectory;
  // An empty name names no directory: nothing can be written there.
  if (directory.empty()) return fail(unwritableFileReport("", settings.language), settings);
  const std::string message = feedbackFile(directory, "judgemessage.txt");
  if (!file::writeWhole(message.c_str(), JudgeMessage(report).line())) {
    return fail(unwritableFileReport(message, settings.language), settings);
  }
  if (kind == ReportKind::PartiallyCorrect && settings.partial.positive()) {
    const std::string score = feedbackFile(directory, "score_multiplier.txt");
    if (!file::writeWhole(score.c_str(), std::string(settings.partial.text()) + "\n")) {
      return fail(unwritableFileReport(score, settings.language), settings);
    }
    return Delivery{settings.judge->exits.accepted, false};
  }
  return Delivery{settings.judge->exits.of(kind), false};
}
