// Writing until done: the one loop behind every whole write.
//
// A system call may write only a part of what it is given (a pipe, a signal,
// a chunk limit); a whole write calls it again on the rest until everything
// is written or a call fails.
#pragma once

#include <cstddef>

namespace write_loop {

// Writes the `size` units at `data` (bytes, or UTF-16 units for a Windows
// console) through `writeSome(const Unit* data, std::size_t size)`, which
// writes a part of at least one unit and returns its length, or 0 or less
// when it failed.  Stops at the first failure.  Returns the number of units
// written: `size` when all were.
template <typename Unit, typename WriteSome>
std::size_t untilDone(const Unit* data, std::size_t size, WriteSome writeSome) {
  std::size_t done = 0;
  while (done < size) {
    const long n = writeSome(data + done, size - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

}  // namespace write_loop
