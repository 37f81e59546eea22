#include "judges/report_uoj.h"

#include <cstddef>
#include <cstring>

#include "judges/judge_message.h"
#include "platform/file.h"
#include "platform/string_view.h"

namespace {

// UOJ scores "points d" as floor(100 d + 0.5) of 100: d rounded to two
// places, a half up.
constexpr int kUojPlaces = 2;

}  // namespace

Delivery deliverUoj(const Report& report, const RunSettings& settings) {
  const ReportKind kind = kindOf(report.code);
  const JudgeMessage message(report);
  if (kind == ReportKind::Failure) {
    file::writeStandardOutput(message.line());
    return Delivery{settings.judge->exits.failure, true};
  }
  // UOJ's words (at most "points 0." and 9 digits and a blank), then the
  // message line.
  char line[32 + kMessageLimit];
  std::size_t size = 0;
  const auto put = [&line, &size](StringView s) {
    std::memcpy(line + size, s.data(), s.size());
    size += s.size();
  };
  if (kind == ReportKind::Accepted) {
    put("ok ");
  } else if (kind == ReportKind::PartiallyCorrect && settings.partial.positive()) {
    put("points ");
    put(settings.partial.keptBelowFull(kUojPlaces).text());
    put(" ");
  }
  put(message.line());
  file::writeStandardError(StringView(line, size));
  return Delivery{settings.judge->exits.of(kind), false};
}
