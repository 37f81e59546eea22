#include "judges/report_kattis.h"

#include <string>
#include <string_view>

#include "judges/judge_message.h"
#include "platform/file.h"

namespace {

const char* feedbackDirectory = "";

constexpr int kAccepted = 42;
constexpr int kRejected = 43;
constexpr int kFailed = 1;

// Whether `c` ends a directory's name: "/", and on Windows also "\\".
bool isSeparator(char c) {
#if defined(_WIN32)
  if (c == '\\') return true;
#endif
  return c == '/';
}

// The path of `name` inside the feedback directory (not empty).
std::string feedbackFile(std::string_view name) {
  std::string path = feedbackDirectory;
  if (!isSeparator(path.back())) path += '/';
  path += name;
  return path;
}

Delivery fail(const Report& report) {
  const JudgeMessage message(report);
  file::writeStandardError(message.line());
  if (*feedbackDirectory != '\0') {
    file::writeWhole(feedbackFile("judgemessage.txt").c_str(), message.line());
    file::writeWhole(feedbackFile("judgeerror.txt").c_str(), message.line());
  }
  return Delivery{kFailed, true};
}

}  // namespace

void setFeedbackDirectory(const char* directory) {
  feedbackDirectory = directory == nullptr ? "" : directory;
}

Delivery deliverKattis(const Report& report) {
  const ReportKind kind = kindOf(report.code);
  if (kind == ReportKind::Failure) return fail(report);
  // An empty name names no directory: nothing can be written there.
  const std::string path =
      *feedbackDirectory == '\0' ? std::string() : feedbackFile("judgemessage.txt");
  if (path.empty() || !file::writeWhole(path.c_str(), JudgeMessage(report).line())) {
    return fail(unwritableFileReport(path));
  }
  return Delivery{kind == ReportKind::Accepted ? kAccepted : kRejected, false};
}
