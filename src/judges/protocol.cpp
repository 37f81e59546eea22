/*
 * Keeps the judge of the run in one variable of this file, which setJudge writes and deliver reads
 * to choose the protocol. setJudge must therefore run before deliver, or the report goes out
 * natively.
 */
#include "judges/protocol.h"

#include "judges/report_cms.h"
#include "judges/report_ejudge.h"
#include "judges/report_kattis.h"
#include "judges/report_native.h"
#include "judges/report_polygon.h"

namespace {
Judge judge = Judge::Native;
}

void setJudge(Judge chosen) { judge = chosen; }

Judge activeJudge() { return judge; }

// Compares whole names, case included. For an unknown name, "native" among them, it returns false
// and leaves `named` untouched.
bool judgeNamed(std::string_view name, Judge& named) {
  constexpr struct {
    std::string_view name;
    Judge judge;
  } kJudges[] = {{"kattis", Judge::Kattis},
                 {"cms", Judge::Cms},
                 {"ejudge", Judge::Ejudge},
                 {"polygon", Judge::Polygon}};
  for (const auto& entry : kJudges) {
    if (entry.name == name) {
      named = entry.judge;
      return true;
    }
  }
  return false;
}

Delivery deliver(const Report& report) {
  switch (judge) {
    case Judge::Kattis:
      return deliverKattis(report);
    case Judge::Cms:
      return deliverCms(report);
    case Judge::Ejudge:
      return deliverEjudge(report);
    case Judge::Polygon:
      return deliverPolygon(report);
    // Leaves the switch for the return below, which also serves a value outside the enumerators.
    case Judge::Native:
      break;
  }
  return deliverNative(report);
}
