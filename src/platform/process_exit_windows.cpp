#include <windows.h>

#include "platform/process_exit.h"

namespace process {
namespace {
ExitHook exitHook = nullptr;
}

void setExitHook(ExitHook hook) { exitHook = hook; }

// A failed write on Windows is an error code, never the end of the process.
void surviveFailedWrites() {}

void exitProcess(int code) {
  if (exitHook != nullptr) exitHook(code);
  ::ExitProcess(static_cast<UINT>(code & 0xFF));
}

}  // namespace process
