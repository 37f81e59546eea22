/*
 * Ends a run through its ending, or by throwing without one.
 */
#include "run/run_context.h"

void RunContext::quit(Verdict verdict, const Text& comment) {
  const QuitRequest request{verdict, comment};
  if (ending_ != nullptr) ending_(*this, request);
  throw request;
}
