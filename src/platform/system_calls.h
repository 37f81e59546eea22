// The system calls a judge's sandbox lets the checker make.
//
// Most judges let the checker make any call.  QDUOJ runs its special judge
// under a seccomp filter (its rule `c_cpp`) that ends the process with
// SIGSYS at the first call it does not list.  The platform's start-up calls
// (standard_streams.h, process_exit.h) take the sandbox's rule and make only
// calls it allows; the rest of a check (reading files, writing the standard
// streams, exiting) is within every rule.
#pragma once

#include <cstdint>

enum class SystemCalls : std::uint8_t {
  // Every call.
  Any,
  // QDUOJ's rule: open and openat only without O_WRONLY and O_RDWR; read,
  // readv, pread64, write, writev, lseek, fstat, newfstatat, access,
  // faccessat, readlink and close; memory (brk, mmap, mprotect, munmap); the
  // C library's start (arch_prctl, set_tid_address, set_robust_list, rseq,
  // prlimit64, getrandom, futex); clock_gettime; exit_group.  Nothing else:
  // no signal disposition (rt_sigaction), no control of a descriptor (fcntl,
  // dup2, ioctl, so no isatty), no file opened for writing.
  ReadOnlyFiles,
};
