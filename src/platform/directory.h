// Folders as the jury's verifier needs them: the files directly in one.
#pragma once

#include <string>
#include <vector>

namespace directory {

// The names (without the folder) of the regular files directly in `folder`,
// a symbolic link to one included, in no particular order; UTF-8 on
// Windows, the system's bytes elsewhere.  Returns false, with `names` as far
// as it got, when the folder cannot be opened or read.
bool regularFiles(const char* folder, std::vector<std::string>& names);

}  // namespace directory
