#include <windows.h>

#include "platform/process_exit.h"

namespace process {
namespace {
ExitHook exitHook = nullptr;
}

void setExitHook(ExitHook hook) { exitHook = hook; }

void exitProcess(int code) {
  if (exitHook != nullptr) exitHook(code);
  ::ExitProcess(static_cast<UINT>(code & 0xFF));
}

}  // namespace process
