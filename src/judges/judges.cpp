/*
 * Dispatches a report through the judge's table row.
 */
#include "judges/judges.h"

// The row's function still sees settings.judge as nullptr for a native run.
Delivery deliver(const Report& report, const RunSettings& settings, const Output& output) {
  const JudgeRow& judge = settings.judge != nullptr ? *settings.judge : kNativeJudge;
  return judge.deliver(report, settings, output);
}
