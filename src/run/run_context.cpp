#include "run/run_context.h"

void RunContext::quit(Verdict verdict, const Text& comment) { throw QuitRequest{verdict, comment}; }
