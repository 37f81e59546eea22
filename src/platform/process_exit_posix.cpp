#include <signal.h>
#include <unistd.h>

#include "platform/process_exit.h"

namespace process {
namespace {
ExitHook exitHook = nullptr;
}

void setExitHook(ExitHook hook) { exitHook = hook; }

void surviveFailedWrites() {
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
}

void exitProcess(int code) {
  if (exitHook != nullptr) exitHook(code);
  ::_exit(code & 0xFF);
}

}  // namespace process
