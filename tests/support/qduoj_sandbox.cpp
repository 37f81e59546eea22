/*
 * Runs a binary under test inside the sandbox program and hands back what came of it. Both public
 * runs go through runSandbox, which is a stub when QDUOJ_SANDBOX is not defined. Callers therefore
 * ask qduojSandboxSkipReason first and run only when it is empty.
 */
#include "support/qduoj_sandbox.h"

#include <sstream>

#include "support/child_conditions.h"
#include "support/temp_dir.h"

namespace {

#ifdef QDUOJ_SANDBOX
// The sandbox's command line around `program`.
std::vector<std::string> sandboxArguments(bool listCalls, const std::string& spjOut,
                                          const std::string& program,
                                          const std::vector<std::string>& args,
                                          const std::string& input, const std::string& argv0) {
  std::vector<std::string> words;
  if (listCalls) words.push_back("--list-calls");
  if (!argv0.empty()) words.insert(words.end(), {"--argv0", argv0});
  // With listCalls, argv0 "x" and args {"a"} the words are --list-calls --argv0 x --input, the
  // input, --output, spjOut, --, program, a.
  words.insert(words.end(), {"--input", input, "--output", spjOut, "--", program});
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

ProcessResult runSandbox(bool listCalls, const std::string& program,
                         const std::vector<std::string>& args, const std::string& input,
                         const std::string& argv0) {
  // Must outlive runProcess, as spj.out lies in it; both are gone on return.
  const TempDir dir;
  ProcessOptions options;
  options.hostProgram = true;
  return runProcess(QDUOJ_SANDBOX,
                    sandboxArguments(listCalls, dir.file("spj.out"), program, args, input, argv0),
                    options);
}
#else
ProcessResult runSandbox(bool, const std::string&, const std::vector<std::string>&,
                         const std::string&, const std::string&) {
  // Exit code -1 with no signal and no output, so callsOutsideQduojRule gives an empty list, just
  // as for a program that keeps to the rule.
  return {};
}
#endif

}  // namespace

std::string qduojSandboxSkipReason() {
#ifndef QDUOJ_SANDBOX
  return QDUOJ_SANDBOX_ABSENT;
#else
  if (!testLauncher().empty()) return "under a launcher (qemu, wine) the filter would be its";
  if (sanitizedBuild()) return "the sanitizers' run-time makes calls of its own";
  if (underValgrind()) return "under valgrind the filter would be valgrind's";
  return "";
#endif
}

ProcessResult runInQduojSandbox(const std::string& program, const std::vector<std::string>& args,
                                const std::string& input, const std::string& argv0) {
  return runSandbox(false, program, args, input, argv0);
}

std::vector<std::string> callsOutsideQduojRule(const std::string& program,
                                               const std::vector<std::string>& args,
                                               const std::string& input) {
  const ProcessResult r = runSandbox(true, program, args, input, "");
  std::vector<std::string> names;
  std::istringstream lines(r.out);
  // Each name is followed by a count, which is read and dropped: "openat(write) 2" adds
  // "openat(write)". A name without its count is not added.
  for (std::string name, count; lines >> name >> count;) names.push_back(name);
  return names;
}
