// Folders on POSIX systems: readdir for the names, lstat and stat for where
// a path leads.
#include <dirent.h>
#include <sys/stat.h>

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/directory.h"

namespace directory {

// Appends to `names`; after a false return it may hold the entries read before the failure.
bool allNames(const char* folder, std::vector<std::string>& names) {
  DIR* dir = ::opendir(folder);
  if (dir == nullptr) return false;
  for (;;) {
    // readdir returns null both at the end and on an error, and leaves errno alone at the end, so
    // only a zero set beforehand tells them apart.
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) break;
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    names.emplace_back(entry->d_name);
  }
  // Taken before closedir, which may change errno.
  const bool ok = errno == 0;
  ::closedir(dir);
  return ok;
}

// lstat looks at the entry itself, stat at what it leads to: a link whose target is gone passes
// the first and fails the second with ENOENT.
PathStatus pathStatus(const char* path) {
  PathStatus result;
  struct stat own;
  if (::lstat(path, &own) != 0) {
    result.kind = errno == ENOENT ? PathKind::Missing : PathKind::Unreadable;
    result.error = std::strerror(errno);
    return result;
  }
  struct stat status;
  if (::stat(path, &status) != 0) {
    const int error = errno;
    if (S_ISLNK(own.st_mode) && error == ENOENT) {
      result.kind = PathKind::DanglingLink;
      // Some file systems report a link's size as 0, hence 256 spare bytes. readlink adds no
      // terminator; its result sets the length.
      std::string target(static_cast<std::size_t>(own.st_size > 0 ? own.st_size : 0) + 256, '\0');
      const ssize_t length = ::readlink(path, &target[0], target.size());
      target.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
      result.linkTarget = target;
    } else if (error == ELOOP) {
      result.kind = PathKind::LinkLoop;
    } else {
      result.kind = PathKind::Unreadable;
      result.error = std::strerror(error);
    }
    return result;
  }
  char* const real = ::realpath(path, nullptr);
  if (real == nullptr) {
    result.kind = PathKind::Unreadable;
    result.error = std::strerror(errno);
    return result;
  }
  result.real = real;
  std::free(real);
  if (S_ISREG(status.st_mode)) {
    result.kind = PathKind::Regular;
    result.size = static_cast<std::uint64_t>(status.st_size);
  } else {
    result.kind = S_ISDIR(status.st_mode) ? PathKind::Folder : PathKind::Other;
  }
  return result;
}

}  // namespace directory
