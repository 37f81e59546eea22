// What every part of a run reaches: its settings and its one way out.
//
// The run (run.h) is a RunContext with three streams; the streams and the
// checker hold the context, not the whole run, so the stream's file does not
// need the run's and the run's does not need the stream's.
//
// Every run ends in quit, which never returns to its caller: it decides the
// report once (verdict.h) and throws it to the one place that ends runs,
// `untilQuit` below.
#pragma once

#include <cstddef>

#include "judges/protocol.h"
#include "run/verdict.h"
#include "text/language.h"
#include "text/text.h"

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

  // Ends the run with `verdict` and `comment`: hands them to the run's
  // untilQuit (run.h), which decides the final report.  Never returns.
  [[noreturn]] void quit(Verdict verdict, const Text& comment);
  template <std::size_t N, std::size_t M>
  [[noreturn]] void quit(Verdict verdict, const cp866_detail::Bilingual<N, M>& message) {
    quit(verdict, say(message));
  }
};

// What quit hands to untilQuit: the verdict asked for and its comment.  Only
// untilQuit catches it.
struct QuitRequest {
  Verdict verdict;
  Text comment;
};
