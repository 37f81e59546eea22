// The judge whose protocol a run speaks, and the delivery of its report.
//
//   Native   the console (coloured) or the result file; exit code the verdict
//   Kattis   Kattis and DOMjudge: exit 42 / 43, judgemessage.txt
//   Cms      CMS: the outcome on standard output, its message on standard error
//   Ejudge   ejudge: exit 0 / 5 / 4, the message on standard error
//   Polygon  Polygon, Codeforces, Yandex.Contest: exit 0 / 1 / 2, one line on
//            standard output
//
// Each judge's own file states its contract.
#pragma once

#include <cstdint>
#include <string_view>

#include "judges/report.h"

enum class Judge : std::uint8_t { Native, Kattis, Cms, Ejudge, Polygon };

// The judge of every report from now on.  Native until set.
void setJudge(Judge judge);
Judge activeJudge();

// The judge named `name` on the command line ("kattis", "cms", "ejudge",
// "polygon"); false for any other name.  "native" is no judge's name: the
// native protocol is the one without options.
bool judgeNamed(std::string_view name, Judge& judge);

// Delivers `report` the active judge's way.  A delivery that cannot be
// completed (a file that cannot be written) becomes a failure, delivered the
// same judge's way.
Delivery deliver(const Report& report);
