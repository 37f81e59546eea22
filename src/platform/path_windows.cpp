// Paths on Windows: what separates their components ("\" and "/"), and the
// names handed to the system.
#include "platform/path_windows.h"

#include <windows.h>

#include <cwchar>

#include "platform/path.h"
#include "platform/utf16_windows.h"

namespace path {
namespace {

bool startsWith(const std::wstring& text, const wchar_t* prefix) {
  return text.compare(0, std::wcslen(prefix), prefix) == 0;
}

}  // namespace

bool isSeparator(char c) { return c == '\\' || c == '/'; }

std::wstring systemName(StringView name) {
  std::wstring wide = utf16::fromUtf8(name);
  if (wide.empty()) return wide;
  // With no buffer the result counts the terminating NUL, so a full path of 259 characters gives
  // 260 and is already long. A failure gives 0 and leaves the name unchanged.
  const DWORD needed = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (needed < MAX_PATH) return wide;
  std::wstring full(needed, L'\0');
  const DWORD length = ::GetFullPathNameW(wide.c_str(), needed, &full[0], nullptr);
  // On success the length excludes the NUL, so it is below `needed`.
  if (length == 0 || length >= needed) return wide;
  full.resize(length);
  // These prefixes also begin with "\\", so they are tested before the network form.
  if (startsWith(full, L"\\\\?\\") || startsWith(full, L"\\\\.\\")) return full;
  if (startsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

}  // namespace path
