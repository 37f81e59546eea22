// Folders on Windows: FindFirstFileW over the folder's wide name.
#include <windows.h>

#include <string>

#include "platform/directory.h"
#include "platform/path.h"
#include "platform/path_windows.h"
#include "platform/utf16_windows.h"

namespace directory {

bool regularFiles(const char* folder, std::vector<std::string>& names) {
  const std::wstring wide = path::systemName(path::join(folder, "*"));
  if (wide.empty()) return false;
  WIN32_FIND_DATAW found;
  const HANDLE search = ::FindFirstFileW(wide.c_str(), &found);
  // Nothing matching "*" is an empty listing and succeeds; a folder that does not exist reports
  // path not found and returns false.
  if (search == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
  do {
    // This also drops the "." and ".." entries.
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      names.push_back(utf16::toUtf8(found.cFileName));
    }
  } while (::FindNextFileW(search, &found));
  // Read before FindClose can replace the error; any other code means the listing broke off early.
  const bool ok = ::GetLastError() == ERROR_NO_MORE_FILES;
  ::FindClose(search);
  return ok;
}

}  // namespace directory
