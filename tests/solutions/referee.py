#!/usr/bin/env python3
"""Runs the task's solutions on the test set through the checker and holds
the verdicts against what each solution is.

    tests/solutions/referee.py --check CHECK --solutions DIR --inputs DIR

The test set: every NAME.in with its answer NAME.ans under --inputs (lines
written by hand to break each wrong solution; `check --verify` must find
them right), and the generated set: for each family that `check --generate`
lists, seeds 1 to 4, each answer made by `check --solve`.  Each solution (DIR/NAME, built from tests/solutions/NAME.cpp)
reads a test on standard input; its output is judged natively by CHECK.
The model solution must be accepted on every test; each wrong one must be
rejected on at least one, with the verdicts its kind of fault gives, and
never make the checker fail.  Every solution must exit 0 within 10 seconds
(a crash would be a run-time error, not a wrong answer).  Prints each
solution's verdicts on the set; exits 1 when a solution breaks its rule.
"""

import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile

# The native exit codes of the verdicts.
VERDICTS = {0: "ok", 1: "WA", 2: "PE", 5: "FAIL", 6: "PC"}

# For each solution: the verdicts it may get, and those of which it must get
# at least one.
RULES = {
    "right": ({"ok"}, set()),
    "greedy_multiply_last": ({"ok", "WA"}, {"WA"}),
    "greedy_left_to_right": ({"ok", "WA"}, {"WA"}),
    "max_only": ({"ok", "WA"}, {"WA"}),
    "int64": ({"ok", "WA", "PC"}, {"WA", "PC"}),
    "double": ({"ok", "WA", "PC"}, {"WA", "PC"}),
    "unparenthesised": ({"ok", "PC"}, {"PC"}),
    "wrong_format": ({"PE"}, {"PE"}),
}

SEEDS = range(1, 5)


def generated(check, work):
    """(name, input, answer) of the generated set."""
    families = subprocess.run([check, "--generate"], capture_output=True)
    if families.returncode != 0 or not families.stdout.split():
        sys.exit(f"check --generate: exit {families.returncode}, no families")
    tests = []
    for family in families.stdout.decode().split():
        for seed in SEEDS:
            name = f"{family}-{seed}"
            given = work / f"{name}.in"
            made = subprocess.run([check, "--generate", family, str(seed)], capture_output=True)
            if made.returncode != 0:
                sys.exit(f"check --generate {family} {seed}: exit {made.returncode}: {made.stderr!r}")
            given.write_bytes(made.stdout)
            solved = subprocess.run([check, "--solve", str(given)], capture_output=True)
            if solved.returncode != 0:
                sys.exit(f"check --solve {given}: exit {solved.returncode}: {solved.stderr!r}")
            answer = work / f"{name}.ans"
            answer.write_bytes(solved.stdout)
            tests.append((name, given, answer))
    return tests


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", required=True)
    parser.add_argument("--solutions", required=True, type=pathlib.Path)
    parser.add_argument("--inputs", required=True, type=pathlib.Path)
    args = parser.parse_args()

    faults = []
    built = sorted(p.name for p in args.solutions.iterdir() if p.is_file())
    if built != sorted(RULES):
        sys.exit(f"the solutions built are {built}; the rules name {sorted(RULES)}")
    with tempfile.TemporaryDirectory() as temp:
        work = pathlib.Path(temp)
        tests = [(p.stem, p, p.with_suffix(".ans")) for p in sorted(args.inputs.glob("*.in"))]
        # The answers written by hand hold the true maximum: one check
        # --verify of a folder of their copies (many of them are links into
        # the project's problem, and check refuses a link out of the folder
        # it verifies).
        copies = work / "inputs"
        copies.mkdir()
        for name, given, answer in tests:
            shutil.copyfile(given, copies / given.name)
            shutil.copyfile(answer, copies / answer.name)
        verified = subprocess.run([args.check, "--verify", copies], capture_output=True)
        if verified.returncode != 0:
            sys.exit(f"check --verify {args.inputs}: exit {verified.returncode}:\n"
                     + verified.stdout.decode(errors="replace"))
        made = generated(args.check, work)
        print(f"{len(tests) + len(made)} tests ({len(tests)} written by hand, {len(made)} generated)")
        tests += made
        for solution, (allowed, required) in RULES.items():
            counts = {}
            for name, given, answer in tests:
                output = work / f"{solution}-{name}.out"
                with open(given, "rb") as stdin, open(output, "wb") as stdout:
                    try:
                        ran = subprocess.run([args.solutions / solution], stdin=stdin, stdout=stdout,
                                             stderr=subprocess.PIPE, timeout=10)
                    except subprocess.TimeoutExpired:
                        faults.append(f"{solution} on {name}: more than 10 seconds")
                        continue
                if ran.returncode != 0:
                    faults.append(f"{solution} on {name}: exit {ran.returncode}")
                    continue
                judged = subprocess.run([args.check, given, output, answer], capture_output=True)
                verdict = VERDICTS.get(judged.returncode, f"exit {judged.returncode}")
                counts[verdict] = counts.get(verdict, 0) + 1
                if verdict not in allowed:
                    faults.append(f"{solution} on {name}: {verdict}: "
                                  f"{judged.stderr.decode(errors='replace').strip()}")
            if required and not required & counts.keys():
                faults.append(f"{solution}: never {' or '.join(sorted(required))}")
            print(f"{solution:22} " + ", ".join(f"{v} {n}" for v, n in sorted(counts.items())))
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
