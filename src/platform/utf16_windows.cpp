/*
 * Converts text between UTF-8 and UTF-16 by calling the system twice, once to measure the result
 * and once to fill a string of exactly that length.
 */
#include "platform/utf16_windows.h"

#include <windows.h>

#include <cwchar>

namespace utf16 {

std::wstring fromUtf8(StringView utf8) {
  // The system call treats a source size of 0 as an error, so empty text returns early.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, &wide[0], length);
  return wide;
}

std::string toUtf8(const wchar_t* wide) {
  const std::size_t units = std::wcslen(wide);
  if (units == 0) return {};
  const int size = static_cast<int>(units);
  // Given an explicit size, the call counts no terminating NUL.
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide, size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide, size, &utf8[0], length, nullptr, nullptr);
  return utf8;
}

}  // namespace utf16
