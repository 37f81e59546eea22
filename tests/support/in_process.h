// Runs checker code inside the test process and catches its end.
//
// The body runs in a run of the test's; when it quits, the report is
// delivered as the program would deliver it (run.h: finish), but the process
// goes on.  The console (standard error) is captured meanwhile.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "run/run.h"

struct InProcessResult {
  bool exited = false;  // the body ended through quit, and its report was delivered
  int exitCode = -1;    // the exit code the program would have ended with (0..255)
  std::string console;  // everything written to standard error
};

// A new run with the native settings (on the heap: its buffers are large).
std::unique_ptr<Run> newRun();

// Runs `body` in `run`, delivering the report of the quit that ends it.
InProcessResult runInProcess(Run& run, const std::function<void()>& body);

// Runs startup and the checker's main flow with `args` (without argument 0)
// in a new run.
InProcessResult runCheckerInProcess(const std::vector<std::string>& args);
