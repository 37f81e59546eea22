#include "support/in_process.h"

#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "checker/main_flow.h"
#include "framework/startup.h"
#include "platform/process_exit.h"

namespace {

struct ProcessExit {
  int code;
};

[[noreturn]] void throwExit(int code) { throw ProcessExit{code & 0xFF}; }

}  // namespace

InProcessResult runInProcess(const std::function<void()>& body) {
  std::FILE* capture = std::tmpfile();
  if (capture == nullptr) throw std::runtime_error("tmpfile");
  const int savedErr = ::dup(2);
  ::dup2(::fileno(capture), 2);
  process::setExitHook(throwExit);

  InProcessResult result;
  try {
    body();
  } catch (const ProcessExit& exit) {
    result.exited = true;
    result.exitCode = exit.code;
  }
  process::setExitHook(nullptr);
  ::dup2(savedErr, 2);
  ::close(savedErr);

  std::rewind(capture);
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, capture)) > 0) result.console.append(buffer, n);
  std::fclose(capture);
  return result;
}

InProcessResult runCheckerInProcess(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"check"};
  for (const auto& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  return runInProcess([&] {
    startup(static_cast<int>(argv.size() - 1), argv.data());
    runChecker();
  });
}
