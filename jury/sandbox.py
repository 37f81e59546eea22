"""One run of a solution on one input, limited as a judge limits it.

    run(command, stdin_path, stdout_path, limits, cpu=None) -> Usage

The solution runs in a process group of its own (a new session), its
standard input the test's file, its standard output a file of at most
limits.output bytes (RLIMIT_FSIZE: a write past it ends the process with
SIGXFSZ), its standard error a file of as much; its address space is
limited to limits.memory MiB (RLIMIT_AS, but for a JVM, which -Xmx bounds),
its CPU time to the cut-off plus a second (RLIMIT_CPU, a backstop), no core
file.  The CPU time (user and system) and the peak resident memory come
from wait4's resource usage; the wall time is bounded by twice the cut-off
and a second, and past it the whole process group is killed.  CPU, where
given, is the one processor the run is kept on.

A solution's fault never raises: it is the Usage's status.  OSError only
for the machine's own (the files cannot be opened, no process).
"""

import dataclasses
import os
import resource
import signal
import subprocess
import select
import time


@dataclasses.dataclass
class Limits:
    cutoff: float          # CPU seconds after which the run is stopped
    memory: int            # MiB of address space
    output: int = 64 << 20  # bytes of output
    java: bool = False


@dataclasses.dataclass
class Usage:
    cpu: float             # seconds, user and system
    wall: float            # seconds
    memory: int            # peak resident KiB
    exit_code: int         # or None for a signal
    signal: int            # or None
    timed_out: bool        # stopped: over the cut-off, or the wall time's bound

    @property
    def status(self):
        """ok, timeout, output-limit, signal N, exit N."""
        if self.timed_out:
            return "timeout"
        if self.signal == signal.SIGXFSZ:
            return "output-limit"
        if self.signal is not None:
            return f"signal {signal.Signals(self.signal).name}" if self.signal in signal.valid_signals() \
                else f"signal {self.signal}"
        return "ok" if self.exit_code == 0 else f"exit {self.exit_code}"


def _limit(limits, cpu):
    def apply():
        if cpu is not None:
            try:
                os.sched_setaffinity(0, {cpu})
            except OSError:
                pass
        seconds = int(limits.cutoff) + 2
        resource.setrlimit(resource.RLIMIT_CPU, (seconds, seconds + 1))
        resource.setrlimit(resource.RLIMIT_FSIZE, (limits.output, limits.output))
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        if not limits.java:
            size = limits.memory << 20
            resource.setrlimit(resource.RLIMIT_AS, (size, size))
    return apply


def _kill(group):
    try:
        os.killpg(group, signal.SIGKILL)
    except OSError:
        pass


def run(command, stdin_path, stdout_path, limits, cpu=None):
    """COMMAND on STDIN_PATH, its output in STDOUT_PATH (its errors beside,
    STDOUT_PATH.err): the Usage."""
    with open(stdin_path, "rb") as given, open(stdout_path, "wb") as out, \
            open(f"{stdout_path}.err", "wb") as err:
        started = time.monotonic()
        process = subprocess.Popen(command, stdin=given, stdout=out, stderr=err, close_fds=True,
                                   start_new_session=True, preexec_fn=_limit(limits, cpu))
    killed = False
    reaped = None
    try:
        descriptor = os.pidfd_open(process.pid)
    except (AttributeError, OSError):
        descriptor = None
    try:
        # The wall time's bound, and the CPU cut-off read from /proc while
        # it runs; a descriptor of the process says when it ends.
        bound = started + 2 * limits.cutoff + 1
        ticks = os.sysconf("SC_CLK_TCK")
        while True:
            if descriptor is not None:
                if select.select([descriptor], [], [], 0.02)[0]:
                    break
            else:
                reaped = os.wait4(process.pid, os.WNOHANG)
                if reaped[0]:
                    break
                reaped = None
                time.sleep(0.01)
            over = time.monotonic() > bound
            if not over:
                try:
                    with open(f"/proc/{process.pid}/stat", "rb") as file:
                        fields = file.read().rsplit(b")", 1)[1].split()
                    over = (int(fields[11]) + int(fields[12])) / ticks > limits.cutoff + 0.05
                except (OSError, IndexError, ValueError):
                    pass
            if over:
                killed = True
                _kill(process.pid)
                break
        _, status, usage = reaped or os.wait4(process.pid, 0)
    finally:
        if descriptor is not None:
            os.close(descriptor)
        _kill(process.pid)  # what it left behind in its group
        process.returncode = 0  # reaped here, not by Popen
    wall = time.monotonic() - started
    cpu_time = usage.ru_utime + usage.ru_stime
    exit_code = os.WEXITSTATUS(status) if os.WIFEXITED(status) else None
    signal_number = os.WTERMSIG(status) if os.WIFSIGNALED(status) else None
    timed_out = killed or cpu_time > limits.cutoff or signal_number == signal.SIGXCPU
    return Usage(cpu_time, wall, usage.ru_maxrss, exit_code, signal_number, timed_out)
