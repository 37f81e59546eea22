#!/usr/bin/env python3
"""The benchmark of check-jury run and stress: runs per second against the
cost of starting the solution alone.

    bench/jury.py --check BIN [--quick]

On the project's own problem (problem/parentheses), with its accepted
solution compiled once as check-jury compiles it:

  1  the solution alone: N starts on the sample, one after the other
     (subprocess, standard input a file): starts per second, the floor;
  2  the same N under the sandbox (sandbox.run: its limits, wait4, the
     watcher): runs per second, and its cost per run beyond the start;
  3  check-jury run on the folder (every solution on every test, 3 runs
     each, on the processors but one): the runs per second of the whole
     command (building from the cache, judging by check and the report
     included), and per processor;
  4  check-jury stress of the accepted solution (it never fails, so every
     line runs): lines per second, each line check --generate, check
     --solve, the run and check's judgement: per processor.

It prints one table; it never fails because of the numbers.  --quick makes
the counts tiny (it only shows that the script works).
"""

import argparse
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "jury"))

import jury_run  # noqa: E402
import sandbox  # noqa: E402
import submission_build  # noqa: E402

PROBLEM = ROOT / "problem" / "parentheses"
COMMAND = [sys.executable, str(ROOT / "jury" / "jury_command.py")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", required=True)
    parser.add_argument("--quick", action="store_true")
    args = parser.parse_args()
    check = str(pathlib.Path(args.check).resolve())
    starts = 20 if args.quick else 500
    lines = 20 if args.quick else 400
    rows = []
    cpus = len(jury_run.processors())
    with tempfile.TemporaryDirectory(prefix="check-jury-bench-") as temp:
        temp = pathlib.Path(temp)
        source = (PROBLEM / "submissions" / "accepted" / "right.cpp").read_bytes()
        program = submission_build.build("accepted/right.cpp", source, temp / "build")
        given = PROBLEM / "data" / "sample" / "01.in"
        started = time.monotonic()
        for _ in range(starts):
            with open(given, "rb") as stdin:
                subprocess.run(program.command, stdin=stdin, stdout=subprocess.DEVNULL, check=True)
        alone = starts / (time.monotonic() - started)
        rows.append(("1 the solution alone, one after another", f"{alone:.0f} starts/s", "1.00"))
        started = time.monotonic()
        for _ in range(starts):
            sandbox.run(program.command, given, temp / "out", sandbox.Limits(1.0, 256))
        boxed = starts / (time.monotonic() - started)
        rows.append(("2 under the sandbox, one after another", f"{boxed:.0f} runs/s", f"{boxed / alone:.2f}"))

        env = dict(os.environ, XDG_CACHE_HOME=str(temp / "cache"))
        subprocess.run(COMMAND + ["run", "--check", check, "--repeat", "1", "--report", str(temp / "warm.html"),
                                  str(PROBLEM)], env=env, capture_output=True)  # fills the cache
        started = time.monotonic()
        result = subprocess.run(COMMAND + ["run", "--check", check, "--json", "--report", str(temp / "r.html"),
                                           str(PROBLEM)], env=env, capture_output=True)
        elapsed = time.monotonic() - started
        data = json.loads(result.stdout)
        runs = sum(len(c["times"]) for s in data["solutions"] for c in s["cells"].values())
        rate = runs / elapsed
        rows.append((f"3 check-jury run: {runs} runs in {elapsed:.2f} s on {cpus} processors",
                     f"{rate:.0f} runs/s ({rate / cpus:.0f} per processor)", f"{rate / cpus / alone:.2f}"))

        result = subprocess.run(COMMAND + ["stress", "--check", check, "--json", "--count", str(lines),
                                           "--seconds", "600", str(PROBLEM), "right.cpp"], env=env,
                                capture_output=True)
        data = json.loads(result.stdout)
        rate = data["lines_per_second"]
        rows.append((f"4 check-jury stress: {data['lines']} lines in {data['seconds']:.2f} s on {cpus} processors",
                     f"{rate:.0f} lines/s ({rate / cpus:.0f} per processor)", f"{rate / cpus / alone:.2f}"))
    width = max(len(r[0]) for r in rows)
    print(f"{'case':<{width}}  {'rate':<30}  per processor / the solution alone")
    for name, rate, ratio in rows:
        print(f"{name:<{width}}  {rate:<30}  {ratio}")


if __name__ == "__main__":
    main()
