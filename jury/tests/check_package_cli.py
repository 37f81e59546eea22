#!/usr/bin/env python3
"""check-package's command line: --help (its text, exit 0), --version (the
version of check and the licence file, which exists), each wrong command
line with exit 2, --lang=en quoting check's messages in English, and the
progress line: on a terminal (standard error a pseudo-terminal) it names
the files and the packages and is cleared at the end; piped, standard error
stays empty.  The checker's options of data/test_group.yaml (--lang=en,
--partial=0.5) reach every package: the 2025-09 package's own
test_group.yaml, the English sources with the share defined before them,
and the CMS manager, which gives a partially correct answer 0.5.

    jury/tests/check_package_cli.py --check CHECK --sources DIR

Prints one line per failed case; exits 1 when any failed.
"""

import argparse
import os
import pathlib
import pty
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
TOOL = ROOT / "jury" / "problem_package.py"
sys.path.insert(0, str(ROOT / "jury"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import jury_faults  # noqa: E402
import problem_package  # noqa: E402
import judge_tools  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", required=True)
    parser.add_argument("--sources", required=True)
    args = parser.parse_args()
    failures = []

    def run(*words, **options):
        return subprocess.run([sys.executable, str(TOOL), "--check", args.check, "--sources", args.sources,
                               *words], capture_output=True, **options)

    result = run("--help")
    if result.returncode != 0 or result.stdout.decode() != problem_package.HELP or result.stderr:
        failures.append(f"--help: exit {result.returncode}, {result.stdout[:80]!r} {result.stderr!r}")
    version = subprocess.run([args.check, "--version"], capture_output=True).stdout.decode().split("\n")[0]
    wanted = (f"check-package {version.split()[-1]}\n"
              "MIT License: see LICENSE (installed in share/doc/check/LICENSE)\n")
    result = run("--version")
    if result.returncode != 0 or result.stdout.decode() != wanted:
        failures.append(f"--version: exit {result.returncode}, {result.stdout!r}, wanted {wanted!r}")
    if not (ROOT / "LICENSE").read_text().startswith("MIT License\n"):
        failures.append("LICENSE is not the MIT License")
    for words, message in ((["--bogus", "x"], "unrecognized arguments: --bogus"),
                           ([], "the jury's folder is missing"),
                           (["--lang=de", "x"], "argument --lang: invalid choice: 'de'")):
        result = run(*words)
        if result.returncode != 2 or message not in result.stderr.decode() or result.stdout:
            failures.append(f"{words}: exit {result.returncode}, {result.stderr!r}")

    with tempfile.TemporaryDirectory() as temp:
        temp = pathlib.Path(temp)
        jury = temp / "sum"
        jury_faults.make_folder(jury)
        (jury / "data" / "secret" / "01.ans").write_text("4\n")
        result = run("--lang=en", "--out", str(temp / "packages"), str(jury))
        wanted = f"check-package: {jury}/data/secret/01.ans: The answer file holds 4, but the maximum is 3\n"
        if result.returncode != 1 or result.stderr.decode() != wanted:
            failures.append(f"--lang=en: exit {result.returncode}\n  printed: {result.stderr!r}\n"
                            f"  wanted:  {wanted!r}")
        (jury / "data" / "secret" / "01.ans").write_text("3\n1-2*(3-4)\n")

        # Piped: the result's plain lines alone.
        result = run("--out", str(temp / "piped"), str(jury))
        if result.returncode != 0 or result.stderr or b"\r" in result.stdout or b"\033" in result.stdout:
            failures.append(f"piped: exit {result.returncode}, stderr {result.stderr!r}")
        # On a terminal: the progress line, cleared at the end.
        leader, follower = pty.openpty()
        process = subprocess.Popen([sys.executable, str(TOOL), "--check", args.check, "--sources",
                                    args.sources, "--out", str(temp / "terminal"), str(jury)],
                                   stdout=subprocess.PIPE, stderr=follower)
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
        lines = [line for line in re.split(rb"\r\x1b\[K", shown) if line]
        for step in (b"checking data/", b"writing kattis", b"writing hydro"):
            if step not in lines:
                failures.append(f"on a terminal: no progress line {step!r} in {lines}")
        if not shown.endswith(b"\r\x1b[K") or process.returncode != 0 or stdout != result.stdout.replace(
                str(temp / "piped").encode(), str(temp / "terminal").encode()):
            failures.append(f"on a terminal: exit {process.returncode}, the line not cleared at the end "
                            f"({shown[-40:]!r}), or standard output not the piped one's: {stdout!r}")
        # The checker's options.
        (jury / "data" / "test_group.yaml").write_text("output_validator_args:\n  - --lang=en\n  - --partial=0.5\n")
        out = temp / "options"
        result = run("--out", str(out), str(jury))
        if result.returncode != 0:
            failures.append(f"output_validator_args: exit {result.returncode}: {result.stderr!r}")
        else:
            group = (out / "kattis" / "sum" / "data" / "test_group.yaml").read_text()
            if group != 'output_validator_args:\n  - "--lang=en"\n  - "--partial=0.5"\n':
                failures.append(f"kattis' data/test_group.yaml: {group!r}")
            define = b"#define CHECK_PARTIAL_SCORE 0.5\n"
            sources = pathlib.Path(args.sources) / "english"
            for packaged, source in (("ejudge/checkers/sum/check.cpp", "check-ejudge-en.cpp"),
                                     ("dmoj/sum/check.cpp", "check-dmoj-en.cpp"),
                                     ("kattis/sum/output_validator/check.cpp", "check-kattis-en.cpp")):
                if (out / packaged).read_bytes() != define + (sources / source).read_bytes():
                    failures.append(f"{packaged}: not the English source with the share defined before it")
            polygon = (out / "polygon" / "sum" / "files" / "check.cpp").read_bytes()
            if define + (sources / "check-polygon-en.cpp").read_bytes().rstrip(b"\n") not in polygon:
                failures.append("polygon's files/check.cpp: not the English source with the share")
            box = temp / "box"
            box.mkdir()
            (box / "input.txt").write_bytes(b"2+3*4\n")
            (box / "correct_output.txt").write_bytes(b"20\n(2+3)*4\n")
            (box / "output.txt").write_bytes(b"20\n(2+3*4\n")
            checker = out / "cms" / "sum" / "check" / "checker"
            if checker.is_file():
                given = subprocess.run([str(checker), "input.txt", "correct_output.txt", "output.txt"],
                                       cwd=box, capture_output=True)
                if given.stdout != b"0.5\n":
                    failures.append(f"the CMS manager gives a partially correct answer {given.stdout!r}")
    judge_tools.report(
        failures, "the command line: help, version, wrong lines, --lang=en, the progress line, the checker's options")


if __name__ == "__main__":
    main()
