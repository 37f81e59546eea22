/*
 * Puts the null device in place of each standard handle that is missing or unusable, and notes
 * whether input or output was; both queries answer false until `secure` has run.
 */
#include <windows.h>

#include <initializer_list>

#include "platform/standard_streams.h"

namespace standard_streams {
namespace {

bool inputClosed = false;
bool outputClosed = false;

bool isClosed(HANDLE handle) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return true;
  FILE_STANDARD_INFO info;
  // A directory counts as closed; if the query fails, `info` is not read and the handle counts as
  // open.
  return ::GetFileInformationByHandleEx(handle, FileStandardInfo, &info, sizeof info) &&
         info.Directory;
}

}  // namespace

// A Windows judge has no rule of system calls: `calls` is always Any there.
void secure(SystemCalls, int) {
  for (const DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
    if (!isClosed(::GetStdHandle(which))) continue;
    // Never reset, so a later call that finds NUL in place still leaves it true.
    if (which == STD_INPUT_HANDLE) inputClosed = true;
    if (which == STD_OUTPUT_HANDLE) outputClosed = true;
    const HANDLE null =
        ::CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Not closed here, because the stream now uses it.
    if (null != INVALID_HANDLE_VALUE) ::SetStdHandle(which, null);
  }
}

bool inputWasClosed() { return inputClosed; }

bool outputWasClosed() { return outputClosed; }

}  // namespace standard_streams
