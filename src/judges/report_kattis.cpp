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
  file::writeStandardError(message.line());
  if (!directory.empty()) {
    file::writeWhole(feedbackFile(directory, "judgemessage.txt").c_str(), message.line());
    file::writeWhole(feedbackFile(directory, "judgeerror.txt").c_str(), message.line());
  }
  return Delivery{settings.judge->exits.failure, true};
}

}  // namespace

Delivery deliverKattis(const Report& report, const RunSettings& settings) {
  const ReportKind kind = kindOf(report.code);
  if (kind == ReportKind::Failure) return fail(report, settings);
  const std::string_view directory = settings.feedbackDirectory;
  // An empty name names no directory: nothing can be written there.
  const std::string path =
      directory.empty() ? std::string() : feedbackFile(directory, "judgemessage.txt");
  if (path.empty() || !file::writeWhole(path.c_str(), JudgeMessage(report).line())) {
    return fail(unwritableFileReport(path), settings);
  }
  return Delivery{settings.judge->exits.of(kind), false};
}
