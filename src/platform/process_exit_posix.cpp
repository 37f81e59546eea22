/*
 * Sets signal dispositions for the whole process and ends it with _exit, which runs no atexit
 * handlers.
 */
#include <signal.h>
#include <unistd.h>

#include "platform/process_exit.h"

namespace process {
void surviveFailedWrites(SystemCalls calls) {
  if (calls == SystemCalls::ReadOnlyFiles) return;
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
}

void exitProcess(int code) { ::_exit(code & 0xFF); }

}  // namespace process
