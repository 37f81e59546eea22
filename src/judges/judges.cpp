#include "judges/judges.h"

namespace {
RunSettings run = [] {
  RunSettings native;
  native.judge = &kNativeJudge;
  return native;
}();
}

void setRun(const RunSettings& settings) {
  run = settings;
  if (run.judge == nullptr) run.judge = &kNativeJudge;
}

Delivery deliver(const Report& report) { return run.judge->deliver(report, run); }
