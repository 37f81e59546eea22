#include <new>

#include "platform/process_exit.h"

namespace process {
namespace {

// The new handler is the process's: so is what it calls.
void (*outOfMemoryEnd)(void*) = nullptr;
void* outOfMemoryContext = nullptr;

void outOfMemory() {
  outOfMemoryEnd(outOfMemoryContext);
  exitProcess(5);  // not reached: the end never returns
}

}  // namespace

void endOnOutOfMemory(void (*end)(void* context), void* context) {
  outOfMemoryEnd = end;
  outOfMemoryContext = context;
  std::set_new_handler(outOfMemory);
}

}  // namespace process
