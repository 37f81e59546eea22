#!/usr/bin/env python3
"""check-jury's subcommands on real solutions, end to end: new makes a
folder that package takes; run on an accepted, a wrong, a too-slow and a
crashing solution (and one that does not compile, and a wrong one filed as
accepted) gives each its verdict, a time limit that holds the format's
rule, a report whose table (read back by html.parser) is the run's; stress
finds a failing line of the wrong, the slow and the crashing solution and
shrinks it to a line that still fails and that no single step shrinks
further; --add writes exactly the two files it names; nothing else of the
folder changes; the command line's help, version and exit codes; the
compile cache is private.

    jury_command_test.py --check BIN --sources DIR
"""

import argparse
import hashlib
import html.parser
import json
import os
import pathlib
import pty
import re
import shutil
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
sys.path.insert(0, str(ROOT / "jury"))

import line_shrink  # noqa: E402

COMMAND = [sys.executable, str(ROOT / "jury" / "jury_command.py")]
RIGHT = (ROOT / "problem" / "parentheses" / "submissions" / "accepted" / "right.cpp").read_bytes()
WRONG = (ROOT / "problem" / "parentheses" / "submissions" / "wrong_answer" / "max_only.cpp").read_bytes()
# Too slow on every line: it prints the right answer only after a long loop.
SLOW = b"""#include <stdio.h>
int main(void) { volatile unsigned long n = 0; for (;;) n++; }
"""
CRASH = b"""import sys
line = sys.stdin.readline()
raise SystemExit(3)
"""
BROKEN = b"int main( { return 0; }\n"

failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)
        print(f"FAIL: {what}")


def jury(*args, env=None, cwd=None):
    result = subprocess.run(COMMAND + list(args), capture_output=True, env=env, cwd=cwd)
    return result.returncode, result.stdout.decode("utf-8", "replace"), result.stderr.decode("utf-8", "replace")


def on_terminal(args, env):
    """What the command shows on a terminal's standard error, and its
    standard output and exit code."""
    leader, follower = pty.openpty()
    process = subprocess.Popen(COMMAND + list(args), stdout=subprocess.PIPE, stderr=follower, env=env)
    os.close(follower)
    shown = b""
    while True:
        try:
            chunk = os.read(leader, 65536)
        except OSError:
            break
        if not chunk:
            break
        shown += chunk
    stdout = process.communicate()[0]
    os.close(leader)
    return shown, stdout.decode("utf-8", "replace"), process.returncode


def tree(folder):
    return {str(p.relative_to(folder)): hashlib.sha256(p.read_bytes()).hexdigest() if p.is_file() else "dir"
            for p in sorted(folder.rglob("*"))}


class Table(html.parser.HTMLParser):
    """The rows of <table id="runs">, each a list of its cells' text."""

    def __init__(self):
        super().__init__()
        self.rows, self.inside, self.cell = [], False, None

    def handle_starttag(self, tag, attrs):
        if tag == "table":
            self.inside = dict(attrs).get("id") == "runs"
        elif self.inside and tag == "tr":
            self.rows.append([])
        elif self.inside and tag in ("td", "th"):
            self.cell = ""

    def handle_endtag(self, tag):
        if tag == "table":
            self.inside = False
        elif self.inside and tag in ("td", "th") and self.cell is not None:
            self.rows[-1].append(self.cell)
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", required=True)
    parser.add_argument("--sources", required=True)
    args = parser.parse_args()
    check = str(pathlib.Path(args.check).resolve())
    with tempfile.TemporaryDirectory(prefix="check-jury-test-") as temp:
        temp = pathlib.Path(temp)
        env = dict(os.environ, XDG_CACHE_HOME=str(temp / "cache"), LC_ALL="C.UTF-8")
        opts = ["--check", check]

        # The command line.
        code, out, err = jury("--help", env=env)
        expect(code == 0 and out.startswith("check-jury: ") and "stress" in out, "--help")
        code, out, err = jury(*opts, "--version", env=env)
        expect(code == 0 and out.startswith("check-jury 1.") and "MIT" in out, f"--version: {out!r}")
        code, out, err = jury(env=env)
        expect(code == 2 and "subcommand is missing" in err, f"no subcommand: {code} {err!r}")
        code, out, err = jury("bake", env=env)
        expect(code == 2 and "not a subcommand" in err, f"an unknown subcommand: {code} {err!r}")

        # new: a folder that package takes as it stands.
        code, out, err = jury("new", *opts, "--name", "Parentheses", "parens", env=env, cwd=temp)
        folder = temp / "parens"
        expect(code == 0 and "wrote parens/problem.yaml" in out and err == "", f"new: {code} {out!r} {err!r}")
        expect("uuid: " in (folder / "problem.yaml").read_text(), "new: a uuid")
        expect((folder / "data" / "sample" / "01.ans").read_text() == "20\n(2+3)*4\n", "new: the sample solved")
        code, out, err = jury("new", *opts, "parens", env=env, cwd=temp)
        expect(code == 1 and "exists" in err, "new: a folder that exists is refused")
        code, out, err = jury("package", *opts, "--sources", args.sources, "--out", str(temp / "packages"),
                              str(folder), env=env)
        expect(code == 0 and "wrote " in out and (temp / "packages" / "kattis" / "parens").is_dir(),
               f"package: {code} {out!r} {err!r}")

        # A small folder: three secret tests, tiny limits, the four kinds of solution.
        for path in (folder / "data" / "secret").iterdir():
            if path.name.split(".")[0] not in ("longest-1", "anti-max-only-1", "random-1"):
                path.unlink()
        text = (folder / "problem.yaml").read_text().replace("time_limit: 1", "time_limit: 0.1")
        (folder / "problem.yaml").write_text(text)
        submissions = folder / "submissions"
        for verdict, name, source in (("accepted", "right.cpp", RIGHT), ("wrong_answer", "max_only.cpp", WRONG),
                                      ("time_limit_exceeded", "slow.c", SLOW),
                                      ("run_time_error", "crash.py", CRASH)):
            (submissions / verdict).mkdir(exist_ok=True)
            (submissions / verdict / name).write_bytes(source)
        before = tree(folder)

        code, out, err = jury("run", *opts, "--json", "--repeat", "3", "--report", str(temp / "r.html"),
                              str(folder), env=env)
        expect(code == 0, f"run: exit {code}: {err}")
        data = json.loads(out)
        results = {s["name"]: s for s in data["solutions"]}
        for name, verdict in (("accepted/right.cpp", "accepted"), ("wrong_answer/max_only.cpp", "wrong_answer"),
                              ("time_limit_exceeded/slow.c", "time_limit_exceeded"),
                              ("run_time_error/crash.py", "run_time_error")):
            expect(results[name]["holds"] and results[name]["result"] == verdict,
                   f"run: {name}: {results[name]['result']} {results[name]['why']}")
        expect(data["tests"] == ["sample/01", "secret/anti-max-only-1", "secret/longest-1", "secret/random-1"],
               f"run: the tests {data['tests']}")
        slowest_ac = max(c["time"] for c in results["accepted/right.cpp"]["cells"].values())
        slowest_tle = max(c["time"] for c in results["time_limit_exceeded/slow.c"]["cells"].values())
        limit = data["limit"]
        expect(limit["proposed"] is not None and limit["proposed"] >= 2.0 * slowest_ac - 1e-9
               and slowest_tle >= 1.5 * limit["proposed"] - 1e-9,
               f"run: the proposed limit's rule: {limit} {slowest_ac} {slowest_tle}")
        expect(all(len(c["times"]) == 3 for c in results["accepted/right.cpp"]["cells"].values()),
               "run: three runs of each accepted cell")
        failing = [s for s in data["solutions"] if s["expected"] != "accepted"]
        expect(data["unbreaking"] == [t for t in data["tests"]
                                      if all(s["cells"][t]["verdict"] == "accepted" for s in failing)],
               f"run: the tests that break none: {data['unbreaking']}")
        expect(data["alone"] == {s["name"]: [t for t in data["tests"] if s["cells"][t]["verdict"] != "accepted"][0]
                                 for s in failing
                                 if sum(s["cells"][t]["verdict"] != "accepted" for t in data["tests"]) == 1},
               f"run: the solutions one test alone breaks: {data['alone']}")
        coverage = {c["what"]: c["reached_by"] for c in data["coverage"]}
        expect(coverage["a line of 255 characters"] == "secret/anti-max-only-1"
               and coverage["a line of 128 numbers"] == "secret/anti-max-only-1"
               and coverage["a number written 12 (integer)"] == "sample/01"
               and coverage["the operators - * alone"] == "secret/anti-max-only-1"
               and coverage["every operator in one line"] == "secret/longest-1"
               and coverage["a test of the generator's family minus (named minus-SEED)"] is None
               and coverage["a single number, no operator"] is None, f"run: the coverage {coverage}")
        crash_cells = results["run_time_error/crash.py"]["cells"].values()
        expect(all(c["verdict"] == "run_time_error" and c["detail"] == "exit 3" for c in crash_cells),
               "run: the crash's detail")

        table = Table()
        table.feed((temp / "r.html").read_text(encoding="utf-8"))
        expect(table.rows and table.rows[0] == ["test"] + [s["name"] for s in data["solutions"]],
               f"report: the table's head {table.rows[:1]}")
        short = {"accepted": "AC", "wrong_answer": "WA", "time_limit_exceeded": "TLE", "run_time_error": "RTE"}
        expected_rows = [[test] + [f"{short[s['cells'][test]['verdict']]} {s['cells'][test]['time']:.3f}"
                                   for s in data["solutions"]] for test in data["tests"]]
        got = [[row[0]] + [" ".join(cell.split()[:1] + [f"{float(cell.split()[1]):.3f}"]) for cell in row[1:]]
               for row in table.rows[1:]]
        expect([[r[0]] + [c.split()[0] for c in r[1:]] for r in got]
               == [[r[0]] + [c.split()[0] for c in r[1:]] for r in expected_rows],
               f"report: the table's verdicts {got} {expected_rows}")
        page = (temp / "r.html").read_text(encoding="utf-8")
        expect("<svg" in page and "<script" not in page and "http://" not in page.replace(
            'xmlns="http://www.w3.org/2000/svg"', "").replace("http://www.w3.org/1999/xlink", "")
            .replace("http://purl.org/dc", "").replace("http://creativecommons.org/ns#", "")
            .replace("http://www.w3.org/1999/02/22-rdf-syntax-ns#", "").replace("http://matplotlib.org/", ""),
            "report: self-contained, with its plot")

        # Plain lines when piped: a line per solution, no progress.
        code, out, err = jury("run", *opts, "--repeat", "1", "--report", str(temp / "r2.html"), str(folder), env=env)
        expect(code == 0 and "accepted/right.cpp: accepted, as its folder says" in out and "\r" not in err + out
               and f"wrote {temp / 'r2.html'}" in out
               and "warning: not reached: a test of the generator's family minus (named minus-SEED)\n" in out,
               f"run, plain: {out!r} {err!r}")

        # On a terminal: a progress line, cleared at the end; none with --quiet.
        shown, out, code = on_terminal(["run", *opts, "--repeat", "1", "--report", str(temp / "r5.html"),
                                        str(folder)], env)
        steps = [line for line in re.split(rb"\r\x1b\[K", shown) if line]
        expect(code == 0 and shown.endswith(b"\r\x1b[K") and b"building accepted/right.cpp" in steps
               and any(step.startswith(b"running: ") for step in steps) and "accepted/right.cpp: accepted" in out,
               f"run on a terminal: {code} {steps[:5]} {out!r}")
        shown, out, code = on_terminal(["stress", *opts, "--count", "30", str(folder), "max_only.cpp"], env)
        expect(code == 0 and shown.endswith(b"\r\x1b[K") and b"shrinking" in shown, f"stress on a terminal: {shown[-200:]!r}")
        shown, out, code = on_terminal(["run", *opts, "--quiet", "--repeat", "1", "--report", str(temp / "r6.html"),
                                        str(folder)], env)
        expect(code == 0 and shown == b"", f"run --quiet on a terminal: {shown[:200]!r}")

        # Verdicts that do not hold, named with the test; a compile error.
        (submissions / "accepted" / "max_only.cpp").write_bytes(WRONG)
        (submissions / "wrong_answer" / "broken.cpp").write_bytes(BROKEN)
        code, out, err = jury("run", *opts, "--repeat", "1", "--report", str(temp / "r3.html"), str(folder), env=env)
        expect(code == 1 and "accepted/max_only.cpp: NOT accepted: wrong_answer on secret/" in out
               and "wrong_answer/broken.cpp: NOT wrong_answer: compile error: " in out,
               f"run, verdicts that do not hold: {out!r}")
        (submissions / "accepted" / "max_only.cpp").unlink()
        (submissions / "wrong_answer" / "broken.cpp").unlink()
        code, out, err = jury("run", *opts, "--report", str(folder / "r.html"), str(folder), env=env)
        expect(code == 1 and "inside the jury's folder" in err, "run: no report inside the folder")
        expect(tree(folder) == before, "run changes nothing of the folder")

        # The cache: private, and the binaries found there on the next run.
        cache = temp / "cache" / "check-jury"
        expect(cache.is_dir() and (cache.stat().st_mode & 0o777) == 0o700
               and any(p.name.startswith("solution-") for p in cache.iterdir()), "the cache: a private folder")

        # stress: a failing line of each failing solution, shrunk to a minimum.
        sys.path.insert(0, str(ROOT / "jury"))
        import jury_stress
        import submission_build
        for name, kind in (("max_only.cpp", "wrong_answer"), ("slow.c", "time_limit_exceeded"),
                           ("crash.py", "run_time_error")):
            code, out, err = jury("stress", *opts, "--json", "--count", "200", str(folder), name, env=env)
            result = json.loads(out)
            failure = result["failure"]
            expect(code == 0 and failure and failure["kind"] == kind, f"stress {name}: {code} {out[:300]} {err}")
            if not failure:
                continue
            shrunk = failure["shrunk"]
            expect(len(shrunk) <= len(failure["line"]), f"stress {name}: shrunk")
            verdict = [v for v in ("accepted", "wrong_answer", "time_limit_exceeded", "run_time_error")
                       if (submissions / v / name).is_file()][0]
            with tempfile.TemporaryDirectory(prefix="check-jury-trial-") as work:
                program = submission_build.build(name, (submissions / verdict / name).read_bytes(),
                                                 pathlib.Path(work) / "b")
                trial = jury_stress.Trial(program, check, ["--lang=ru"], 0.1, 256, work)
                expect(trial(shrunk).kind == kind, f"stress {name}: the shrunk line {shrunk!r} still fails")
                for candidate in line_shrink.steps(shrunk):
                    outcome = trial(candidate)
                    expect(outcome.kind != kind, f"stress {name}: {candidate!r}, one step from {shrunk!r}, "
                                                 "fails the same way")
        code, out, err = jury("stress", *opts, "--count", "50", str(folder), "max_only.cpp", env=env)
        expect(code == 0 and "failed on line " in out and "shrunk to " in out and "the true answer:" in out
               and "check --generate " in out, f"stress, plain: {out!r}")
        expect(tree(folder) == before, "stress without --add changes nothing")
        code, out, err = jury("stress", *opts, "--add", "--count", "50", str(folder), "max_only.cpp", env=env)
        added = sorted(set(tree(folder)) - set(before))
        expect(code == 0 and len(added) == 2 and all(f"wrote {folder / a}" in out for a in added)
               and all(a.startswith("data/secret/stress-max_only-") for a in added), f"stress --add: {added} {out!r}")
        code, out, err = jury("stress", *opts, "--count", "3", str(folder), "right.cpp", env=env)
        expect(code == 1 and "no failure in 3 lines (seeds 1 to 3)" in out, f"stress of a right solution: {out!r}")

        # A cache folder that is a symbolic link is not taken.
        shutil.rmtree(cache)
        elsewhere = temp / "elsewhere"
        elsewhere.mkdir()
        cache.symlink_to(elsewhere)
        code, out, err = jury("run", *opts, "--repeat", "1", "--report", str(temp / "r4.html"), str(folder), env=env)
        expect(code == 0 and not any(elsewhere.iterdir()), "a cache that is a symbolic link is not written")
    if failures:
        print(f"{len(failures)} failures")
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
