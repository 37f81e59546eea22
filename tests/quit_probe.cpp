// Test-only: quit_probe <code> <comment> <input> <output> <answer> [<result>]
//
// Starts up as check does with the last arguments, then calls quit with the
// given code and comment (UTF-8, converted to code page 866), so that tests
// can reach every verdict code, including those check never produces.
#include <cstdlib>

#include "framework/cp866.h"
#include "framework/startup.h"
#include "framework/verdict.h"

int main(int argc, char** argv) {
  if (argc < 3) return 100;
  const int code = std::atoi(argv[1]);
  const Text comment = utf8ToCp866(argv[2]);
  argv[2] = argv[0];
  startup(argc - 2, argv + 2);
  quit(static_cast<Verdict>(static_cast<signed char>(code)), comment);
}
