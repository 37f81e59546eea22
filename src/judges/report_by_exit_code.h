// The delivery of the judges that read only an exit code and a line: ejudge
// (below its scores), Polygon, QDUOJ, and DMOJ and HUSTOJ below their
// partial credit.
//
// The message line (judge_message.h) goes to the row's message stream,
// nothing to the other one, and the exit code is the row's code for the kind
// of the report; a failure ends as a failure.
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"

Delivery deliverByExitCode(const Report& report, const RunSettings& settings, const Output& output);
