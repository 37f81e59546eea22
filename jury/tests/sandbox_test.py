#!/usr/bin/env python3
"""The sandbox that check-jury runs solutions in (jury/sandbox.py), on
programs that break each limit: the address space, the output's size, the
CPU time, the wall time with a child left behind (the whole group killed),
and one that keeps them; and the solutions' build (jury/submission_build.py):
a compile error is the compiler's first lines, a binary comes from the
cache the second time.

    sandbox_test.py
"""

import os
import pathlib
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "jury"))

import sandbox  # noqa: E402
import submission_build  # noqa: E402
import judge_tools  # noqa: E402

MEMORY = b"""#include <stdlib.h>
#include <string.h>
int main(void) { for (;;) { char *p = malloc(1 << 24); if (!p) return 3; memset(p, 1, 1 << 24); } }
"""
FLOOD = b"""#include <stdio.h>
int main(void) { for (;;) fputs("0123456789012345678901234567890123456789\\n", stdout); }
"""
BUSY = b"int main(void) { volatile unsigned n = 0; for (;;) n++; }\n"
# Sleeps with a child that sleeps too: only the wall time's bound stops it.
SLEEPER = b"""import subprocess, time
subprocess.Popen(["sleep", "37"])
time.sleep(37)
"""
RIGHT = b'print("20")\nprint("(2+3)*4")\n'
BROKEN = b"int main( {\n"

# name, source, memory MiB, cut-off s, output bytes: status, timed out
CASES = [
    ("memory.c", MEMORY, 64, 0.5, 1 << 20, "exit 3", False),
    ("flood.c", FLOOD, 64, 0.5, 1 << 16, "output-limit", False),
    ("busy.c", BUSY, 64, 0.2, 1 << 16, "timeout", True),
    ("sleeper.py", SLEEPER, 256, 0.2, 1 << 16, "timeout", True),
    ("right.py", RIGHT, 256, 1.0, 1 << 16, "ok", False),
]


def sleeping():
    listing = subprocess.run(["ps", "-eo", "args"], capture_output=True, text=True).stdout
    return [line for line in listing.splitlines() if line.strip() == "sleep 37"]


def main():
    failures = []
    with tempfile.TemporaryDirectory(prefix="sandbox-test-") as temp:
        temp = pathlib.Path(temp)
        os.environ["XDG_CACHE_HOME"] = str(temp / "cache")
        given = temp / "in"
        given.write_bytes(b"2 + 3 * 4\n")
        for name, source, memory, cutoff, output, status, timed_out in CASES:
            program = submission_build.build(name, source, temp / f"b-{name}", memory)
            if program.error:
                failures.append(f"{name}: {program.error}")
                continue
            started = time.monotonic()
            usage = sandbox.run(program.command, given, temp / f"{name}.out",
                                sandbox.Limits(cutoff, memory, output=output))
            took = time.monotonic() - started
            size = (temp / f"{name}.out").stat().st_size
            if usage.status != status or usage.timed_out != timed_out:
                failures.append(f"{name}: {usage.status} (timed out {usage.timed_out}), not {status}")
            if status == "output-limit" and size != output:
                failures.append(f"{name}: {size} bytes of output, not the limit's {output}")
            if name == "busy.c" and usage.cpu < cutoff:
                failures.append(f"{name}: stopped at {usage.cpu} s of CPU, before the cut-off {cutoff}")
            if took > 2 * cutoff + 3:
                failures.append(f"{name}: {took:.1f} s, past the wall time's bound")
            if name == "right.py" and (temp / f"{name}.out").read_bytes() != b"20\n(2+3)*4\n":
                failures.append(f"{name}: its output")
        time.sleep(0.2)
        if sleeping():
            failures.append(f"the sleeper's child outlived the run: {sleeping()}")
        broken = submission_build.build("broken.c", BROKEN, temp / "broken")
        if broken.command is not None or "error" not in broken.error or len(broken.error.splitlines()) > 5:
            failures.append(f"a compile error: {broken.error!r}")
        again = submission_build.build("busy.c", BUSY, temp / "again", 64)
        if not again.cached:
            failures.append("the second build of busy.c did not come from the cache")
        mode = (temp / "cache" / "check-jury").stat().st_mode & 0o777
        if mode != 0o700:
            failures.append(f"the cache folder's mode {mode:o}, not 700")
    judge_tools.report(failures, "ok")


if __name__ == "__main__":
    main()
