#!/usr/bin/env python3
"""Runs the checker packages of jury/judges/ the judges' way on the
bundled examples.

    jury/tests/run_judge_packages.py --packages DIR --examples DIR [--cache DIR]

DIR is the packages target's output.  For each judge and language it does
what the judge does with the package: DMOJ's check.cpp is compiled with
DMOJ's line beside init.yml and run as a bridged checker of type coci;
Hydro's testdata/checker.cc with the line of its config.yaml's lang and its
default line, and run as a lemon checker with the test's score, as LibreOJ
(full score 100) and LemonLime (its README's line) run theirs; HUSTOJ's
spj.cc is built as data/PID/spj and, with a partial score, as data/PID/upj;
QDUOJ's spj.cpp with QDUOJ's line, run with the input on standard input and
PATH alone in the environment, and no answer; UOJ's chk.cpp with UOJ's line,
its standard streams /dev/null, scored by the first word of standard error
as UOJ scores it; Judgels' scorer.cpp with its line, read by its first
line; SIO2's prog/IDchk.cpp with its line (-Werror), read by its three
lines as SIO2 reads them; SYZOJ's spj_cpp17.cpp with LibreOJ's legacy line
and Toph's checker.cpp with g++ -O2, each run in a folder of the judge's
files by their names, without arguments; BOCA's compare scripts run as BOCA runs them, from a fresh problem
folder, with standard output and error joined and their last line taken,
several at once on an empty cache, and, when this runs as root, after
another user (nobody, through setpriv) took the name of their cache in a
shared temporary folder.
Every verdict, score and message line is compared with the example's.
Prints one line per failed check and exits 1 when any failed.  With --cache
the compiles go through the package tests' cache (judge_tools.py).
"""

import argparse
import concurrent.futures
import math
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import judge_tools  # noqa: E402

CACHE = None

VERDICTS = {"ok": "ok", "WA": "wrong", "PE": "format", "PC": "partial"}
DESCRIPTIONS = {
    "ru": {"ok": "ok", "wrong": "WA Неверный ответ", "format": "PE Неверный формат вывода",
           "partial": "PC Частично верный ответ"},
    "en": {"ok": "ok", "wrong": "WA Wrong answer", "format": "PE Wrong output format",
           "partial": "PC Partially correct answer"},
}

DMOJ_LINE = ["g++", "-Wall", "{source}", "-DONLINE_JUDGE", "-O2", "-lm", "-march=native",
             "-std=c++17", "-s", "-o", "{binary}"]
HYDRO_LINES = {"cc.cc17o2": ["g++", "-Wall", "-std=c++17", "-O2", "-o", "{binary}", "{source}",
                             "-lm", "-I/include"],
               None: ["g++", "-Wall", "-std=c++14", "-o", "{binary}", "{source}", "-lm",
                      "-I/include"]}
HUSTOJ_LINE = ["g++", "-o", "{binary}", "{source}"]
QDUOJ_LINE = ["g++", "-DONLINE_JUDGE", "-O2", "-w", "-fmax-errors=3", "-std=c++20", "{source}",
              "-o", "{binary}"]
UOJ_LINE = ["g++", "-o", "{binary}", "{source}", "-lm", "-O2", "-DONLINE_JUDGE"]
JUDGELS_LINE = ["g++", "-std=c++17", "-o", "{binary}", "{source}", "-O2", "-lm"]


expect = judge_tools.expect


def run(command, cwd, stdin=None, env=None, stderr=subprocess.PIPE):
    with open(stdin, "rb") if stdin else open(os.devnull, "rb") as given:
        # (started under the lock that the cache writes programs under)
        with judge_tools.SPAWN_LOCK:
            process = subprocess.Popen(command, cwd=cwd, stdin=given, env=env,
                                       stdout=subprocess.PIPE, stderr=stderr)
        stdout, errors = process.communicate()
        return subprocess.CompletedProcess(command, process.returncode, stdout, errors)


def compile_with(line, source, binary, extra=()):
    """Compiles `source` into `binary` with the judge's `line` (and `extra`
    flags after it, as a judge appends a problem's flags)."""
    command = [str(source) if w == "{source}" else str(binary) if w == "{binary}" else w
               for w in line] + list(extra)
    if CACHE is None:
        result = run(command, binary.parent)
    else:
        result = judge_tools.compile_cached(CACHE, command, binary.parent)
    return expect(result.returncode == 0 and not result.stderr.strip(),
                  f"{' '.join(command)}: exit {result.returncode}: {result.stderr.decode()[:2000]}")


def examples(directory):
    cases = []
    for example in sorted(p for p in directory.iterdir() if p.is_dir()):
        word = (example / "expected.txt").read_text(encoding="utf-8").split()[0]
        cases.append((example.name, example / "input.txt", example / "output.txt",
                      example / "answer.txt", VERDICTS[word]))
    return cases


def message_ok(text, language, verdict, where):
    return expect(text.startswith(DESCRIPTIONS[language][verdict]) and text.endswith("\n")
                  and text.count("\n") == 1, f"{where}: message {text!r}")


def dmoj(packages, cases, work, language):
    folder = packages / f"dmoj-{language}"
    expect((folder / "init.yml").read_text() ==
           "checker:\n  name: bridged\n  args:\n    files: check.cpp\n    lang: CPP17\n"
           "    type: coci\n", f"dmoj-{language}: init.yml")
    data = work / "data"
    shutil.copytree(folder, data)
    shares = [None] + (["0.5"] if language == "ru" else [])
    for share in shares:
        binary = data / ("check" if share is None else "check-partial")
        extra = [] if share is None else [f"-DCHECK_PARTIAL_SCORE={share}"]
        if not compile_with(DMOJ_LINE, data / "check.cpp", binary, extra):
            continue
        for name, given, output, answer, verdict in cases:
            where = f"dmoj-{language} {name}" + (f" P={share}" if share else "")
            result = run([str(binary), str(given), str(output), str(answer)], work)
            partial = verdict == "partial" and share is not None
            code = {"ok": 0, "wrong": 1, "format": 2, "partial": 7 if partial else 1}[verdict]
            expect(result.returncode == code, f"{where}: exit {result.returncode}, expected {code}")
            message_ok(result.stdout.decode(), language, verdict, where)
            expect(result.stderr == (b"partial 5/10\n" if partial else b""),
                   f"{where}: stderr {result.stderr!r}")


def lemon_runs(binary, cases, work, language, full, label, share=None):
    for name, given, output, answer, verdict in cases:
        where = f"{label} {name}"
        box = pathlib.Path(tempfile.mkdtemp(prefix=f"{name}-", dir=work))
        score, message = box / "score", box / "message"
        result = run([str(binary), str(given), str(output), str(answer), str(full), str(score),
                      str(message)], box)
        expect(result.returncode == 0 and result.stdout == b"" and result.stderr == b"",
               f"{where}: exit {result.returncode}, {result.stdout!r}, {result.stderr!r}")
        worth = {"ok": full, "partial": math.floor(float(share or 0) * full)}.get(verdict, 0)
        expect(score.exists() and score.read_text() == f"{worth}\n",
               f"{where}: score {score.read_text() if score.exists() else None!r}, expected {worth}")
        if expect(message.exists(), f"{where}: no message file"):
            message_ok(message.read_text(encoding="utf-8"), language, verdict, where)


def hydro(packages, cases, work, language):
    folder = packages / f"hydro-{language}"
    config = (folder / "testdata" / "config.yaml").read_text()
    expect(config == "checker_type: lemon\nchecker:\n  file: checker.cc\n  lang: cc.cc17o2\n",
           f"hydro-{language}: config.yaml {config!r}")
    testdata = work / "testdata"
    shutil.copytree(folder / "testdata", testdata)
    for lang, line in HYDRO_LINES.items():
        if lang is None and language != "ru":
            continue
        binary = testdata / f"checker-{lang or 'default'}"
        if compile_with(line, testdata / "checker.cc", binary):
            lemon_runs(binary, cases, work, language, 10, f"hydro-{language} ({lang or 'default'})")
    # LibreOJ's package holds the same checker; it runs with the full score 100.
    libreoj = packages / f"libreoj-{language}" / "checker.cpp"
    expect(libreoj.read_bytes() == (testdata / "checker.cc").read_bytes(),
           f"libreoj-{language}: checker.cpp is not the lemon checker")
    if (testdata / "checker-cc.cc17o2").exists():
        lemon_runs(testdata / "checker-cc.cc17o2", cases, work, language, 100,
                   f"libreoj-{language}")


def lemonlime(packages, cases, work, language, std):
    folder = work / "contest"
    shutil.copytree(packages / f"lemonlime-{language}", folder)
    readme = (folder / "README.md").read_text(encoding="utf-8")
    line = f"g++ -std={std} -O2 check.cpp -o check"
    expect(line in readme, f"lemonlime-{language}: README lacks {line!r}")
    extra = ["-DCHECK_PARTIAL_SCORE=0.5"] if language == "ru" else []
    if compile_with(line.split() + extra, folder / "check.cpp", folder / "check"):
        lemon_runs(folder / "check", cases, work, language, 10, f"lemonlime-{language}",
                   "0.5" if extra else None)


def hustoj(packages, cases, work, language):
    data = work / "data" / "1000"
    data.mkdir(parents=True)
    shutil.copyfile(packages / f"hustoj-{language}" / "spj.cc", data / "spj.cc")
    names = [("spj", [])] + ([("upj", ["-DCHECK_PARTIAL_SCORE=0.5"])] if language == "ru" else [])
    for name, extra in names:
        if not compile_with(HUSTOJ_LINE, data / "spj.cc", data / name, extra):
            continue
        for case, given, output, answer, verdict in cases:
            where = f"hustoj-{language} data/1000/{name}, {case}"
            result = run([str(data / name), str(given), str(answer), str(output)], work)
            if name == "spj":
                code = {"ok": 0, "wrong": 1, "format": 2, "partial": 1}[verdict]
            else:
                code = {"ok": 100, "partial": 50}.get(verdict, 0)
            expect(result.returncode == code, f"{where}: exit {result.returncode}, expected {code}")
            expect(result.stdout == b"", f"{where}: stdout {result.stdout!r}")
            message_ok(result.stderr.decode(), language, verdict, where)


def qduoj(packages, cases, work, language):
    binary = work / "spj"
    shutil.copyfile(packages / f"qduoj-{language}" / "spj.cpp", work / "spj.cpp")
    if not compile_with(QDUOJ_LINE, work / "spj.cpp", binary):
        return
    env = {"PATH": os.environ.get("PATH", "")}
    for name, given, output, answer, verdict in cases:
        where = f"qduoj-{language} {name}"
        # An spj test set holds the inputs alone.
        box = pathlib.Path(tempfile.mkdtemp(prefix=f"{name}-", dir=work))
        shutil.copyfile(given, box / "1.in")
        shutil.copyfile(output, box / "1.out")
        result = run([str(binary), str(box / "1.in"), str(box / "1.out")], box,
                     stdin=box / "1.in", env=env)
        code = 0 if verdict == "ok" else 1
        expect(result.returncode == code, f"{where}: exit {result.returncode}, expected {code}")
        message_ok(result.stderr.decode(), language, verdict, where)


def uoj(packages, cases, work, language):
    folder = packages / f"uoj-{language}"
    expect((folder / "problem.conf").read_text() == "use_builtin_judger on\n",
           f"uoj-{language}: problem.conf")
    data = work / "data"
    shutil.copytree(folder, data)
    shares = [None] + (["0.5"] if language == "ru" else [])
    for share in shares:
        binary = data / ("chk" if share is None else "chk-partial")
        extra = [] if share is None else [f"-DCHECK_PARTIAL_SCORE={share}"]
        if not compile_with(UOJ_LINE, data / "chk.cpp", binary, extra):
            continue
        for name, given, output, answer, verdict in cases:
            where = f"uoj-{language} {name}" + (f" P={share}" if share else "")
            result = run([str(binary), str(given), str(output), str(answer)], work)
            # UOJ's reading: the first word of standard error.
            words = result.stderr.decode().split()
            if not words:
                score = "Judgement Failed"
            elif words[0] == "ok":
                score = 100
            elif words[0] == "points":
                score = math.floor(100 * float(words[1]) + 0.5)
            else:
                score = 0
            worth = {"ok": 100, "partial": 50 if share else 0}.get(verdict, 0)
            expect(score == worth, f"{where}: UOJ scores {score}, expected {worth}")
            expect(result.stdout == b"", f"{where}: stdout {result.stdout!r}")
            shown = result.stderr.decode()
            for prefix in ("ok ", f"points {share} "):
                if shown.startswith(prefix):
                    shown = shown[len(prefix):]
            message_ok(shown, language, verdict, where)


def judgels(packages, cases, work, language):
    binary = work / "scorer"
    shutil.copyfile(packages / f"judgels-{language}" / "scorer.cpp", work / "scorer.cpp")
    if not compile_with(JUDGELS_LINE, work / "scorer.cpp", binary):
        return
    for name, given, output, answer, verdict in cases:
        where = f"judgels-{language} {name}"
        result = run([str(binary), str(given), str(answer), str(output)], work)
        expect(result.returncode == 0, f"{where}: exit {result.returncode}")
        first, _, rest = result.stdout.decode().partition("\n")
        wanted = "AC" if verdict == "ok" else "WA"
        expect(first == wanted, f"{where}: verdict {first!r}, expected {wanted}")
        message_ok(rest, language, verdict, where)
        expect(result.stderr == b"", f"{where}: stderr {result.stderr!r}")


SIO2_LINE = ["g++", "{source}", "-o", "{binary}", "-std=c++23", "-static", "-O3", "-s", "-Wall",
             "-Wno-unused-result", "-Werror"]


def sio2(packages, cases, work, language):
    binary = work / "abcchk.e"
    shutil.copyfile(packages / f"sio2-{language}" / "prog" / "IDchk.cpp", work / "abcchk.cpp")
    if not compile_with(SIO2_LINE, work / "abcchk.cpp", binary):
        return
    for name, given, output, answer, verdict in cases:
        where = f"sio2-{language} {name}"
        result = run([str(binary), str(given), str(output), str(answer)], work)
        expect(result.returncode == 0, f"{where}: exit {result.returncode}")
        # sioworkers: split on LF, the first line exactly OK, the third the percentage.
        lines = result.stdout.decode().split("\n")
        expect(len(lines) == 4 and lines[3] == "", f"{where}: stdout {result.stdout!r}")
        if len(lines) != 4:
            continue
        wanted = ("OK", "100") if verdict == "ok" else ("WA", "0")
        expect((lines[0], lines[2]) == wanted, f"{where}: {lines[0]!r}, {lines[2]!r}, expected {wanted}")
        message_ok(lines[1] + "\n", language, verdict, where)
        expect(result.stderr == b"", f"{where}: stderr {result.stderr!r}")


LIBREOJ_LEGACY_LINE = ["g++", "-o", "{binary}", "-std=c++17", "-O2", "-fdiagnostics-color=always",
                       "-DONLINE_JUDGE", "-Wall", "-Wextra", "-Wno-unused-result", "-m64",
                       "-march=native", "{source}"]
TOPH_LINE = ["g++", "-std=c++17", "-O2", "{source}", "-o", "{binary}"]


def in_folder(binary, folder, names, given, output, answer):
    """Runs `binary` without arguments in `folder`, the judge's files laid
    there under `names` (input, output, answer, source)."""
    folder.mkdir(exist_ok=True)
    for name, path in zip(names, (given, output, answer)):
        shutil.copyfile(path, folder / name)
    (folder / names[3]).write_text("int main() {}\n")
    return run([str(binary)], folder)


def syzoj(packages, cases, work, language):
    binary = work / "spj"
    shutil.copyfile(packages / f"syzoj-{language}" / "spj_cpp17.cpp", work / "main.cpp")
    if not compile_with(LIBREOJ_LEGACY_LINE, work / "main.cpp", binary):
        return
    for name, given, output, answer, verdict in cases:
        where = f"syzoj-{language} {name}"
        result = in_folder(binary, work / "folder", ("input", "user_out", "answer", "code"), given,
                           output, answer)
        expect(result.returncode == 0, f"{where}: exit {result.returncode}")
        # LibreOJ: parseInt of 10 bytes; SYZOJ: Number.
        score = result.stdout.decode()
        wanted = "100\n" if verdict == "ok" else "0\n"
        expect(score == wanted, f"{where}: score {score!r}, expected {wanted!r}")
        message_ok(result.stderr.decode(), language, verdict, where)


def toph(packages, cases, work, language):
    binary = work / "checker"
    shutil.copyfile(packages / f"toph-{language}" / "checker.cpp", work / "checker.cpp")
    if not compile_with(TOPH_LINE, work / "checker.cpp", binary):
        return
    for name, given, output, answer, verdict in cases:
        where = f"toph-{language} {name}"
        result = in_folder(binary, work / "folder", ("input.txt", "output.txt", "answer.txt",
                                                     "source.txt"), given, output, answer)
        expect(result.returncode == 0, f"{where}: exit {result.returncode}")
        wanted = "0\n" if verdict == "ok" else "1\n"
        expect(result.stdout.decode() == wanted, f"{where}: stdout {result.stdout!r}")
        message_ok(result.stderr.decode(), language, verdict, where)


def boca_problem(packages, work, language):
    """The problem folder as BOCA unpacks it, the compare script alone (of
    the package's scripts, which are all the same): the script's path."""
    compare = packages / f"boca-{language}" / "compare"
    scripts = sorted(compare.iterdir())
    expect(len({p.read_bytes() for p in scripts}) == 1, f"boca-{language}: the scripts differ")
    for script in scripts:
        expect(os.access(script, os.X_OK), f"boca-{language}: {script.name} is not executable")
    problem = work / "problem" / "compare"
    problem.mkdir(parents=True)
    judge_tools.copy_executable(compare / "cpp", problem / "cpp")
    return problem / "cpp"


def boca_env(temporary, cache):
    """The compare script's environment: TMPDIR, and the compile cache's
    c++ first on the PATH when there is one."""
    env = cache.env() if cache else dict(os.environ)
    env["TMPDIR"] = str(temporary)
    return env


def boca_cache_name(script):
    """The name of the folder that the compare script compiles into, under
    $TMPDIR, for this user."""
    found = re.search(rb"check-boca-[0-9a-f]+-", script.read_bytes())
    return found.group().decode() + str(os.geteuid())


def boca_verdict(script, case, work, env, language, where):
    """Runs the compare script on CASE as BOCA does (its standard streams
    joined) and holds the verdict's exit code and its line as the only
    output (BOCA shows the last line, 200 characters)."""
    name, given, output, answer, verdict = case
    where = f"{where} {name}"
    result = run([str(script), str(output), str(answer), str(given)], work, env=env,
                 stderr=subprocess.STDOUT)
    code = {"ok": 4, "wrong": 6, "format": 5, "partial": 6}[verdict]
    joined = result.stdout.decode("utf-8", "replace")
    expect(result.returncode == code, f"{where}: exit {result.returncode}, expected {code}: "
           f"{joined[:2000]}")
    message_ok(joined, language, verdict, where)
    expect(len(joined.encode()) <= 201, f"{where}: a line of {len(joined.encode())} bytes")


def boca(packages, cases, work, language):
    script = boca_problem(packages, work, language)
    temporary = work / "tmp"
    temporary.mkdir()
    cache = judge_tools.CompileCache(CACHE) if CACHE else None
    env = boca_env(temporary, cache)
    try:
        # The first runs start at once on an empty cache: each may compile,
        # and none may start the program that another is writing.
        with concurrent.futures.ThreadPoolExecutor(max_workers=len(cases)) as pool:
            firsts = [pool.submit(boca_verdict, script, case, work, env, language,
                                  f"boca-{language} compare/cpp, run 1") for case in cases]
            for first in firsts:
                first.result()
        for case in cases:  # the checker compiled by the first runs
            boca_verdict(script, case, work, env, language, f"boca-{language} compare/cpp, run 2")
    finally:
        if cache:
            cache.close()
    name = boca_cache_name(script)
    expect(sorted(p.name for p in temporary.iterdir()) == [name],
           f"boca-{language}: TMPDIR holds {sorted(p.name for p in temporary.iterdir())}")
    if (temporary / name).is_dir():
        expect(sorted(p.name for p in (temporary / name).iterdir()) == ["check"],
               f"boca-{language}: the cache holds {sorted(p.name for p in (temporary / name).iterdir())}")


# What another local user does in the shared temporary folder (the judging
# user's, sticky and open to everyone, as /tmp is) before the judging
# user's runs: $1 is the name of the compare script's cache folder, $2 a
# program that says yes to every output.  The last case is the judging
# user's own cache after something opened it to everyone (mode 777).
BOCA_ATTACKS = [
    # (the link's target is the judging user's own folder: a test of the
    # owner that follows the link passes)
    ("a link to the shared folder, which holds their check", False,
     'printf %s "$2" > check && chmod 755 check && ln -s "$PWD" "$1"'),
    ("a link to a folder of theirs that holds their check", False,
     'mkdir mine && printf %s "$2" > mine/check && chmod 755 mine/check && ln -s "$PWD/mine" "$1"'),
    ("a folder of theirs with their check, under the name", False,
     'mkdir -m 755 "$1" && printf %s "$2" > "$1/check" && chmod 755 "$1/check"'),
    ("their check in the judging user's own folder, opened to everyone", True,
     'rm -f "$1/check" && printf %s "$2" > "$1/check" && chmod 755 "$1/check"'),
]


def boca_other_user(packages, cases, work, language):
    """The compare script, run by the judging user (root, in BOCA's own
    set-up), after another local user has prepared its cache's name in the
    shared temporary folder: every verdict stays the true one, the other
    user's program never runs, and no folder of the run's is left."""
    if judge_tools.as_other_user(["true"]) is None:
        judge_tools.note(f"boca-{language}: not root, or no setpriv: no other user's attacks")
        return
    script = boca_problem(packages, work, language)
    name = boca_cache_name(script)
    # (the other user reaches the shared folders through these)
    for folder in (work.parent, work):
        folder.chmod(0o711)
    cache = judge_tools.CompileCache(CACHE) if CACHE else None

    def attack(number, what, opened, commands):
        shared = work / f"shared-{number}"
        shared.mkdir()
        shared.chmod(0o1777)
        env = boca_env(shared, cache)
        where = f"boca-{language} compare/cpp after {what}:"
        ran = shared / "planted-program-ran"
        planted = f"#!/bin/sh\ntouch '{ran}'\necho YES\nexit 4\n"
        if opened:
            boca_verdict(script, cases[0], work, env, language, f"{where} the first run")
            (shared / name).chmod(0o777)
        setup = run(judge_tools.as_other_user(["sh", "-c", commands, "sh", name, planted]), shared)
        if not expect(setup.returncode == 0, f"{where} the other user's commands failed: "
                      f"{setup.stdout.decode()}{setup.stderr.decode()}"):
            return
        for case in cases:
            boca_verdict(script, case, work, env, language, where)
        expect(not ran.exists(), f"{where} the other user's program ran")
        left = sorted(p.name for p in shared.iterdir() if p.name.startswith("check-boca."))
        expect(not left, f"{where} the runs left {left}")

    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=len(BOCA_ATTACKS)) as pool:
            jobs = [pool.submit(attack, number, *entry) for number, entry in enumerate(BOCA_ATTACKS)]
            for job in jobs:
                job.result()
    finally:
        if cache:
            cache.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--packages", required=True, type=pathlib.Path)
    parser.add_argument("--examples", required=True, type=pathlib.Path)
    parser.add_argument("--std", required=True, help="the standard the packages' own lines name")
    parser.add_argument("--cache", type=pathlib.Path, help="the compiled programs' cache")
    args = parser.parse_args()
    global CACHE
    CACHE = args.cache.resolve() if args.cache else None
    packages = args.packages.resolve()
    cases = examples(args.examples.resolve())
    steps = {"dmoj": dmoj, "hydro": hydro, "hustoj": hustoj, "qduoj": qduoj, "uoj": uoj,
             "judgels": judgels, "sio2": sio2, "syzoj": syzoj, "toph": toph, "boca": boca, "boca_other_user": boca_other_user,
             "lemonlime": lambda p, c, w, l: lemonlime(p, c, w, l, args.std)}
    with tempfile.TemporaryDirectory() as temp:
        work = pathlib.Path(temp)
        jobs = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as pool:
            for name, step in steps.items():
                for language in ("ru", "en"):
                    folder = work / f"{name}-{language}"
                    folder.mkdir()
                    jobs.append(pool.submit(step, packages, cases, folder, language))
            for job in jobs:
                job.result()
    judge_tools.finish("every judge's package runs the judge's way")


if __name__ == "__main__":
    main()
