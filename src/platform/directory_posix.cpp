// Folders on POSIX systems: readdir, and stat where the entry's type is a
// link or unknown.
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/directory.h"

namespace directory {

bool regularFiles(const char* folder, std::vector<std::string>& names) {
  DIR* dir = ::opendir(folder);
  if (dir == nullptr) return false;
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  const std::size_t stem = path.size();
  for (;;) {
    // A null from readdir means either the end or an error, and only errno tells them apart; stat
    // may have set it in the previous round.
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) break;
    bool regular = false;
#if defined(DT_REG)
    if (entry->d_type == DT_REG) {
      regular = true;
    } else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
#endif
    {
      // Cuts back to the folder prefix: for "out" the stem is 4, so each name follows "out/".
      path.resize(stem);
      path += entry->d_name;
      struct stat status;
      // stat follows links, so a dangling link is skipped without failing the listing.
      regular = ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    }
    if (regular) names.emplace_back(entry->d_name);
  }
  // Taken before closedir, which may change errno.
  const bool ok = errno == 0;
  ::closedir(dir);
  return ok;
}

}  // namespace directory
