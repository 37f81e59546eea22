#!/usr/bin/env python3
"""The steps that shrink a failing line (jury/line_shrink.py): the lines one
step away from a given one, exactly; that each step makes the measure
smaller; and shrinking under made-up failures, to a line that still fails
and that no single step shrinks.

    line_shrink_test.py
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "jury"))

import line_shrink  # noqa: E402
import judge_tools  # noqa: E402

STEPS = [
    ("7", ["0", "1", "2", "3", "4", "5", "6"]),
    ("12*3", ["3", "12", "2*3", "1*3", "0*3", "1*3", "2*3", "3*3", "4*3", "5*3", "6*3", "7*3", "8*3", "9*3",
              "12*0", "12*1", "12*2", "12-3", "12+3"]),
    # the first number goes with the operator after it, its spaces stay
    ("1 - 0", [" 0", "1 ", "1- 0", "1 -0", "1 + 0", "0 - 0"]),
]

# made-up failures: what fails, the line, the shrunk line
SHRINKS = [
    (lambda line: "*" in line, "5+3*4-2*7", "0*0"),
    (lambda line: len(re.findall(r"[0-9.]+", line)) >= 3, "12 + 5.5 * 7 - 3", "0+0+0"),
    # a number's digits are dropped, not made smaller: 456 is as far as steps go
    (lambda line: any(len(n) >= 3 for n in re.findall(r"[0-9.]+", line)), "1-23456*7", "456"),
    (lambda line: "-" in line and line.count(".") >= 1, "3.25 - 1 * 8", ".-0"),
]


def measure(line):
    return (len(line), sum(line_shrink.RANK.get(c, 0) for c in line)
            + sum(int(n) for n in re.findall(r"[0-9.]+", line) if len(n) == 1 and n.isdigit()))


def main():
    failures = []
    for line, expected in STEPS:
        got = line_shrink.steps(line)
        unique = list(dict.fromkeys(expected))
        if sorted(got) != sorted(unique):
            failures.append(f"steps({line!r}): {got}, not {unique}")
        for candidate in got:
            if measure(candidate) >= measure(line):
                failures.append(f"steps({line!r}): {candidate!r} is no smaller")
    for fails, line, expected in SHRINKS:
        small = line_shrink.shrink(line, fails)
        if small != expected or not fails(small) or any(fails(c) for c in line_shrink.steps(small)):
            failures.append(f"shrink({line!r}): {small!r}, not {expected!r}")
    judge_tools.report(failures, "ok")


if __name__ == "__main__":
    main()
