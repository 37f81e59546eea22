/*
 * Delivers a report to Polygon: the message line goes out for every verdict, and the kind alone
 * picks the exit code.
 */
#include "judges/report_polygon.h"

#include "judges/judge_message.h"
#include "platform/file.h"

Delivery deliverPolygon(const Report& report) {
  file::writeStandardOutput(JudgeMessage(report).line());
  switch (kindOf(report.code)) {
    case ReportKind::Accepted:
      return Delivery{0, false};
    case ReportKind::WrongAnswer:
    case ReportKind::PartiallyCorrect:
      return Delivery{1, false};
    case ReportKind::PresentationError:
      return Delivery{2, false};
    case ReportKind::Failure:
      break;
  }
  // Reached by breaking out of the switch on a failure.
  return Delivery{3, true};
}
