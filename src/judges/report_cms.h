// The protocol of CMS (a checker of its "Batch" task type, and of
// "BatchAndOutput", which passes a fourth argument).
//
//   check --judge=cms <input> <correct output> <contestant output> [batch|outputonly]
//
// The outcome goes to the standard output as one line: "1.0" for accepted,
// "0.0" for a wrong answer and a presentation error, and for partial credit
// the share P as the jury wrote it ("0.0" when P is 0; read as a float, it
// is below CMS's Correct, 1.0, whenever P is below 1).  The standard error
// gets the line that CMS shows localised: "translate:success",
// "translate:wrong" (wrong answer, presentation error, partial credit with P
// of 0) or "translate:partial" (partial credit with P above 0); then
// "ADMIN_MESSAGE: " and the message line (judge_message.h), which CMS shows
// its administrators.  In that line every character CMS refuses (U+0000 to
// U+0008, U+000A to U+001F, U+007F to U+00BF: among them the glyphs ¶ § ° ·
// ¤ and NBSP) is "?".  The exit code is 0.  A failure writes nothing to the
// standard output, its message line to the standard error, and exits with 1.
#pragma once

#include <cstddef>

#include "judges/protocol.h"
#include "judges/report.h"
#include "platform/string_view.h"

// The fourth argument it refuses: a task type other than "batch" and
// "outputonly"; nullptr for any other.
const char* refusedCmsArgument(const JudgeArguments& arguments);

Delivery deliverCms(const Report& report, const RunSettings& settings, const Output& output);

// Copies the UTF-8 `line` to `out` with each character CMS refuses as "?";
// `out` must have room for line.size() bytes.  Returns the number written.
std::size_t withoutCmsRefused(StringView line, char* out);
