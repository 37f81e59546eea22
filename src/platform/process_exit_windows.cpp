#include <windows.h>

#include "platform/process_exit.h"

namespace process {
// A failed write on Windows is an error code, never the end of the process.
void surviveFailedWrites(SystemCalls) {}

void exitProcess(int code) { ::ExitProcess(static_cast<UINT>(code & 0xFF)); }

}  // namespace process
