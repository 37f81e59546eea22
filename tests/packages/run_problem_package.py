#!/usr/bin/env python3
"""Checks the problem packages as a judge's package tool would, as far as it
can be done here.

    tests/packages/run_problem_package.py --packages DIR

DIR is the problem-package target's output (DIR/2025-09/NAME, DIR/legacy/NAME).
For each tree: every file the format names is there and problem.yaml holds
the format's keys (the same uuid in both); the output validator is built by
its build script in a copy of its directory, the input validator by
problemtools' line (or run as its directory says); the input validator
accepts every sample and secret input and refuses every invalid one; every
answer file of the samples and of the secret data passes the output
validator as an output; every valid output passes and every invalid one
fails; every submission, compiled by problemtools' line, gets its folder's
verdict (accepted: on every test; wrong_answer: rejected on at least one,
and never a crash).  Prints one line per failed check; exits 1 when any.
"""

import argparse
import concurrent.futures
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading

KATTIS_LINE = ["g++", "-g", "-O2", "-std=gnu++23", "-static"]
ACCEPT, REJECT = 42, 43
FAILURES = []
SPAWN_LOCK = threading.Lock()


def expect(condition, what):
    if not condition:
        FAILURES.append(what)
    return condition


def run(command, cwd, stdin_path=None, timeout=60):
    """Runs COMMAND with the file STDIN_PATH (or nothing) on standard input.
    Programs start under a lock: see run_packages.py."""
    stdin = open(stdin_path, "rb") if stdin_path else subprocess.DEVNULL
    try:
        with SPAWN_LOCK:
            process = subprocess.Popen([str(c) for c in command], cwd=cwd, stdin=stdin,
                                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            stdout, stderr = process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.communicate()
            return subprocess.CompletedProcess(command, None, b"", b"timed out")
        return subprocess.CompletedProcess(command, process.returncode, stdout, stderr)
    finally:
        if stdin_path:
            stdin.close()


def yaml_keys(path):
    """The top-level keys of a plain problem.yaml and their plain values."""
    keys = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if line and not line[0].isspace() and ":" in line:
            key, value = line.split(":", 1)
            keys[key] = value.strip()
    return keys


def pairs(folder, suffixes):
    """The test names in FOLDER, each having every suffix."""
    names = sorted({p.stem for p in folder.glob("*.in")})
    for name in names:
        for suffix in suffixes:
            expect((folder / f"{name}{suffix}").exists(), f"{folder}: {name}{suffix} is missing")
    return names


def judge(validator, given, answer, output, work):
    feedback = pathlib.Path(tempfile.mkdtemp(prefix="feedback-", dir=work))
    return run([validator, given, answer, str(feedback) + "/"], work, output).returncode


def check_tree(root, modern, work):
    label = root.parent.name
    keys = yaml_keys(root / "problem.yaml")
    if modern:
        expect(keys.get("problem_format_version") == "2025-09", f"{label}: problem_format_version")
        expect(set(keys) <= {"problem_format_version", "type", "name", "uuid"},
               f"{label}: problem.yaml keys {sorted(keys)}")
        statement, validator_dir = root / "statement", root / "output_validator"
    else:
        expect(keys.get("validation") == "custom", f"{label}: validation: custom")
        statement, validator_dir = root / "problem_statement", root / "output_validators" / "check"
    expect("name" in keys and keys.get("uuid"), f"{label}: name and uuid")
    for language in ("en", "ru"):
        expect((statement / f"problem.{language}.md").exists(), f"{label}: problem.{language}.md")

    data = root / "data"
    samples = pairs(data / "sample", [".ans"])
    secret = pairs(data / "secret", [".ans"])
    expect(2 <= len(samples) <= 3, f"{label}: {len(samples)} samples")
    expect(len(secret) >= 24, f"{label}: {len(secret)} secret tests")
    tests = [(data / "sample", n) for n in samples] + [(data / "secret", n) for n in secret]

    # The output validator, built as the judge builds it.
    copy = work / "output_validator"
    with SPAWN_LOCK:
        shutil.copytree(validator_dir, copy)
    built = run([copy / "build"], copy)
    expect(built.returncode == 0, f"{label}: output validator build: {built.stderr.decode()[:2000]}")
    validator = copy / "run"

    # The input validator: a single source or a directory program.
    inputs = list((root / "input_validators").iterdir())
    expect(len(inputs) == 1, f"{label}: input validators {inputs}")
    program = inputs[0]
    if program.suffix == ".cpp":
        binary = work / "input_validator"
        made = run(KATTIS_LINE + [program, "-o", binary], work)
        expect(made.returncode == 0, f"{label}: {program.name}: {made.stderr.decode()[:2000]}")
        input_validator = [binary]
    else:
        input_validator = [program / "run"]
    for folder, name in tests:
        code = run(input_validator, work, folder / f"{name}.in").returncode
        expect(code == ACCEPT, f"{label}: input validator exits {code} on {folder.name}/{name}.in")
    if modern:
        for name in pairs(data / "invalid_input", []):
            code = run(input_validator, work, data / "invalid_input" / f"{name}.in").returncode
            expect(code != ACCEPT, f"{label}: input validator accepts invalid_input/{name}.in")
        for folder, wanted in (("valid_output", ACCEPT), ("invalid_output", REJECT)):
            for name in pairs(data / folder, [".ans", ".out"]):
                base = data / folder / name
                code = judge(validator, f"{base}.in", f"{base}.ans", f"{base}.out", work)
                expect(code == wanted, f"{label}: {folder}/{name}: exit {code}, expected {wanted}")

    # Answer files are outputs too.
    for folder, name in tests:
        base = folder / name
        code = judge(validator, f"{base}.in", f"{base}.ans", f"{base}.ans", work)
        expect(code == ACCEPT, f"{label}: {folder.name}/{name}.ans as an output: exit {code}")

    # The submissions.
    for verdict in ("accepted", "wrong_answer"):
        sources = sorted((root / "submissions" / verdict).glob("*.cpp"))
        expect(sources, f"{label}: no submissions in {verdict}/")
        for source in sources:
            binary = work / f"{verdict}-{source.stem}"
            made = run(KATTIS_LINE + [source, "-o", binary], work)
            if not expect(made.returncode == 0, f"{label}: {source.name}: {made.stderr.decode()[:2000]}"):
                continue
            codes = []
            for folder, name in tests:
                output = work / f"{source.stem}-{name}.out"
                base = folder / name
                ran = run([binary], work, f"{base}.in", timeout=10)
                output.write_bytes(ran.stdout)
                if not expect(ran.returncode == 0, f"{label}: {source.name} on {name}: exit {ran.returncode}"):
                    continue
                codes.append(judge(validator, f"{base}.in", f"{base}.ans", output, work))
            where = f"{label}: {verdict}/{source.name}"
            if verdict == "accepted":
                expect(set(codes) == {ACCEPT}, f"{where}: {codes.count(REJECT)} rejected")
            else:
                expect(set(codes) <= {ACCEPT, REJECT}, f"{where}: exits {sorted(set(codes))}")
                expect(REJECT in codes, f"{where}: accepted on every test")
    return keys.get("uuid")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--packages", required=True, type=pathlib.Path)
    args = parser.parse_args()
    trees = [(d, modern) for modern, name in ((True, "2025-09"), (False, "legacy"))
             for d in sorted((args.packages / name).iterdir())]
    expect(len(trees) == 2, f"trees {trees}")
    with tempfile.TemporaryDirectory() as temp:
        with concurrent.futures.ThreadPoolExecutor(max_workers=len(trees)) as pool:
            jobs = []
            for number, (root, modern) in enumerate(trees):
                work = pathlib.Path(temp) / str(number)
                work.mkdir()
                jobs.append(pool.submit(check_tree, root.resolve(), modern, work))
            uuids = {job.result() for job in jobs}
    expect(len(uuids) == 1, f"uuids {uuids}")
    for failure in FAILURES:
        print(failure)
    print(f"{len(FAILURES)} failed checks" if FAILURES else "both problem packages hold")
    sys.exit(1 if FAILURES else 0)


if __name__ == "__main__":
    main()
