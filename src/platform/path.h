// Paths as the checker joins and splits them: one rule for what separates a
// path's components.
//
// On POSIX only "/" separates ("d\" is a name like any other); on Windows
// "\" and "/" both do.  The rule is the platform's (path_posix.cpp,
// path_windows.cpp); what is built on it is the same everywhere (path.cpp).
// Paths are bytes (UTF-8 on Windows); nothing here asks the system.
#pragma once

#include <cstddef>
#include <string>

#include "platform/string_view.h"

namespace path {

// Whether `c` separates a path's components: "/", and on Windows "\" too.
bool isSeparator(char c);

// The position in `path` where its last component starts: just after its last
// separator, 0 when it has none.  path.substr(lastComponentStart(path)) is the
// file's name, empty when the path ends in a separator.
std::size_t lastComponentStart(StringView path);

// The path of `name` inside `directory`: `directory`, then "/" unless
// `directory` is empty or already ends in a separator, then `name`.
// Allocates.
std::string join(StringView directory, StringView name);

}  // namespace path
