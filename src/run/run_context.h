// What every part of a run reaches: its settings and its one way out.
//
// The run (run.h) is a RunContext with three streams; the streams and the
// checker hold the context, not the whole run, so the stream's file does not
// need the run's and the run's does not need the stream's.
//
// Every run ends in quit, which never returns to its caller: it hands the
// verdict asked for to the one place that ends runs (run.h), which decides
// the report once.  The program's own run ends there at once, delivering the
// report and leaving the process (an ending set by endProcessAfter); a run
// inside a tool or a test throws the request to the run's untilQuit, which
// keeps the report.  So judging never throws: a first throw costs a static
// binary more than the whole check.
#pragma once

#include <cstddef>

#include "judges/protocol.h"
#include "run/verdict.h"
#include "text/language.h"
#include "text/text.h"

// What quit hands on: the verdict asked for and its comment.  Thrown, only
// the run's untilQuit catches it.
struct QuitRequest {
  Verdict verdict;
  Text comment;
};

class RunContext {
 public:
  RunContext() = default;
  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  // The judge, its arguments, the partial score and the language, as the
  // start-up chose them.
  RunSettings settings;

  // `message` in the run's language.
  template <std::size_t N, std::size_t M>
  Text say(const cp866_detail::Bilingual<N, M>& message) const {
    return Text(message.in(settings.language));
  }

  // Ends the run with `verdict` and `comment`: hands them to the ending, or
  // throws them to the run's untilQuit (run.h).  Never returns.
  [[noreturn]] void quit(Verdict verdict, const Text& comment);
  template <std::size_t N, std::size_t M>
  [[noreturn]] void quit(Verdict verdict, const cp866_detail::Bilingual<N, M>& message) {
    quit(verdict, say(message));
  }

  // What ends the run in place: it gets the request and never returns.
  using Ending = void (*)(RunContext& run, const QuitRequest& request);
  // Makes `ending` end the run from now on; nullptr: quit throws.
  void setEnding(Ending ending) { ending_ = ending; }

 private:
  Ending ending_ = nullptr;
};
