#include "judges/report_cms.h"

#include "judges/judge_message.h"
#include "platform/file.h"

Delivery deliverCms(const Report& report, const RunSettings& settings) {
  switch (kindOf(report.code)) {
    case ReportKind::Failure:
      file::writeStandardError(JudgeMessage(report).line());
      return Delivery{settings.judge->exits.failure, true};
    case ReportKind::Accepted:
      file::writeStandardOutput("1.0\n");
      file::writeStandardError("translate:success\n");
      break;
    case ReportKind::PartiallyCorrect:
      file::writeStandardOutput("0.0\n");
      file::writeStandardError("translate:partial\n");
      break;
    case ReportKind::WrongAnswer:
    case ReportKind::PresentationError:
      file::writeStandardOutput("0.0\n");
      file::writeStandardError("translate:wrong\n");
      break;
  }
  return Delivery{settings.judge->exits.of(kindOf(report.code)), false};
}
