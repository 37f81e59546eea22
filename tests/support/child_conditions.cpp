/*
 * Detects the sanitizer from compiler macros and valgrind from the environment of the process.
 */
#include "support/child_conditions.h"

#include <cstdlib>
#include <string_view>

bool sanitizedBuild() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#else
  return false;
#endif
#else
  return false;
#endif
}

bool underValgrind() {
  const char* preload = std::getenv("LD_PRELOAD");
  // The null test comes first because a string_view cannot be built from null.
  return preload != nullptr &&
         std::string_view(preload).find("vgpreload") != std::string_view::npos;
}
