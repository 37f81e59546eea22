// Files on Windows: wide names, shared access, raw bytes.
#include <windows.h>

#include <string>

#include "platform/file.h"
#include "platform/path_windows.h"
#include "platform/standard_streams.h"

namespace file {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE toSystem(Handle handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

Opened openForReading(const char* name) {
  const std::wstring wide = path::systemName(name);
  if (wide.empty()) return {kNoFile, true};  // the empty name, as on POSIX
  // Backup semantics let a directory open too; reading it then fails, as on
  // POSIX.
  const HANDLE h = ::CreateFileW(wide.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_SEQUENTIAL_SCAN | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h != INVALID_HANDLE_VALUE) return {reinterpret_cast<Handle>(h), false};
  const DWORD error = ::GetLastError();
  return {kNoFile, error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND};
}

Opened openStandardInput() {
  if (standard_streams::inputWasClosed()) return {kNoFile, true};
  const HANDLE in = ::GetStdHandle(STD_INPUT_HANDLE);
  if (in == nullptr || in == INVALID_HANDLE_VALUE) return {kNoFile, true};
  const HANDLE self = ::GetCurrentProcess();
  HANDLE copy = nullptr;
  if (!::DuplicateHandle(self, in, self, &copy, 0, FALSE, DUPLICATE_SAME_ACCESS)) return {};
  return {reinterpret_cast<Handle>(copy), false};
}

long readSome(Handle handle, unsigned char* buffer, std::size_t size) {
  constexpr std::size_t kMostPerRead = 1u << 30;
  DWORD n = 0;
  if (::ReadFile(toSystem(handle), buffer,
                 static_cast<DWORD>(size < kMostPerRead ? size : kMostPerRead), &n, nullptr)) {
    return static_cast<long>(n);
  }
  // A pipe whose writer has gone has simply ended.
  return ::GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
}

void close(Handle handle) { ::CloseHandle(toSystem(handle)); }

Handle standardOutput() {
  const HANDLE h = ::GetStdHandle(STD_OUTPUT_HANDLE);
  return h == nullptr || h == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<Handle>(h);
}

Handle standardError() {
  const HANDLE h = ::GetStdHandle(STD_ERROR_HANDLE);
  return h == nullptr || h == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<Handle>(h);
}

long writeSome(Handle handle, const char* data, std::size_t size) {
  DWORD n = 0;
  const DWORD chunk = static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
  return ::WriteFile(toSystem(handle), data, chunk, &n, nullptr) ? static_cast<long>(n) : 0L;
}

Handle openForWriting(const char* name) {
  const std::wstring wide = path::systemName(name);
  if (wide.empty()) return kNoFile;
  const HANDLE h = ::CreateFileW(wide.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  return h == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<Handle>(h);
}

// The file is cut where the writes left it, at `size`.  Only a file on a disk
// has a size to cut; a device or a pipe has none.
bool finishWriting(Handle handle, std::uint64_t) {
  const HANDLE h = toSystem(handle);
  bool ok = true;
  if (::GetFileType(h) == FILE_TYPE_DISK && !::SetEndOfFile(h)) ok = false;
  if (!::CloseHandle(h)) ok = false;
  return ok;
}

}  // namespace file
