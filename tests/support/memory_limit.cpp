/*
 * Bisects for the least address space a child needs, with one run per limit tried; the search does
 * not consult the skip reason itself, so callers need to ask for it first.
 */
#include "support/memory_limit.h"

#include "support/child_conditions.h"

std::string addressSpaceLimitSkipReason() {
  if (sanitizedBuild()) return "the sanitizers reserve terabytes of address space";
  if (targetIsWindows()) return "Windows has no address-space limit to set";
  if (!testLauncher().empty())
    return "under a launcher (qemu, wine) the limit would be the launcher's";
  if (underValgrind()) return "under valgrind the limit would be valgrind's";
  return "";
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
  // high has passed a run at every step, so the result is a tested limit; the starting gap of
  // 1048512 KiB is down to 4 or less after 18 halvings.
  while (high - low > 4) {
    const long middle = (low + high) / 2;
    (endsAlike(middle) ? high : low) = middle;
  }
  return high;
}
