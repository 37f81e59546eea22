// Folders on Windows: FindFirstFileW over the folder's wide name.
#include <windows.h>

#include <string>

#include "platform/directory.h"
#include "platform/path.h"
#include "platform/path_windows.h"
#include "platform/utf16_windows.h"

namespace directory {

bool allNames(const char* folder, std::vector<std::string>& names) {
  const std::wstring wide = path::systemName(path::join(folder, "*"));
  if (wide.empty()) return false;
  WIN32_FIND_DATAW found;
  const HANDLE search = ::FindFirstFileW(wide.c_str(), &found);
  // No match at all counts as an empty folder, with success and nothing added; other errors fail.
  if (search == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
  do {
    const std::string name = utf16::toUtf8(found.cFileName);
    if (name != "." && name != "..") names.push_back(name);
  } while (::FindNextFileW(search, &found));
  // The loop also ends on an error, so the reason is read before FindClose can replace it.
  const bool ok = ::GetLastError() == ERROR_NO_MORE_FILES;
  ::FindClose(search);
  return ok;
}

PathStatus pathStatus(const char* name) {
  PathStatus result;
  const std::wstring wide = path::systemName(name);
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (wide.empty() || !::GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) {
    const DWORD error = ::GetLastError();
    result.kind = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                      ? PathKind::Missing
                      : PathKind::Unreadable;
    result.error = "error " + std::to_string(error);
    return result;
  }
  std::wstring full(32768, L'\0');
  // A result of 32768 or more is the size needed, not a length, so like 0 it falls back to the
  // name as given.
  const DWORD length = ::GetFullPathNameW(wide.c_str(), 32768, &full[0], nullptr);
  result.real = length > 0 && length < 32768 ? utf16::toUtf8(full.c_str()) : std::string(name);
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    result.kind = PathKind::Folder;
  } else {
    result.kind = PathKind::Regular;
    // Widened before the shift, as a DWORD has only 32 bits: high 1 and low 5 give 4294967301.
    result.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  }
  return result;
}

}  // namespace directory
