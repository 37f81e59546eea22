#include "run/run.h"

#include <cstddef>
#include <memory>
#include <new>

#include "judges/judges.h"
#include "platform/process_exit.h"

Run::Run() : inputStream(*this), outputStream(*this), answerStream(*this) {}

RunOnHeap::RunOnHeap() : storage_(new unsigned char[sizeof(Run) + alignof(Run)]) {
  void* place = storage_.get();
  std::size_t room = sizeof(Run) + alignof(Run);
  run_ = new (std::align(alignof(Run), sizeof(Run), place, room)) Run;
}

RunOnHeap::~RunOnHeap() { run_->~Run(); }

void Run::quit(Verdict verdict, const Text& comment) {
  // Only an accepted verdict looks at the rest of the output; a read error
  // there ends the run from inside this call, with that failure.
  const bool onlyBlanksLeft = verdict == Ok && outputStream.seekEof();
  throw RunEnded{decide(verdict, comment, onlyBlanksLeft, settings.language)};
}

void Run::closeStreams() {
  inputStream.close();
  outputStream.close();
  answerStream.close();
}

int finish(Run& run, const Report& report) {
  const Delivery delivery = deliver(report, run.settings);
  if (!delivery.failed) run.closeStreams();
  return delivery.exitCode;
}

void endProcess(Run& run, const Report& report) { process::exitProcess(finish(run, report)); }
