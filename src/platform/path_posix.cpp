// What separates a path's components on POSIX: "/" alone.
#include "platform/path.h"

namespace path {

bool isSeparator(char c) { return c == '/'; }

}  // namespace path
