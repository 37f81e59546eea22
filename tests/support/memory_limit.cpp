/*
 * Tells whether an address-space limit on a child can be measured here, and finds the tightest
 * workable one by bisection, running the program anew for each probe.
 */
#include "support/memory_limit.h"

#include <cstdlib>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#define CHECK_SUPPORT_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CHECK_SUPPORT_SANITIZED 1
#endif
#endif

namespace {

// Whether this process runs under valgrind (which then traces the children).
[[maybe_unused]] bool underValgrind() {
  const char* preload = std::getenv("LD_PRELOAD");
  // Valgrind preloads a library of its own into the process it runs, and this text is part of that
  // library's name.
  return preload != nullptr &&
         std::string_view(preload).find("vgpreload") != std::string_view::npos;
}

}  // namespace

std::string addressSpaceLimitSkipReason() {
#ifdef CHECK_SUPPORT_SANITIZED
  return "the sanitizers reserve terabytes of address space";
#else
  if (targetIsWindows()) return "Windows has no address-space limit to set";
  if (!testLauncher().empty())
    return "under a launcher (qemu, wine) the limit would be the launcher's";
  if (underValgrind()) return "under valgrind the limit would be valgrind's";
  return "";
#endif
}

long tightestLimitKib(const std::string& binary, const std::vector<std::string>& args,
                      const ProcessResult& unlimited) {
  const auto endsAlike = [&](long kib) {
    ProcessOptions options;
    options.addressSpaceLimit = static_cast<long long>(kib) * 1024;
    const ProcessResult r = runProcess(binary, args, options);
    return r.exitCode == unlimited.exitCode && r.err == unlimited.err;
  };
  long low = 64, high = 1024 * 1024;  // fails at 64 KiB; must pass at 1 GiB
  if (!endsAlike(high)) return -1;
  // `high` has passed and `low` counts as failing, though 64 itself is never run. The first probe
  // is (64 + 1048576) / 2 = 524320 KiB, and about 18 halvings bring the gap down to 4.
  while (high - low > 4) {
    const long middle = (low + high) / 2;
    (endsAlike(middle) ? high : low) = middle;
  }
  return high;
}
