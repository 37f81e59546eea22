// The native protocol: the console, or the result file.
//
// On the console the description is shown in its colour (a failure's is
// followed by the tone), then, in light grey, a blank, the comment, a blank
// and CR LF, as one text of at most 255 characters; the exit code is the
// verdict code.  With a result file named, nothing is shown: the file gets
// three lines in code page 866 (".Result Number = ", ".Result Description = ",
// ".Check Comments = ", each ended by CR LF) and the exit code is 0.  A failure
// never reaches the result file; a result file that cannot be written is the
// failure "Невозможно создать файл с результатом проверки <name>".  A failure
// exits with 5.
#pragma once

#include "judges/protocol.h"
#include "judges/report.h"

// The result file is the settings' (empty: the console).
Delivery deliverNative(const Report& report, const RunSettings& settings, const Output& output);
