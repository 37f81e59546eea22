#include "judges/report_sio2.h"

#include "judges/judge_message.h"
#include "judges/report_judgels.h"
#include "text/byte_builder.h"

namespace {

// SIO2 rounds a test's points up: the share is kept below 0.95, so that on a
// test of 20 points or more it never reaches full marks.
constexpr int kSio2Places = 1;

}  // namespace

Delivery deliverSio2(const Report& report, const RunSettings& settings, const Output& output) {
  const ReportKind kind = kindOf(report.code);
  const JudgeMessage message(report);
  if (kind == ReportKind::Failure) {
    output.standardError(message.line());
    return Delivery{settings.judge->exits.failure, true};
  }
  // "OK" or "WA", the comment, the percentage ("94.9999999" at most 10 bytes).
  ByteBuilder<3 + kSio2CommentLimit + 16> lines;
  if (kind == ReportKind::Accepted) {
    lines += "OK\n";
  } else if (kind == ReportKind::PartiallyCorrect && settings.partial.positive()) {
    lines += "OK\n";
  } else {
    lines += "WA\n";
  }
  lines += message.cutTo(kSio2CommentLimit);
  lines += '\n';
  if (kind == ReportKind::Accepted) {
    lines += "100\n";
  } else if (kind == ReportKind::PartiallyCorrect && settings.partial.positive()) {
    lines += percentText(settings.partial.keptBelowFull(kSio2Places)).view();
    lines += '\n';
  } else {
    lines += "0\n";
  }
  output.standardOutput(lines.view());
  return Delivery{settings.judge->exits.of(kind), false};
}
