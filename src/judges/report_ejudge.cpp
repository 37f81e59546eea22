#include "judges/report_ejudge.h"

#include "judges/report_by_exit_code.h"

Delivery deliverEjudge(const Report& report, const RunSettings& settings) {
  return deliverByExitCode(report, settings);
}
