// One run of the checker: its settings, its three streams and its one way
// out.
//
// The run layer (src/run/) is what a run of a checker stands on: the run
// here, the start-up that fills it from the command line, the read streams
// and their scans, and the verdicts (verdict.h).  It uses the judges (the
// table of judges and the delivery of the report), the reals (reading
// numbers), the text and the platform; the checker above it uses it.
//
// A run is an object: everything one check reads, decides and reports lives
// in it, and it lives as long as the check.  The checker's main program has
// one (with static storage: the streams' buffers are large); a tool that
// judges many files makes one per file.
//
// Every run ends in quit (run_context.h), which never returns to its caller:
// it decides the report once and hands it to the one place that ends runs,
// `untilQuit`.  The program then delivers the report the judge's way and
// leaves the process (`endProcess` below); a tool that judges many files in
// one process keeps the report instead.
#pragma once

#include "judges/report.h"
#include "platform/on_heap.h"
#include "platform/optional.h"
#include "platform/output.h"
#include "platform/process_exit.h"
#include "run/read_stream.h"
#include "run/run_context.h"

class Run final : public RunContext {
 public:
  // A run with the native settings, Russian messages and three empty
  // streams (as if their files could not be opened).
  Run();

  ReadStream inputStream;
  ReadStream outputStream;
  ReadStream answerStream;

  // Where the report's delivery writes (platform/output.h): the platform's
  // own unless a test passes another.
  const Output* output = &kSystemOutput;

  // Closes the three streams, in the order input, output, answer.
  void closeStreams();

  // The final report of `request` (verdict.h): an accepted verdict first
  // looks whether more than blanks is left in the output stream, and a read
  // error there is the report instead.  Never fails.
  Report decide(const QuitRequest& request);
};

// Runs `body` (a callable without arguments) in `run` and returns the report
// of the quit that ended it; empty when `body` returned instead.  The run's
// streams are left as they are.
template <class Body>
Optional<Report> untilQuit(Run& run, Body&& body) {
  try {
    body();
  } catch (const QuitRequest& request) {
    return run.decide(request);
  }
  return kNone;
}

// A new run on the heap, for a tool that makes many (a run is large).
using RunOnHeap = OnHeap<Run>;

// Delivers `report` the run's judge's way and closes the streams unless the
// delivery ended as a failure; returns the protocol's exit code.
int finish(Run& run, const Report& report);

// finish(), then ends the process with its exit code.
[[noreturn]] void endProcess(Run& run, const Report& report);

// The ending of the process's own run: decides the report of `request`
// (Run::decide) and ends the process with it (endProcess).  `run` is a Run.
[[noreturn]] void endProcessWith(RunContext& run, const QuitRequest& request);

// Runs `body` as the process's run: the quit that ends it delivers its
// report and ends the process in place (endProcessWith, nothing thrown); a
// body that returns ends the process with 0 and no report.
template <class Body>
[[noreturn]] void endProcessAfter(Run& run, Body&& body) {
  run.setEnding(endProcessWith);
  body();
  process::exitProcess(0);
}
