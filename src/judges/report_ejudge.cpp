#include "judges/report_ejudge.h"

#include "judges/judge_message.h"
#include "platform/file.h"

Delivery deliverEjudge(const Report& report) {
  file::writeStandardError(JudgeMessage(report).line());
  switch (kindOf(report.code)) {
    case ReportKind::Accepted:
      return Delivery{0, false};
    case ReportKind::PresentationError:
      return Delivery{4, false};
    case ReportKind::WrongAnswer:
    case ReportKind::PartiallyCorrect:
      return Delivery{5, false};
    case ReportKind::Failure:
      break;
  }
  return Delivery{6, true};
}
