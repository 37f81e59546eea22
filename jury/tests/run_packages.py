#!/usr/bin/env python3
"""Unpacks every judge's package and runs it the judge's way on the bundled
examples.

    jury/tests/run_packages.py --packages DIR --examples DIR --std STD
                                   [--judges NAME...] [--launcher COMMAND]

DIR is the packages target's output.  For each package it does what the
judge does: DOMjudge's zip is unpacked, `build` runs in a fresh directory
(once more with a compiler that cannot link statically, for the fallback),
and `run` is started from another working directory; the Kattis directories
are built by their `build` script in a copy and also compiled with
problemtools' line; the CMS manager runs in a directory with the sandbox's
file names; ejudge's source is compiled with ejudge's line and run with
EJUDGE=1 and standard input from /dev/null; Polygon's checker runs on its
checker tests and must give the verdicts its README lists.  Every verdict,
exit code and message line is compared with the example's; the Kattis
protocol's also with the other language's flag after the feedback
directory and as a problem of type scoring with --partial=0.5 there,
CMS's also with BatchAndOutput's fourth argument, ejudge's also as a
scoring checker.  The input validators (Kattis's, by problemtools' line;
ejudge's test checker, by ejudge's line) take every example's input and
refuse an invalid one; DOMjudge's run shows a failure's line once when
judgeerror.txt is appended to judgemessage.txt; every file a README names
is in its package.  A cross build checks its CMS
manager alone (--judges cms), run by its emulator (--launcher).  Prints one line
per failed check and exits 1 when any failed.
"""

import argparse
import concurrent.futures
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import judge_tools  # noqa: E402

# The compiled programs, kept for the same compile line and sources
# (judge_tools.py); set in main.
CACHE = None

# problemtools' line for a C++ source, ejudge's and CMS's.
KATTIS_LINE = ["g++", "-g", "-O2", "-std=gnu++23", "-static"]
EJUDGE_LINE = ["g++", "-DEJUDGE", "-Wall", "-g", "-O2"]

# The first word of an example's report gives its verdict.
VERDICTS = {"ok": "ok", "WA": "wrong", "PE": "format", "PC": "partial"}
DESCRIPTIONS = {
    "ru": {"ok": "ok", "wrong": "WA Неверный ответ", "format": "PE Неверный формат вывода",
           "partial": "PC Частично верный ответ"},
    "en": {"ok": "ok", "wrong": "WA Wrong answer", "format": "PE Wrong output format",
           "partial": "PC Partially correct answer"},
}
ACCEPT, REJECT = 42, 43
KATTIS_EXIT = {"ok": ACCEPT, "wrong": REJECT, "format": REJECT, "partial": REJECT}
EJUDGE_EXIT = {"ok": 0, "wrong": 5, "format": 4, "partial": 5}
# A scoring checker's standard output for a test worth 10 (partial credit is
# worth 0 in the package's checker).
EJUDGE_SCORES = {"ok": b"10\n", "wrong": b"0\n", "format": b"", "partial": b"0\n"}
CMS_LINES = {"ok": ("1.0", "translate:success"), "wrong": ("0.0", "translate:wrong"),
             "format": ("0.0", "translate:wrong"), "partial": ("0.0", "translate:wrong")}
POLYGON_EXIT = {0: "OK", 1: "WRONG_ANSWER", 2: "PRESENTATION_ERROR", 3: "FAIL"}


expect = judge_tools.expect


# The judges run side by side in threads.  A program started while another
# thread writes an executable file could inherit that file's descriptor
# between its fork and its exec, and the file would then fail to start ("text
# file busy"): files that are run are written, and programs started, under
# this lock.
SPAWN_LOCK = judge_tools.SPAWN_LOCK


def run(command, cwd, stdin=None, env=None):
    with SPAWN_LOCK:
        process = subprocess.Popen(command, cwd=cwd, stdin=stdin, env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    stdout, stderr = process.communicate()
    return subprocess.CompletedProcess(command, process.returncode, stdout, stderr)


def run_input(program, data, cwd):
    """The exit code of PROGRAM given DATA on standard input."""
    with SPAWN_LOCK:
        process = subprocess.Popen([str(program)], cwd=cwd, stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    process.communicate(data)
    return process.returncode


def readme_names_what_it_holds(folder, label):
    """Every source, zip and configuration file that the README names (in
    backquotes) is in the package, or in its zip."""
    held = {p.name for p in folder.rglob("*")}
    for archive in folder.glob("*.zip"):
        with zipfile.ZipFile(archive) as opened:
            held |= {pathlib.PurePosixPath(n).name for n in opened.namelist()}
    text = (folder / "README.md").read_text(encoding="utf-8")
    for name in sorted(set(re.findall(r"`([A-Za-z0-9_.-]+\.(?:cpp|zip|cfg))`", text))):
        expect(name in held, f"{label}: README.md names {name}, which the package does not hold")


def examples(directory):
    """(name, input, output, answer, verdict) of each bundled example."""
    cases = []
    for example in sorted(p for p in directory.iterdir() if p.is_dir()):
        word = (example / "expected.txt").read_text(encoding="utf-8").split()[0]
        cases.append((example.name, example / "input.txt", example / "output.txt",
                      example / "answer.txt", VERDICTS[word]))
    return cases


def kattis_runs(program, label, language, cases, work):
    """Runs a Kattis-protocol validator PROGRAM from the directory WORK on each
    case, then once more with the flag of the other language after the
    feedback directory, as the problem's flags come."""
    other = "en" if language == "ru" else "ru"
    runs = [(case, language, []) for case in cases] + [(case, other, [f"--lang={other}"]) for case in cases]
    for (name, given, output, answer, verdict), language, flags in runs:
        feedback = pathlib.Path(tempfile.mkdtemp(prefix=f"feedback-{name}-", dir=work))
        with open(output, "rb") as stdin:
            result = run([str(program), str(given), str(answer), str(feedback) + "/"] + flags, work, stdin)
        where = f"{label}, {name}{' ' if flags else ''}{' '.join(flags)}"
        expect(result.returncode == KATTIS_EXIT[verdict],
               f"{where}: exit {result.returncode}, expected {KATTIS_EXIT[verdict]}")
        message = feedback / "judgemessage.txt"
        if expect(message.exists(), f"{where}: no judgemessage.txt"):
            text = message.read_text(encoding="utf-8")
            expect(text.startswith(DESCRIPTIONS[language][verdict]),
                   f"{where}: judgemessage.txt {text!r}")
        expect(not (feedback / "score_multiplier.txt").exists(), f"{where}: a score file")

    # A problem of type scoring with partial credit worth 0.5 among its flags.
    for name, given, output, answer, verdict in cases:
        feedback = pathlib.Path(tempfile.mkdtemp(prefix=f"scoring-{name}-", dir=work))
        with open(output, "rb") as stdin:
            result = run([str(program), str(given), str(answer), str(feedback) + "/", "--partial=0.5"],
                         work, stdin)
        where = f"{label}, {name} --partial=0.5"
        wanted = ACCEPT if verdict in ("ok", "partial") else REJECT
        expect(result.returncode == wanted, f"{where}: exit {result.returncode}, expected {wanted}")
        score = feedback / "score_multiplier.txt"
        if verdict == "partial":
            expect(score.exists() and score.read_bytes() == b"0.5\n", f"{where}: score_multiplier.txt")
        else:
            expect(not score.exists(), f"{where}: a score file")


def check_build_script(build, binary, label):
    """Runs a package's build script where it lies; its output names the link."""
    result = run([str(build)], build.parent, env=CACHE.env())
    said = result.stdout.decode()
    expect(result.returncode == 0, f"{label}: build exits {result.returncode}: {result.stderr.decode()}")
    expect("check: linked statically" in said, f"{label}: build says {said!r}")
    expect(judge_tools.is_static_elf(build.parent / binary), f"{label}: {binary} is not linked statically")


def kattis(packages, cases, work, legacy):
    for language in ("ru", "en"):
        folder = packages / (f"kattis-legacy-{language}" if legacy else f"kattis-{language}")
        label = folder.name
        inner = pathlib.Path("output_validators/check" if legacy else "output_validator")
        if legacy:
            expect((folder / "problem.yaml").read_text() == "validation: custom\n",
                   f"{label}: problem.yaml")
        readme_names_what_it_holds(folder, label)
        expect(os.access(folder / inner / "build", os.X_OK), f"{label}: build is not executable")
        # The judge runs build in a copy of the directory; it leaves `run`.
        copy = work / label / "copy"
        with SPAWN_LOCK:
            shutil.copytree(folder / inner, copy)
        check_build_script(copy / "build", "run", label)
        elsewhere = work / label / "elsewhere"
        elsewhere.mkdir()
        kattis_runs(copy / "run", f"{label} built by its script", language, cases, elsewhere)
        # The input validator, by problemtools' line: 42 for every example's
        # input, 43 for an invalid one.
        inputs = folder / "input_validators" / "validate.cpp"
        if expect(inputs.is_file(), f"{label}: no {inputs.parent.name}/validate.cpp"):
            input_validator = work / label / "input-validator"
            result = CACHE.compile(KATTIS_LINE, inputs, input_validator, work)
            if expect(result.returncode == 0, f"{label}: validate.cpp: {result.stderr.decode()[:2000]}"):
                for name, given, output, answer, verdict in cases:
                    with open(given, "rb") as stdin:
                        code = run([str(input_validator)], work, stdin).returncode
                    expect(code == ACCEPT, f"{label}: the input validator exits {code} on {name}")
                code = run_input(input_validator, b"2++3\n", work)
                expect(code == REJECT, f"{label}: the input validator exits {code} on 2++3")
        # problemtools' own line for a single source.
        binary = work / label / "validator"
        result = CACHE.compile(KATTIS_LINE, folder / inner / "check.cpp", binary, work)
        if expect(result.returncode == 0, f"{label}: {' '.join(KATTIS_LINE)}: {result.stderr.decode()[:2000]}"):
            kattis_runs(binary, f"{label} by problemtools' line", language, cases, elsewhere)


def domjudge(packages, cases, work):
    for language in ("ru", "en"):
        label = f"domjudge-{language}"
        archive = packages / label / f"check-{language}.zip"
        fresh = work / label / "executable"
        fresh.mkdir(parents=True)
        result = run(["unzip", "-q", str(archive), "-d", str(fresh)], work)
        expect(result.returncode == 0, f"{label}: unzip: {result.stderr.decode()}")
        expect(sorted(p.name for p in fresh.iterdir()) == ["build", "check.cpp", "run"],
               f"{label}: the zip holds {sorted(p.name for p in fresh.iterdir())}")
        for script in ("build", "run"):
            mode = (fresh / script).stat().st_mode
            expect(mode & 0o111 == 0o111, f"{label}: {script} is not a+x ({oct(mode)})")
        # DOMjudge runs build in the unpacked directory, then run from the
        # test's own directory.
        result = run(["./build"], fresh, env=CACHE.env())
        said = result.stdout.decode()
        expect(result.returncode == 0, f"{label}: build exits {result.returncode}")
        expect(said == "check: linked statically\n", f"{label}: build says {said!r}")
        expect(judge_tools.is_static_elf(fresh / "check"), f"{label}: check is not linked statically")
        elsewhere = work / label / "pass"
        elsewhere.mkdir()
        kattis_runs(fresh / "run", label, language, cases, elsewhere)
        # A failure: DOMjudge shows judgemessage.txt with judgeerror.txt
        # appended, and the line must show once.
        name, given, output, answer, verdict = cases[0]
        feedback = pathlib.Path(tempfile.mkdtemp(prefix="failure-", dir=work))
        with open(output, "rb") as stdin:
            result = run([str(fresh / "run"), str(given), str(answer), str(feedback), "--no-such-flag"],
                         elsewhere, stdin)
        expect(result.returncode not in (ACCEPT, REJECT), f"{label}: an unknown flag exits {result.returncode}")
        shown = b"".join((feedback / part).read_bytes() for part in ("judgemessage.txt", "judgeerror.txt")
                         if (feedback / part).exists())
        expect(shown.count(b"--no-such-flag") == 1, f"{label}: a failure shows {shown!r}")
        readme_names_what_it_holds(packages / label, label)

    # Where the static libraries are missing the build links dynamically and
    # says so: a compiler that refuses -static stands in for such a chroot.
    label = "domjudge-ru without static libraries"
    fake = work / "no-static-bin"
    fake.mkdir()
    real = shutil.which("c++")
    with SPAWN_LOCK:
        (fake / "c++").write_text(
            "#!/bin/sh\nfor a in \"$@\"; do [ \"$a\" = -static ] && exit 1; done\n"
            f"exec {real} \"$@\"\n")
        (fake / "c++").chmod(0o755)
    fresh = work / "dynamic" / "executable"
    fresh.mkdir(parents=True)
    run(["unzip", "-q", str(packages / "domjudge-ru" / "check-ru.zip"), "-d", str(fresh)], work)
    env = dict(os.environ, PATH=f"{fake}{os.pathsep}{os.environ['PATH']}")
    result = run(["./build"], fresh, env=env)
    said = result.stdout.decode()
    expect(result.returncode == 0, f"{label}: build exits {result.returncode}")
    expect(said == "check: linked dynamically (no static C++ libraries here)\n",
           f"{label}: build says {said!r}")
    expect(not judge_tools.is_static_elf(fresh / "check"), f"{label}: check is linked statically")
    elsewhere = work / "dynamic" / "pass"
    elsewhere.mkdir()
    kattis_runs(fresh / "run", label, "ru", cases, elsewhere)


def cms(packages, cases, work, launcher):
    for language in ("ru", "en"):
        label = f"cms-{language}"
        checker = packages / label / "checker"
        readme_names_what_it_holds(packages / label, label)
        expect((packages / label / "check-cms.cpp").is_file(), f"{label}: no check-cms.cpp, its source")
        expect(os.access(checker, os.X_OK), f"{label}: checker is not executable")
        expect(judge_tools.is_static_elf(checker), f"{label}: checker is not linked statically")
        for name, given, output, answer, verdict in cases:
            # The sandbox: the manager and the three files under CMS's names.
            box = work / label / name
            box.mkdir(parents=True)
            with SPAWN_LOCK:
                shutil.copy(checker, box / "checker")
            shutil.copy(given, box / "input.txt")
            shutil.copy(answer, box / "correct_output.txt")
            shutil.copy(output, box / "output.txt")
            # Batch, then BatchAndOutput, which names the task's kind.
            for kind in ([], ["batch"], ["outputonly"]):
                result = run(launcher + ["./checker", "input.txt", "correct_output.txt", "output.txt"]
                             + kind, box, stdin=subprocess.DEVNULL)
                where = f"{label}, {name} {' '.join(kind)}"
                outcome, message = CMS_LINES[verdict]
                expect(result.returncode == 0, f"{where}: exit {result.returncode}")
                expect(result.stdout.decode() == outcome + "\n", f"{where}: stdout {result.stdout!r}")
                lines = result.stderr.decode().split("\n")
                expect(lines[0] == message and lines[1].startswith("ADMIN_MESSAGE: "),
                       f"{where}: stderr {result.stderr!r}")


def ejudge(packages, cases, work, std):
    line = EJUDGE_LINE + std
    for language in ("ru", "en"):
        label = f"ejudge-{language}"
        folder = packages / label
        config = (folder / "serve.cfg").read_text()
        for setting in ("check_cmd = ", "use_corr = 1", "corr_dir = ", "corr_sfx = ", "test_checker_cmd = "):
            expect(setting in config, f"{label}: serve.cfg lacks {setting!r}")
        # corr_dir is read relative to the contest's answer directory, which
        # is tests/ by default: "tests" would name tests/tests.
        expect('corr_dir = "tests"' not in config, f"{label}: corr_dir names tests/tests")
        readme_names_what_it_holds(folder, label)
        expect((folder / "serve-scoring.cfg").read_text() == "scoring_checker = 1\n",
               f"{label}: serve-scoring.cfg")
        problem = work / label
        problem.mkdir()
        result = CACHE.compile(line, folder / "check.cpp", problem / "check", problem)
        if not expect(result.returncode == 0, f"{label}: {' '.join(line)}: {result.stderr.decode()[:2000]}"):
            continue
        # The test checker (test_checker_cmd): the test on standard input,
        # exit 0 when valid, 1 otherwise.
        result = CACHE.compile(line, folder / "validate.cpp", problem / "validate", problem)
        if expect(result.returncode == 0, f"{label}: validate.cpp: {result.stderr.decode()[:2000]}"):
            for name, given, output, answer, verdict in cases:
                with open(given, "rb") as stdin:
                    code = run([str(problem / "validate")], problem, stdin).returncode
                expect(code == 0, f"{label}: the test checker exits {code} on {name}")
            code = run_input(problem / "validate", b"2++3\n", problem)
            expect(code == 1, f"{label}: the test checker exits {code} on 2++3")
        env = dict(os.environ, EJUDGE="1")
        for name, given, output, answer, verdict in cases:
            result = run([str(problem / "check"), str(given), str(output), str(answer)], problem,
                         stdin=subprocess.DEVNULL, env=env)
            where = f"{label}, {name}"
            expect(result.returncode == EJUDGE_EXIT[verdict],
                   f"{where}: exit {result.returncode}, expected {EJUDGE_EXIT[verdict]}")
            expect(result.stdout == b"", f"{where}: stdout {result.stdout!r}")
            text = result.stderr.decode()
            expect(text.startswith(DESCRIPTIONS[language][verdict]), f"{where}: stderr {text!r}")
            # As a scoring checker.
            scoring = dict(env, EJUDGE_SCORING_CHECKER="1", EJUDGE_MAX_SCORE="10")
            result = run([str(problem / "check"), str(given), str(output), str(answer)], problem,
                         stdin=subprocess.DEVNULL, env=scoring)
            expect(result.returncode == EJUDGE_EXIT[verdict],
                   f"{where}, scoring: exit {result.returncode}, expected {EJUDGE_EXIT[verdict]}")
            expect(result.stdout == EJUDGE_SCORES[verdict], f"{where}, scoring: stdout {result.stdout!r}")


def polygon(packages, work, std):
    folder = packages / "polygon"
    readme_names_what_it_holds(folder, "polygon")
    readme = (folder / "README.md").read_text(encoding="utf-8")
    listed = dict(re.findall(r"^\| (\d\d) \| ([A-Z_]+) \|", readme, re.M))
    tests = folder / "files" / "tests" / "checker-tests"
    numbers = sorted(p.name for p in tests.iterdir() if re.fullmatch(r"\d\d", p.name))
    expect(numbers and sorted(listed) == numbers, f"polygon: tests {numbers}, README lists {sorted(listed)}")
    for source, language in (("check.cpp", "en"), ("check-ru.cpp", "ru")):
        binary = work / f"polygon-{language}"
        result = CACHE.compile(["g++", "-O2"] + std, folder / source, binary, work)
        if not expect(result.returncode == 0, f"polygon {source}: {result.stderr.decode()[:2000]}"):
            continue
        for number in numbers:
            result = run([str(binary), number, f"{number}.o", f"{number}.a"], tests)
            got = POLYGON_EXIT.get(result.returncode, f"exit {result.returncode}")
            expect(got == listed.get(number), f"polygon {source}, test {number}: {got}, README lists {listed.get(number)}")
            expect(result.stderr == b"", f"polygon {source}, test {number}: stderr {result.stderr!r}")
        english = run([str(binary), "04", "04.o", "04.a"], tests).stdout.decode()
        expect(english.startswith(DESCRIPTIONS[language]["wrong"]), f"polygon {source}: {english!r}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--packages", required=True, type=pathlib.Path)
    parser.add_argument("--examples", required=True, type=pathlib.Path)
    parser.add_argument("--judges", nargs="+", help="only these (default: all)")
    parser.add_argument("--cache", type=pathlib.Path,
                        help="the cache of compiled programs (default: a fresh one)")
    parser.add_argument("--launcher", default="",
                        help="the command that runs the CMS manager (a cross build's emulator)")
    parser.add_argument("--std", required=True,
                        help="the standard the sources need, added to the judges' lines "
                             "that name none (nothing when it is gnu++17)")
    args = parser.parse_args()
    args.packages = args.packages.resolve()
    args.examples = args.examples.resolve()
    std = [] if args.std == "gnu++17" else [f"-std={args.std}"]
    cases = examples(args.examples)
    global CACHE
    with tempfile.TemporaryDirectory() as temp:
        work = pathlib.Path(temp)
        CACHE = judge_tools.CompileCache(args.cache or work / "cache")
        steps = {"kattis": lambda w: kattis(args.packages, cases, w, False),
                 "kattis-legacy": lambda w: kattis(args.packages, cases, w, True),
                 "domjudge": lambda w: domjudge(args.packages, cases, w),
                 "cms": lambda w: cms(args.packages, cases, w, args.launcher.split()),
                 "ejudge": lambda w: ejudge(args.packages, cases, w, std),
                 "polygon": lambda w: polygon(args.packages, w, std)}
        if args.judges:
            steps = {name: step for name, step in steps.items() if name in args.judges}
        for name in steps:
            (work / name).mkdir()
        # The judges one beside the other, each in a directory of its own.
        with concurrent.futures.ThreadPoolExecutor(max_workers=len(steps)) as pool:
            for done in [pool.submit(step, work / name) for name, step in steps.items()]:
                done.result()
        CACHE.close()
    judge_tools.finish("every package runs the judge's way")


if __name__ == "__main__":
    main()
