// File names as the Windows side of the platform layer hands them to the
// system.
#pragma once

#include <string>

#include "platform/string_view.h"

namespace path {

// The UTF-16 name to open for the UTF-8 `name`: the name itself while its
// full path is shorter than MAX_PATH (260); otherwise its full path in the
// "\\?\" form ("\\?\UNC\" for a network name), which has no such limit and
// which the system takes literally, so it is built from the normalised full
// path ("/" turned into "\", "." and ".." resolved).  A device name ("\\.\")
// or a name already in the "\\?\" form stays as it is.  Empty for an empty
// name.
std::wstring systemName(StringView name);

}  // namespace path
