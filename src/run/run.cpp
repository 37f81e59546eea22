#include "run/run.h"

#include "judges/judges.h"
#include "platform/process_exit.h"

Run::Run() : inputStream(*this), outputStream(*this), answerStream(*this) {}

Report Run::decide(const QuitRequest& request) {
  try {
    const bool onlyBlanksLeft = request.verdict == Ok && outputStream.seekEof();
    return ::decide(request.verdict, request.comment, onlyBlanksLeft, settings.language);
  } catch (const QuitRequest& readError) {
    // Looking at the rest of the output failed: that failure is the report.
    return ::decide(readError.verdict, readError.comment, false, settings.language);
  }
}

void Run::closeStreams() {
  inputStream.close();
  outputStream.close();
  answerStream.close();
}

int finish(Run& run, const Report& report) {
  const Delivery delivery = deliver(report, run.settings, *run.output);
  if (!delivery.failed) run.closeStreams();
  return delivery.exitCode;
}

void endProcess(Run& run, const Report& report) { process::exitProcess(finish(run, report)); }

void endProcessWith(RunContext& context, const QuitRequest& request) {
  Run& run = static_cast<Run&>(context);
  // A read error while deciding quits again, and so ends the process here
  // with that failure.
  endProcess(run, run.decide(request));
}
