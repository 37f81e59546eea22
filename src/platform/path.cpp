// Paths joined and split, the same on every platform; what separates is the
// platform's (path_posix.cpp, path_windows.cpp).
#include "platform/path.h"

namespace path {

std::size_t lastComponentStart(StringView path) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (isSeparator(path[i])) start = i + 1;
  }
  return start;
}

std::string join(StringView directory, StringView name) {
  std::string joined = directory.str();
  if (!directory.empty() && !isSeparator(directory.back())) joined += '/';
  joined.append(name.data(), name.size());
  return joined;
}

}  // namespace path
