#include "judges/report_uoj.h"

#include "judges/judge_message.h"
#include "platform/string_view.h"
#include "text/byte_builder.h"

namespace {

// UOJ scores "points d" as floor(100 d + 0.5) of 100: d rounded to two
// places, a half up.
constexpr int kUojPlaces = 2;

}  // namespace

Delivery deliverUoj(const Report& report, const RunSettings& settings, const Output& output) {
  const ReportKind kind = kindOf(report.code);
  const JudgeMessage message(report);
  if (kind == ReportKind::Failure) {
    output.standardOutput(message.line());
    return Delivery{settings.judge->exits.failure, true};
  }
  // UOJ's words (at most "points 0." and 9 digits and a blank), then the
  // message line.
  ByteBuilder<32 + kMessageLimit> line;
  if (kind == ReportKind::Accepted) {
    line += "ok ";
  } else if (kind == ReportKind::PartiallyCorrect && settings.partial.positive()) {
    line += "points ";
    line += settings.partial.keptBelowFull(kUojPlaces).text();
    line += " ";
  }
  line += message.line();
  output.standardError(line.view());
  return Delivery{settings.judge->exits.of(kind), false};
}
