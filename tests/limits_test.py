#!/usr/bin/env python3
"""The tests' time limits hold: every test of a build has a TIMEOUT and
takes one of ctest's "cpus" slots (tests/CMakeLists.txt gives them), and a
test that hangs, with a child of its own still holding its output, is ended
at its limit and fails, and ctest goes on.  Prints what it found wrong;
exits 1 when anything was.

    limits_test.py --ctest CTEST --build BUILD_DIR --scratch DIR
"""

import argparse
import json
import pathlib
import shutil
import subprocess
import sys
import time

# The hanging test's limit, and how long ctest may take with it at most.
LIMIT = 2
ENDED_WITHIN = 60

HANGING = """\
import subprocess, sys, time
# A child that holds the test's output open, as a process that the test
# started and that hangs with it would.
subprocess.Popen([sys.executable, "-c", "import time; time.sleep(30)"])
time.sleep(3600)
"""


def unlimited_tests(ctest, build):
    shown = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"],
                           capture_output=True, text=True, check=True)
    faults = []
    tests = json.loads(shown.stdout)["tests"]
    for test in tests:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        timeout = properties.get("TIMEOUT")
        if not isinstance(timeout, (int, float)) or timeout <= 0:
            faults.append(f"{test['name']}: no TIMEOUT")
        if not properties.get("RESOURCE_GROUPS"):
            faults.append(f"{test['name']}: no RESOURCE_GROUPS (one of the cpus slots)")
    if not tests:
        faults.append(f"{build}: no tests")
    return faults


def hanging_test_fails(ctest, scratch):
    shutil.rmtree(scratch, ignore_errors=True)
    scratch.mkdir(parents=True)
    (scratch / "hangs.py").write_text(HANGING)
    (scratch / "CTestTestfile.cmake").write_text(
        f'add_test(hangs "{sys.executable}" "{scratch / "hangs.py"}")\n'
        f"set_tests_properties(hangs PROPERTIES TIMEOUT {LIMIT})\n")
    started = time.monotonic()
    try:
        run = subprocess.run([ctest, "--test-dir", str(scratch)], capture_output=True,
                             text=True, timeout=ENDED_WITHIN)
    except subprocess.TimeoutExpired:
        return [f"a hanging test with TIMEOUT {LIMIT} held ctest for {ENDED_WITHIN} s"]
    took = time.monotonic() - started
    faults = []
    if run.returncode == 0:
        faults.append("ctest passed a test that hung")
    if "***Timeout" not in run.stdout:
        faults.append("ctest did not say the test ran out of time:\n" + run.stdout)
    if took < LIMIT:
        faults.append(f"ctest ended in {took:.1f} s, before the limit of {LIMIT} s")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ctest", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--scratch", required=True, type=pathlib.Path)
    args = parser.parse_args()
    faults = unlimited_tests(args.ctest, args.build) + hanging_test_fails(args.ctest, args.scratch)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
