// The program's version and what its build chose, as `check --version`
// shows them.
//
// The version is written here and nowhere else: MAJOR.MINOR.PATCH, the
// major number raised when a verdict, a message or a command line that
// worked before changes, the minor one when something is added (a judge, a
// tool, an option), the patch one for a fix that keeps every output.  The
// build (CMakeLists.txt: the project's VERSION) and the manual page
// (tools/man_page.py, from `check --version`) read it from here.
#pragma once

#include <string>

#include "platform/string_view.h"
#include "text/language.h"

constexpr StringView kVersion = "1.0.0";

// The text of `check --version` in `language`, UTF-8, each line ended by
// LF: "check " and the version; the reals (the x87's type in hardware, or
// computed in software); the platform (operating system and processor,
// platform/target.h); for a build from one source file, that it is one;
// the licence (MIT, the file LICENSE).  Never fails.
std::string versionText(Language language);
