"""check-jury run: every solution of the jury's folder on every test, judged
by check, against the folder's verdicts and limits.

    results = run(problem, check, options, progress) -> Results

Each solution of submissions/VERDICT/ is built (submission_build.py) and
run on every sample and secret test (sandbox.py), each run REPEAT times on
a processor of its own (the machine's processors but one, which is left to
the command and the system, where there are two or more); a cell's time is
the median CPU time of its runs.  Each output is judged by check in the
native protocol, `check [ARGS] INPUT OUTPUT ANSWER` with the folder's
output_validator_args: exit 0 accepted; 1, 2, 6 and up wrong_answer; 5 the
checker's failure (judge_error).  A run over the folder's time limit is
time_limit_exceeded, one that ends by a signal, past its output's size or
with an exit code that is not 0 run_time_error.

The folder's verdicts are the ICPC format 2025-09's: an accepted solution
is accepted on every test; a wrong_answer, time_limit_exceeded or
run_time_error solution gets that verdict on at least one test and no
verdict but it and accepted on the others.

The time limit follows limits.time_multipliers' defaults: at least
AC_TO_LIMIT (2.0) times the slowest accepted solution's slowest test, and
every time_limit_exceeded solution at least LIMIT_TO_TLE (1.5) times the
limit on some test.  The accepted solutions run first, under a cut-off of
twice the folder's limit; the rest under a cut-off just past LIMIT_TO_TLE
times the larger of the folder's and the proposed limit, so that a slow
solution's time is known as far as the rule needs it.
"""

import concurrent.futures
import dataclasses
import math
import os
import pathlib
import statistics
import subprocess
import tempfile
import threading

import jury_folder
import sandbox
import submission_build
import test_coverage

AC_TO_LIMIT = 2.0
LIMIT_TO_TLE = 1.5
# The proposed limit is rounded up to this step (seconds) where the rule
# allows, else to a millisecond.
LIMIT_STEP = 0.1
VERDICT_SHORT = {"accepted": "AC", "wrong_answer": "WA", "time_limit_exceeded": "TLE",
                 "run_time_error": "RTE", "judge_error": "JE"}
FAILING = ("wrong_answer", "time_limit_exceeded", "run_time_error")


@dataclasses.dataclass
class Cell:
    verdict: str           # accepted, wrong_answer, time_limit_exceeded, run_time_error, judge_error
    time: float            # median CPU seconds of the runs (at least the cut-off when stopped)
    memory: int            # peak resident KiB, the largest of the runs
    detail: str = ""       # the checker's message, the exit code or the signal
    times: list = dataclasses.field(default_factory=list)


@dataclasses.dataclass
class Solution:
    name: str              # accepted/right.cpp
    expected: str          # the folder's verdict
    program: submission_build.Program
    cells: dict = dataclasses.field(default_factory=dict)   # test name -> Cell
    result: str = ""       # the verdict it gets: the first test's that is not accepted
    holds: bool = False    # it gets its folder's verdict
    why: str = ""          # what shows that it does not, naming the test

    @property
    def slowest(self):
        """(seconds, test) of its slowest test, or (0, "")."""
        if not self.cells:
            return 0.0, ""
        name = max(self.cells, key=lambda test: self.cells[test].time)
        return self.cells[name].time, name


@dataclasses.dataclass
class Results:
    problem: object
    tests: list            # test names in order: sample/NAME, then secret/NAME
    solutions: list
    repeat: int
    processors: int
    limit: dict            # the time limit's rule: see time_limit()
    unbreaking: list       # tests on which every failing solution is accepted
    alone: dict            # failing solution -> the one test that breaks it
    warnings: list
    coverage: list         # test_coverage.Bound of every bound and form


def tests_of(problem):
    return [(f"sample/{test.name}", test) for test in problem.samples] + \
           [(f"secret/{test.name}", test) for test in problem.tests]


def processors():
    """The processors to run on: all but one where there are two or more."""
    try:
        cpus = sorted(os.sched_getaffinity(0))
    except (AttributeError, OSError):
        cpus = list(range(os.cpu_count() or 1))
    return cpus[1:] if len(cpus) > 1 else cpus


def judge(check, args, given, output, answer):
    """check's verdict of OUTPUT in the native protocol: (verdict, message)."""
    result = subprocess.run([str(check)] + args + [str(given), str(output), str(answer)],
                            capture_output=True, stdin=subprocess.DEVNULL)
    message = jury_folder.said(result)
    if result.returncode == jury_folder.NATIVE_ACCEPTED:
        return "accepted", ""
    if result.returncode in jury_folder.NATIVE_REJECTED or result.returncode >= 6:
        return "wrong_answer", message
    return "judge_error", f"check exit {result.returncode}: {message}"


class Runner:
    """Runs programs on tests in parallel, one processor each."""

    def __init__(self, work, check, args, memory, jobs=None):
        self.work = pathlib.Path(work)
        self.check = check
        self.args = args
        self.memory = memory
        self.cpus = processors()
        if jobs:
            self.cpus = (self.cpus * jobs)[:jobs] if jobs > len(self.cpus) else self.cpus[:jobs]
        self.free = list(self.cpus)
        self.lock = threading.Lock()

    def one(self, program, given, cutoff, tag):
        """One run of PROGRAM on the input file GIVEN, on a free processor:
        (Usage, its output file)."""
        with self.lock:
            cpu = self.free.pop() if self.free else None
        try:
            output = self.work / f"{tag}.out"
            usage = sandbox.run(program.command, given, output,
                                sandbox.Limits(cutoff, self.memory, java=program.java), cpu)
        finally:
            if cpu is not None:
                with self.lock:
                    self.free.append(cpu)
        return usage, output

    def cell(self, program, given, answer, limit, cutoff, repeat, tag):
        usages = []
        output = None
        for number in range(repeat):
            usage, output_file = self.one(program, given, cutoff, f"{tag}-{number}")
            usages.append(usage)
            os.unlink(f"{output_file}.err")
            if number == 0:
                output = output_file
            else:
                os.unlink(output_file)
            if usage.timed_out:
                break  # over the cut-off: no use in more
        times = [u.cpu if not u.timed_out else max(u.cpu, cutoff) for u in usages]
        time = statistics.median(times)
        memory = max(u.memory for u in usages)
        first = usages[0]
        if first.timed_out or time > limit:
            verdict, detail = "time_limit_exceeded", "stopped at the cut-off" if first.timed_out else ""
        elif first.status != "ok":
            verdict = "run_time_error"
            detail = first.status + ("" if first.status != "output-limit" else " (the output's size)")
            if (memory << 10) >= (self.memory << 20) * 0.95:
                detail += ", at the memory limit"
        else:
            verdict, detail = judge(self.check, self.args, given, output, answer)
        return Cell(verdict, time, memory, detail, times)


def verdict_rule(solution, tests):
    """Whether SOLUTION gets its folder's verdict: (holds, result, why)."""
    verdicts = [(test, solution.cells[test].verdict) for test in tests]
    failing = [(test, v) for test, v in verdicts if v != "accepted"]
    result = failing[0][1] if failing else "accepted"
    expected = solution.expected
    if expected == "accepted":
        if failing:
            test, v = failing[0]
            return False, result, f"{v} on {test}" + detail_of(solution, test)
        return True, result, ""
    wrong = [(test, v) for test, v in failing if v != expected]
    if wrong:
        test, v = wrong[0]
        return False, result, f"{v} on {test}, which {expected} does not permit" + detail_of(solution, test)
    if not failing:
        return False, result, f"accepted on every test: no test shows it {expected}"
    return True, result, ""


def detail_of(solution, test):
    detail = solution.cells[test].detail
    return f" ({detail})" if detail else ""


def time_limit(problem, solutions):
    """The rule of the time limit: the lower bound from the accepted
    solutions, the upper from the too-slow ones, the proposal, and whether
    the folder's own limit holds."""
    accepted = [s for s in solutions if s.expected == "accepted" and s.cells]
    slow = [s for s in solutions if s.expected == "time_limit_exceeded" and s.cells]
    slowest = max((s.slowest + (s.name,) for s in accepted), default=(0.0, "", ""))
    lower = AC_TO_LIMIT * slowest[0]
    upper_of = {s.name: s.slowest[0] / LIMIT_TO_TLE for s in slow}
    upper = min(upper_of.values(), default=math.inf)
    proposed = None
    if accepted and lower <= upper:
        proposed = max(LIMIT_STEP, math.ceil(round(lower / LIMIT_STEP, 6)) * LIMIT_STEP)
        if proposed > upper:
            proposed = math.ceil(round(lower * 1000, 6)) / 1000
        proposed = round(proposed, 3)
    own = problem.time_limit
    own_faults = []
    if own < lower:
        own_faults.append(f"below {AC_TO_LIMIT} x the slowest accepted test ({format_seconds(lower)})")
    for name, bound in upper_of.items():
        if own > bound:
            own_faults.append(f"{name} is not {LIMIT_TO_TLE} x over it on any test "
                              f"(slowest {format_seconds(bound * LIMIT_TO_TLE)})")
    return dict(accepted=len(accepted), slowest_accepted=slowest[0], slowest_test=slowest[1],
                slowest_solution=slowest[2],
                lower=lower, upper=None if upper == math.inf else upper, proposed=proposed,
                own=own, own_holds=not own_faults, own_faults=own_faults)


def format_seconds(value):
    if value is None:
        return "-"
    return f"{value:.3f} s"


def warnings_of(problem, solutions, limit):
    """The solutions within the margins: sensitive to the limit."""
    found = []
    own = problem.time_limit
    for solution in solutions:
        seconds, test = solution.slowest
        if solution.expected == "accepted" and seconds * AC_TO_LIMIT > own:
            found.append(f"{solution.name}: {format_seconds(seconds)} on {test}, within the margin of the "
                         f"{jury_folder.format_number(own)} s limit (over 1/{AC_TO_LIMIT} of it)")
        if solution.expected == "time_limit_exceeded" and solution.cells and seconds < own * LIMIT_TO_TLE:
            found.append(f"{solution.name}: at most {format_seconds(seconds)} (on {test}), within the margin "
                         f"of the {jury_folder.format_number(own)} s limit (under {LIMIT_TO_TLE} x it)")
    return found


def run(problem, check, options, progress=lambda text: None):
    """The Results of every solution of PROBLEM (a jury_folder.Problem) on
    its tests; OPTIONS: repeat, jobs."""
    args = list(problem.validator_args)
    tests = tests_of(problem)
    names = [name for name, _ in tests]
    with tempfile.TemporaryDirectory(prefix="check-jury-run-") as temp:
        work = pathlib.Path(temp)
        for name, test in tests:
            base = work / "tests" / name
            base.parent.mkdir(parents=True, exist_ok=True)
            pathlib.Path(f"{base}.in").write_bytes(test.given)
            pathlib.Path(f"{base}.ans").write_bytes(test.answer)
        solutions = []
        for verdict in jury_folder.VERDICTS:
            for file_name, source in problem.solutions.get(verdict, []):
                name = f"{verdict}/{file_name}"
                progress(f"building {name}")
                program = submission_build.build(name, source, work / "build" / name, problem.memory_limit)
                solutions.append(Solution(name, verdict, program))
        runner = Runner(work / "runs", check, args, problem.memory_limit, options.get("jobs"))
        (work / "runs").mkdir()
        repeat = options.get("repeat", 3)
        own = problem.time_limit

        def run_all(group, cutoff):
            jobs = [(s, name) for s in group if s.program.command for name in names]
            done = 0
            with concurrent.futures.ThreadPoolExecutor(max_workers=len(runner.cpus)) as pool:
                futures = {pool.submit(runner.cell, s.program, work / "tests" / f"{name}.in",
                                       work / "tests" / f"{name}.ans", own, cutoff, repeat,
                                       f"{index}-{name.replace('/', '-')}"): (s, name)
                           for index, (s, name) in enumerate(jobs)}
                for future in concurrent.futures.as_completed(futures):
                    solution, name = futures[future]
                    solution.cells[name] = future.result()
                    done += 1
                    progress(f"running: {done}/{len(jobs)} ({solution.name} on {name})")

        accepted = [s for s in solutions if s.expected == "accepted"]
        run_all(accepted, AC_TO_LIMIT * own)
        first = time_limit(problem, accepted)
        cutoff = LIMIT_TO_TLE * max(own, first["proposed"] or own) * 1.1 + 0.05
        run_all([s for s in solutions if s.expected != "accepted"], cutoff)
    for solution in solutions:
        if solution.program.error:
            solution.result, solution.holds = "compile_error", False
            solution.why = "compile error: " + solution.program.error.splitlines()[0]
        else:
            solution.holds, solution.result, solution.why = verdict_rule(solution, names)
    limit = time_limit(problem, solutions)
    failing = [s for s in solutions if s.expected in FAILING and s.cells]
    unbreaking = [name for name in names if all(s.cells[name].verdict == "accepted" for s in failing)]
    alone = {}
    for solution in failing:
        broken = [name for name in names if solution.cells[name].verdict != "accepted"]
        if len(broken) == 1:
            alone[solution.name] = broken[0]
    families = subprocess.run([str(check), "--generate"], capture_output=True,
                              stdin=subprocess.DEVNULL).stdout.decode().split()
    coverage = test_coverage.reach([(name, test.given, test.answer) for name, test in tests], families)
    return Results(problem, names, solutions, repeat, len(runner.cpus), limit, unbreaking, alone,
                   warnings_of(problem, solutions, limit), coverage)


def plain_lines(results):
    """The result as the command prints it: a line per solution, the time
    limit's rule, the warnings, the tests' use."""
    problem = results.problem
    lines = [f"{problem.id}: {len(results.solutions)} solutions on {len(results.tests)} tests, "
             f"time limit {jury_folder.format_number(problem.time_limit)} s, memory {problem.memory_limit} MiB"]
    for solution in results.solutions:
        if solution.holds:
            lines.append(f"{solution.name}: {solution.result}, as its folder says")
        else:
            lines.append(f"{solution.name}: NOT {solution.expected}: {solution.why}")
    for solution in results.solutions:
        if solution.cells:
            seconds, test = solution.slowest
            lines.append(f"time: {solution.name} slowest {format_seconds(seconds)} on {test}")
    limit = results.limit
    lines.append(f"time limit rule: at least {AC_TO_LIMIT} x {format_seconds(limit['slowest_accepted'])} "
                 f"= {format_seconds(limit['lower'])}"
                 + (f", at most {format_seconds(limit['upper'])} (the too-slow solutions / {LIMIT_TO_TLE})"
                    if limit["upper"] is not None else ""))
    if not limit["accepted"]:
        lines.append("time limit proposed: none: no accepted solution ran (submissions/accepted/)")
    elif limit["proposed"] is None:
        lines.append("time limit proposed: none holds the rule (the slowest accepted and the fastest too-slow "
                     "solution are too close)")
    else:
        lines.append(f"time limit proposed: {jury_folder.format_number(limit['proposed'])} s, the folder's: "
                     f"{jury_folder.format_number(limit['own'])} s, which "
                     + ("holds the rule" if limit["own_holds"] else "does not hold: " + "; ".join(limit["own_faults"])))
    for warning in results.warnings:
        lines.append(f"warning: {warning}")
    reached = sum(1 for bound in results.coverage if bound.reached_by)
    lines.append(f"the tests reach {reached} of the {len(results.coverage)} bounds and forms of the task")
    lines += [f"warning: {text}" for text in test_coverage.not_reached(results.coverage)]
    if [s for s in results.solutions if s.expected in FAILING]:
        lines.append("tests that break no wrong solution: "
                     + (", ".join(results.unbreaking) if results.unbreaking else "none"))
        lines.append("wrong solutions one test alone breaks: "
                     + (", ".join(f"{name} ({test})" for name, test in results.alone.items())
                        if results.alone else "none"))
    return lines


def table_lines(results):
    """The table of tests by solutions as text: a column per solution."""
    heads = [f"{index + 1}" for index in range(len(results.solutions))]
    width = max(len(name) for name in results.tests)
    lines = [" " * width + "  " + "  ".join(f"{h:>10}" for h in heads)]
    for name in results.tests:
        cells = []
        for solution in results.solutions:
            cell = solution.cells.get(name)
            cells.append(f"{VERDICT_SHORT[cell.verdict]} {cell.time:.3f}" if cell else "-")
        lines.append(f"{name:<{width}}  " + "  ".join(f"{c:>10}" for c in cells))
    lines += [f"{index + 1}: {s.name}" for index, s in enumerate(results.solutions)]
    return lines


def as_json(results):
    problem = results.problem
    return dict(problem=problem.id, time_limit=problem.time_limit, memory=problem.memory_limit,
                repeat=results.repeat, processors=results.processors, tests=results.tests,
                solutions=[dict(name=s.name, expected=s.expected, result=s.result, holds=s.holds,
                                why=s.why, language=s.program.language,
                                compile_error=s.program.error or None,
                                cells={name: dict(verdict=c.verdict, time=round(c.time, 4), memory=c.memory,
                                                  detail=c.detail, times=[round(t, 4) for t in c.times])
                                       for name, c in s.cells.items()})
                           for s in results.solutions],
                limit=results.limit, warnings=results.warnings, unbreaking=results.unbreaking,
                alone=results.alone, coverage=[dict(what=b.what, reached_by=b.reached_by or None)
                                               for b in results.coverage])
