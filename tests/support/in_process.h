// Runs checker code inside the test process and catches its end.
//
// The platform's exit is hooked to throw, so `quit` ends the body instead of
// the process; the console (standard error) is captured meanwhile.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct InProcessResult {
  bool exited = false;  // the body ended through the platform's exit
  int exitCode = -1;    // the code given to it (0..255)
  std::string console;  // everything written to standard error
};

InProcessResult runInProcess(const std::function<void()>& body);

// Runs startup and the checker's main flow with `args` (without argument 0).
InProcessResult runCheckerInProcess(const std::vector<std::string>& args);
