"""check-jury stress: a solution on the generator's lines, each judged against
the exact solver's answer, until one fails; the failing line shrunk
(line_shrink.py) to one that no single step shrinks.

Line K (from 0) is `check --generate FAMILY SEED` with SEED = --seed + K
and FAMILY the K-th of the families in turn (check --generate's list, or
--family alone), so that `check --generate FAMILY SEED` gives any line
again.  Its answer is `check --solve` (which validates the line as
--validate does: a candidate it refuses is not valid).  A line fails when
the solution's output is not accepted by check (wrong_answer), the run
ends by a signal or an exit code that is not 0 (run_time_error), or it
runs over the folder's time limit (time_limit_exceeded); the shrunk line
fails in the same way.  The lines run in batches, one per processor.
"""

import concurrent.futures
import dataclasses
import json
import pathlib
import re
import subprocess
import tempfile
import time

import jury_folder
import jury_run
import line_shrink
import sandbox
import submission_build
from screen_text import shown

# The most bytes of a solution's output shown.
SHOWN_OUTPUT = 600


@dataclasses.dataclass
class Outcome:
    kind: str          # accepted, wrong_answer, run_time_error, time_limit_exceeded, or invalid
    output: bytes = b""
    answer: bytes = b""
    detail: str = ""


class Trial:
    """Runs one solution on a line, in a folder of its own."""

    def __init__(self, program, check, args, limit, memory, work):
        self.program = program
        self.check = check
        self.args = args
        self.limit = limit
        self.memory = memory
        self.work = pathlib.Path(work)
        self.runs = 0

    def __call__(self, line, tag="t"):
        given = self.work / f"{tag}.in"
        given.write_bytes(line.encode() + b"\n")
        solved = subprocess.run([str(self.check), "--solve", str(given)], capture_output=True,
                                stdin=subprocess.DEVNULL)
        if solved.returncode != 0:
            return Outcome("invalid", detail=jury_folder.said(solved))
        answer = self.work / f"{tag}.ans"
        answer.write_bytes(solved.stdout)
        output = self.work / f"{tag}.out"
        usage = sandbox.run(self.program.command, given, output,
                            sandbox.Limits(self.limit * 1.1 + 0.05, self.memory, java=self.program.java))
        self.runs += 1
        printed = output.read_bytes()[:SHOWN_OUTPUT + 1]
        if usage.timed_out or usage.cpu > self.limit:
            return Outcome("time_limit_exceeded", printed, solved.stdout, f"{usage.cpu:.3f} s")
        if usage.status != "ok":
            return Outcome("run_time_error", printed, solved.stdout, usage.status)
        verdict, message = jury_run.judge(self.check, self.args, given, output, answer)
        return Outcome(verdict, printed, solved.stdout, message)


def families(check, only):
    listed = subprocess.run([str(check), "--generate"], capture_output=True, stdin=subprocess.DEVNULL)
    names = listed.stdout.decode().split()
    if only is not None:
        if only not in names:
            raise jury_folder.JuryError(f"--family {shown(only)}: not a family of check --generate ("
                                        + ", ".join(names) + ")")
        return [only]
    return names


def generate(check, family, seed):
    result = subprocess.run([str(check), "--generate", family, str(seed)], capture_output=True,
                            stdin=subprocess.DEVNULL)
    return result.stdout.decode().rstrip("\r\n")


def find_solution(problem, given):
    """The solution GIVEN names: a file of submissions/ (VERDICT/FILE or
    FILE), or a path: (name, bytes)."""
    for verdict, files in problem.solutions.items():
        for file_name, source in files:
            if given in (file_name, f"{verdict}/{file_name}", f"submissions/{verdict}/{file_name}"):
                return f"{verdict}/{file_name}", source
    path = pathlib.Path(given)
    if path.is_file():
        return path.name, path.read_bytes()
    raise jury_folder.JuryError(f"{shown(given)}: not a solution of submissions/ nor a file")


def stress(problem, check, name, source, options, progress=lambda text: None):
    """The stress run's result as a dict (see command for its keys)."""
    args = list(problem.validator_args)
    names = families(check, options.get("family"))
    seed0 = options.get("seed", 1)
    cpus = jury_run.processors()
    with tempfile.TemporaryDirectory(prefix="check-jury-stress-") as temp:
        work = pathlib.Path(temp)
        program = submission_build.build(name, source, work / "build", problem.memory_limit)
        result = dict(solution=name, seed=seed0, families=names, lines=0, failure=None)
        if program.error:
            result["compile_error"] = program.error
            return result
        trials = [Trial(program, check, args, problem.time_limit, problem.memory_limit, work / f"w{i}")
                  for i in range(len(cpus))]
        for trial in trials:
            trial.work.mkdir()
        started = time.monotonic()
        count, seconds = options.get("count", 1000), options.get("seconds", 60.0)
        index = 0
        found = None
        with concurrent.futures.ThreadPoolExecutor(max_workers=len(trials)) as pool:
            while index < count and time.monotonic() - started < seconds and found is None:
                batch = list(range(index, min(count, index + len(trials))))
                jobs = []
                for slot, k in enumerate(batch):
                    family, seed = names[k % len(names)], seed0 + k
                    jobs.append((k, family, seed, pool.submit(
                        lambda f=family, s=seed, t=trials[slot]: (lambda line: (line, t(line)))(generate(check, f, s)))))
                for k, family, seed, job in jobs:
                    line, outcome = job.result()
                    if outcome.kind != "accepted" and outcome.kind != "invalid" and found is None:
                        found = (k, family, seed, line, outcome)
                index = batch[-1] + 1
                if found is not None:
                    index = found[0] + 1
                progress(f"stress {name}: {index} lines")
        elapsed = time.monotonic() - started
        result.update(lines=index, seconds=round(elapsed, 3),
                      lines_per_second=round(index / elapsed, 1) if elapsed > 0 else None)
        if found is None:
            return result
        k, family, seed, line, outcome = found
        trial = trials[0]
        progress(f"stress {name}: shrinking a line of {len(line)} characters")
        shrink_started = time.monotonic()
        before = trial.runs

        def fails(candidate):
            progress(f"stress {name}: shrinking ({len(candidate)} characters)")
            return trial(candidate).kind == outcome.kind

        small = line_shrink.shrink(line, fails)
        last = trial(small)
        result["failure"] = dict(kind=outcome.kind, family=family, seed=seed, line=line,
                                 detail=outcome.detail, shrunk=small, shrunk_detail=last.detail,
                                 output=last.output.decode("utf-8", "replace"),
                                 answer=last.answer.decode("utf-8", "replace"),
                                 shrink_runs=trial.runs - before,
                                 shrink_seconds=round(time.monotonic() - shrink_started, 3))
        return result


def test_name(solution, family, seed):
    stem = re.sub(r"[^A-Za-z0-9_-]+", "-", pathlib.PurePath(solution).stem).strip("-") or "solution"
    return f"stress-{stem}-{family}-{seed}"[:64]


def command(problem, check, args, progress):
    try:
        name, source = find_solution(problem, args.solution)
        result = stress(problem, check, name, source, dict(seed=args.seed, count=args.count,
                                                           seconds=args.seconds, family=args.family), progress)
    except jury_folder.JuryError as error:
        progress.clear()
        print(f"check-jury: {error}", file=__import__("sys").stderr)
        return 1
    progress.clear()
    failure = result["failure"]
    written = []
    if failure is not None and args.add:
        secret = pathlib.Path(args.folder) / "data" / "secret"
        base = test_name(name, failure["family"], failure["seed"])
        given, answer = secret / f"{base}.in", secret / f"{base}.ans"
        if given.exists() or answer.exists():
            print(f"check-jury: {shown(given)}: exists; not written", file=__import__("sys").stderr)
            return 1
        given.write_bytes(failure["shrunk"].encode() + b"\n")
        answer.write_bytes(failure["answer"].encode())
        written = [str(given), str(answer)]
    result["wrote"] = written
    if args.json:
        print(json.dumps(result, indent=1, ensure_ascii=False))
        return 0 if failure else 1
    if "compile_error" in result:
        print(f"{shown(name)}: compile error:\n{shown(result['compile_error'])}")
        return 1
    first = result["seed"]
    print(f"stress {shown(name)}: lines check --generate FAMILY SEED, the families "
          + (result["families"][0] if len(result["families"]) == 1 else "in turn")
          + f", seeds from {first}")
    if failure is None:
        print(f"no failure in {result['lines']} lines (seeds {first} to {first + result['lines'] - 1})")
        return 1
    print(f"failed on line {result['lines']}: check --generate {failure['family']} {failure['seed']} "
          f"({len(failure['line'])} characters): {failure['kind']}")
    print(f"shrunk to {len(failure['shrunk'])} characters: {shown(failure['shrunk'])}")
    output = failure["output"]
    if len(output) > SHOWN_OUTPUT:
        output = output[:SHOWN_OUTPUT] + "..."
    print("its output:")
    print("\n".join("  " + shown(line) for line in output.splitlines()) or "  (nothing)")
    if failure["shrunk_detail"]:
        print(f"check: {shown(failure['shrunk_detail'])}")
    print("the true answer:")
    print("\n".join("  " + shown(line) for line in failure["answer"].splitlines()))
    for path in written:
        print(f"wrote {shown(path)}")
    return 0
