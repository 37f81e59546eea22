/*
 * Runs checker code with standard error redirected to a temporary file and turns its quit into a
 * result. runCheckerInProcess builds an argument array and a new run, then hands a body to
 * runInProcess, which captures the console, calls untilQuit, delivers the report through finish
 * and last reads the captured text back. The redirection holds for the whole process, so anything
 * else that writes to standard error meanwhile lands in the capture too.
 */
#include "support/in_process.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "checker/main_flow.h"
#include "run/startup.h"

namespace {

#ifdef _WIN32
// The console there is the system's standard error handle.
class CapturedConsole {
 public:
  CapturedConsole() : saved_(::GetStdHandle(STD_ERROR_HANDLE)) {
    wchar_t directory[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    if (::GetTempPathW(MAX_PATH + 1, directory) == 0 ||
        ::GetTempFileNameW(directory, L"con", 0, name) == 0) {
      throw std::runtime_error("GetTempFileNameW");
    }
    // GetTempFileNameW has already created the file, hence CREATE_ALWAYS; it disappears when the
    // handle is closed.
    capture_ = ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (capture_ == INVALID_HANDLE_VALUE) throw std::runtime_error("CreateFileW");
    ::SetStdHandle(STD_ERROR_HANDLE, capture_);
  }
  ~CapturedConsole() { ::CloseHandle(capture_); }
  CapturedConsole(const CapturedConsole&) = delete;
  CapturedConsole& operator=(const CapturedConsole&) = delete;

  std::string release() {
    ::SetStdHandle(STD_ERROR_HANDLE, saved_);
    ::SetFilePointer(capture_, 0, nullptr, FILE_BEGIN);
    std::string content;
    char buffer[4096];
    DWORD n = 0;
    while (::ReadFile(capture_, buffer, sizeof buffer, &n, nullptr) && n > 0)
      content.append(buffer, n);
    return content;
  }

 private:
  HANDLE saved_;
  HANDLE capture_ = INVALID_HANDLE_VALUE;
};
#else
class CapturedConsole {
 public:
  CapturedConsole() : capture_(std::tmpfile()) {
    if (capture_ == nullptr) throw std::runtime_error("tmpfile");
    // A second descriptor keeps the real standard error reachable once dup2 has replaced
    // descriptor 2.
    saved_ = ::dup(2);
    ::dup2(::fileno(capture_), 2);
  }
  ~CapturedConsole() { std::fclose(capture_); }
  CapturedConsole(const CapturedConsole&) = delete;
  CapturedConsole& operator=(const CapturedConsole&) = delete;

  std::string release() {
    ::dup2(saved_, 2);
    ::close(saved_);
    // Descriptor 2 shared this file's position, so the captured writes left it at the end; reading
    // has to start from the front.
    std::rewind(capture_);
    std::string content;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, capture_)) > 0) content.append(buffer, n);
    return content;
  }

 private:
  std::FILE* capture_;
  int saved_ = -1;
};
#endif

}  // namespace

std::unique_ptr<Run> newRun() { return std::make_unique<Run>(); }

InProcessResult runInProcess(Run& run, const std::function<void()>& body) {
  CapturedConsole capture;
  InProcessResult result;
  if (const Optional<Report> report = untilQuit(run, body)) {
    result.exited = true;
    // finish runs before the release below, so what it writes is captured as well. The mask keeps
    // the low eight bits, as a POSIX exit status does: 256 becomes 0 and -1 becomes 255.
    result.exitCode = finish(run, *report) & 0xFF;
  }
  result.console = capture.release();
  return result;
}

InProcessResult runCheckerInProcess(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"check"};
  // The pointers borrow from `args`, which outlives the run. The closing null is not counted: two
  // arguments make an array of 4 and a count of 3.
  for (const auto& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  const std::unique_ptr<Run> run = newRun();
  return runInProcess(*run, [&] {
    startup(*run, static_cast<int>(argv.size() - 1), argv.data());
    runChecker(*run);
  });
}
