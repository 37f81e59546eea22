// Folders as the jury's folder reader needs them: the names directly in one,
// and where a path leads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace directory {

// Every name directly in `folder` (a file, a folder, a link, anything else)
// but "." and "..", in no particular order.  False, with `names` as far as
// it got, when the folder cannot be opened or read.
bool allNames(const char* folder, std::vector<std::string>& names);

// What a path is, its links followed.
enum class PathKind { Regular, Folder, Other, Missing, DanglingLink, LinkLoop, Unreadable };

struct PathStatus {
  PathKind kind = PathKind::Missing;
  std::uint64_t size = 0;  // of a regular file
  std::string real;        // the path with every link resolved (Regular, Folder, Other)
  std::string linkTarget;  // a dangling link's own target
  std::string error;       // the system's words for Unreadable (strerror)
};

// The status of `path`.  On Windows links are not resolved: `real` is the
// full path.
PathStatus pathStatus(const char* path);

}  // namespace directory
