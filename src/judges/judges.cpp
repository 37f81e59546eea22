/*
 * Hands the report to the delivery of the chosen judge's row; without one the native row serves,
 * and its delivery gets the settings with `judge` still null.
 */
#include "judges/judges.h"

Delivery deliver(const Report& report, const RunSettings& settings) {
  const JudgeRow& judge = settings.judge != nullptr ? *settings.judge : kNativeJudge;
  return judge.deliver(report, settings);
}
