// Test-only: quit_probe <code> <comment> <input> <output> <answer> [<result>]
//
// Starts up as check does with the last arguments, then calls quit with the
// given code and comment (UTF-8, converted to code page 866), so that tests
// can reach every verdict code, including those check never produces.
#include <cstdlib>
#include <vector>

#include "platform/command_line.h"
#include "run/run.h"
#include "run/startup.h"
#include "run/verdict.h"
#include "text/cp866.h"

int main(int argc, char** argv) {
  const command_line::Arguments arguments = command_line::utf8Arguments(argc, argv);
  if (arguments.count < 3) return 100;
  std::vector<const char*> values(arguments.values, arguments.values + arguments.count + 1);
  const int code = std::atoi(values[1]);
  const Text comment = utf8ToCp866(values[2]);
  values[2] = values[0];
  static Run run;
  endProcessAfter(run, [&] {
    startup(run, arguments.count - 2, values.data() + 2);
    run.quit(static_cast<Verdict>(static_cast<signed char>(code)), comment);
  });
}
