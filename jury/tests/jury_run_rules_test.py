#!/usr/bin/env python3
"""The rules of check-jury run (jury/jury_run.py) on made-up times and
verdicts: the folder's verdict of each kind of solution (the ICPC format's
permitted and required verdicts), the time limit's rule and its proposal,
the folder's own limit held to it, and the warnings of a solution within
the margins.

    jury_run_rules_test.py
"""

import pathlib
import sys
import types

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "jury"))

import jury_run  # noqa: E402
import submission_build  # noqa: E402
import judge_tools  # noqa: E402

TESTS = ["sample/01", "secret/a", "secret/b"]
failures = []


def solution(expected, cells):
    """A Solution of the folder EXPECTED with CELLS: (verdict, seconds) per test."""
    made = jury_run.Solution(f"{expected}/x", expected, submission_build.Program("x", "C"))
    for test, (verdict, seconds) in zip(TESTS, cells):
        made.cells[test] = jury_run.Cell(verdict, seconds, 1000)
    return made


AC, WA, TLE, RTE = "accepted", "wrong_answer", "time_limit_exceeded", "run_time_error"

# expected, cells, holds, why (its start)
VERDICT_CASES = [
    ("accepted", [(AC, 0.1)] * 3, True, ""),
    ("accepted", [(AC, 0.1), (WA, 0.1), (AC, 0.1)], False, "wrong_answer on secret/a"),
    ("wrong_answer", [(AC, 0.1), (AC, 0.1), (WA, 0.1)], True, ""),
    ("wrong_answer", [(AC, 0.1)] * 3, False, "accepted on every test"),
    ("wrong_answer", [(WA, 0.1), (TLE, 2.0), (WA, 0.1)], False,
     "time_limit_exceeded on secret/a, which wrong_answer does not permit"),
    ("time_limit_exceeded", [(AC, 0.1), (TLE, 2.0), (AC, 0.1)], True, ""),
    ("time_limit_exceeded", [(AC, 0.1), (RTE, 0.1), (TLE, 2.0)], False,
     "run_time_error on secret/a, which time_limit_exceeded does not permit"),
    ("run_time_error", [(RTE, 0.0), (RTE, 0.0), (AC, 0.1)], True, ""),
    ("run_time_error", [(AC, 0.1), (WA, 0.1), (RTE, 0.1)], False, "wrong_answer on secret/a"),
]

# the folder's limit, accepted solutions' and too-slow solutions' times (per
# test): lower, upper, proposed, the folder's holds, the warnings' count
LIMIT_CASES = [
    (1.0, [[0.01, 0.02, 0.03]], [], 0.06, None, 0.1, True, 0),
    (1.0, [[0.01, 0.26, 0.03]], [], 0.52, None, 0.6, True, 0),
    # an accepted solution over half the limit: the rule fails, and a warning
    (1.0, [[0.01, 0.6, 0.03]], [], 1.2, None, 1.2, False, 1),
    # a too-slow solution: the limit at most its slowest / 1.5
    (0.5, [[0.1, 0.2]], [[0.3, 0.9]], 0.4, 0.6, 0.4, True, 0),
    # the rounded tenth would pass the upper bound: the millisecond
    (0.5, [[0.1, 0.21]], [[0.3, 0.65]], 0.42, 0.65 / 1.5, 0.42, False, 1),
    # the too-slow solution is too fast for any limit
    (1.0, [[0.2]], [[0.5]], 0.4, 0.5 / 1.5, None, False, 1),
]


def near(a, b):
    return (a is None and b is None) or (a is not None and b is not None and abs(a - b) < 1e-9)


def main():
    for expected, cells, holds, why in VERDICT_CASES:
        made = solution(expected, cells)
        got_holds, result, got_why = jury_run.verdict_rule(made, TESTS)
        if got_holds != holds or not got_why.startswith(why) or (why == "" and got_why):
            failures.append(f"{expected} {cells}: {got_holds} {got_why!r}, not {holds} {why!r}")
    for own, accepted, slow, lower, upper, proposed, holds, warnings in LIMIT_CASES:
        solutions = [solution("accepted", [(AC, t) for t in times]) for times in accepted] + \
                    [solution("time_limit_exceeded", [(TLE, t) for t in times]) for times in slow]
        problem = types.SimpleNamespace(time_limit=own)
        limit = jury_run.time_limit(problem, solutions)
        found = jury_run.warnings_of(problem, solutions, limit)
        if not (near(limit["lower"], lower) and near(limit["upper"], upper) and near(limit["proposed"], proposed)
                and limit["own_holds"] == holds and len(found) == warnings):
            failures.append(f"limit {own}, {accepted}, {slow}: {limit}, warnings {found}")
        if limit["proposed"] is not None:
            ok = limit["proposed"] >= 2.0 * max(max(t) for t in accepted) - 1e-9 and \
                all(max(t) >= 1.5 * limit["proposed"] - 1e-9 for t in slow)
            if not ok:
                failures.append(f"limit {own}, {accepted}, {slow}: the proposal {limit['proposed']} breaks the rule")
    judge_tools.report(failures, "ok")


if __name__ == "__main__":
    main()
