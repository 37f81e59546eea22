#!/usr/bin/env python3
"""Compiles every single-file source with every compiler a judge may use.

    tools/compile_matrix.py [--jobs N] [--only REGEX] [SOURCE...]

Without SOURCEs it writes them first (tools/single_file.py, in Russian and in
English, into a temporary directory).  Each source is compiled and linked with
each line of matrix_lines(): g++ 11 and 12 and clang 13 to 16 at each language
standard a judge uses, warnings on (-O2 -Wall -Wextra -Wpedantic), and with
the choices a judge's build may make on its compile line
(-DCHECK_FIXED_LANGUAGE, -DCHECK_PARTIAL_SCORE); 32-bit x86; mingw-w64 for
64- and 32-bit Windows; and each judge's own compile line, exactly as the
judge runs it.  The compiles run in parallel (N at a time, by
default one per processor).  It prints a table, a line per compile line and a
column per source: `ok`, `W` (compiled, with warnings), `E` (failed) or `-`
(the compiler is not installed), then what each `W` and `E` printed, and exits
with 1 unless every cell is `ok`.  --only keeps the lines whose label matches.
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
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
WARNINGS = ["-O2", "-Wall", "-Wextra", "-Wpedantic"]


def matrix_lines():
    """(label, command before the source) for every compile line."""
    lines = []
    for gxx in ("g++-11", "g++-12"):
        for std in ("-std=c++17", "-std=gnu++17", None, "-std=gnu++20", "-std=gnu++23"):
            lines.append((f"{gxx} {std or '(default: gnu++17)'}", [gxx] + ([std] if std else []) + WARNINGS))
    for version in (13, 14, 15, 16):
        for std in ("-std=c++17", "-std=gnu++17", "-std=gnu++20", "-std=gnu++2b"):
            lines.append((f"clang++-{version} {std}", [f"clang++-{version}", std] + WARNINGS))
    # The choices a judge's build makes on its compile line.
    choices = ["-DCHECK_FIXED_LANGUAGE=English", "-DCHECK_PARTIAL_SCORE=0.5"]
    for compiler in ("g++-11", "clang++-16"):
        lines.append((f"{compiler} -std=c++17 {' '.join(choices)}",
                      [compiler, "-std=c++17"] + WARNINGS + choices))
    # 32-bit x86 Linux: Debian's g++-multilib cannot be installed beside the
    # aarch64 cross compiler, so the i686 cross compiler stands in for -m32
    # (the same code generation), linked statically.
    lines.append(("i686-linux-gnu-g++ -std=c++17 -static (-m32)",
                  ["i686-linux-gnu-g++", "-std=c++17"] + WARNINGS + ["-static"]))
    for target in ("x86_64", "i686"):
        lines.append((f"{target}-w64-mingw32-g++-posix -std=c++17 -static",
                      [f"{target}-w64-mingw32-g++-posix", "-std=c++17"] + WARNINGS + ["-static"]))
    # The judges' own lines, exactly.
    judges = [
        ("problemtools", "g++ -g -O2 -std=gnu++23 -static"),
        ("problemtools 2019-2024", "g++ -g -O2 -std=gnu++17 -static"),
        ("DOMjudge", "g++ -Wall -O2 -std=gnu++20"),
        ("DOMjudge before 8.3", "g++ -Wall -O2 -std=gnu++17"),
        ("CMS (Polygon loader)", "g++ -x c++ -O2 -static -DCMS"),
        ("ejudge", "g++ -DEJUDGE -Wall -g -O2"),
    ]
    for judge, line in judges:
        lines.append((f"{judge}: {line}", line.split()))
    return lines


def write_sources(directory):
    script = ROOT / "tools" / "single_file.py"
    subprocess.run([sys.executable, str(script), "--out", str(directory)], check=True)
    subprocess.run([sys.executable, str(script), "--out", str(directory), "--language", "en",
                    "--suffix=-en"], check=True)
    return sorted(directory.glob("check-*.cpp"), key=order)


def order(source):
    """Each judge's Russian source, then its English one."""
    stem = source.stem
    return (stem[:-3], 1) if stem.endswith("-en") else (stem, 0)


def compile_one(command, source, out_dir):
    """(cell, command line, what the compiler printed)."""
    binary = out_dir / (source.stem + ".out")
    full = command + [str(source), "-o", str(binary)]
    if shutil.which(command[0]) is None:
        return "-", " ".join(full), f"{command[0]}: not installed"
    r = subprocess.run(full, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                       errors="replace")
    binary.unlink(missing_ok=True)
    if r.returncode != 0:
        return "E", " ".join(full), r.stdout
    return ("W" if r.stdout.strip() else "ok"), " ".join(full), r.stdout


def column(source):
    """A source's short name in the table: check-kattis-en.cpp is kattis-en."""
    return re.sub(r"^check-", "", source.stem)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--jobs", "-j", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--only", default=None)
    parser.add_argument("sources", nargs="*", type=pathlib.Path)
    args = parser.parse_args()

    lines = [l for l in matrix_lines() if args.only is None or re.search(args.only, l[0])]
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="compile-matrix.") as temp:
        temp = pathlib.Path(temp)
        sources = [s.resolve() for s in args.sources] or write_sources(temp / "sources")
        jobs = {}
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            for i, (label, command) in enumerate(lines):
                out_dir = temp / f"line{i}"
                out_dir.mkdir()
                for source in sources:
                    jobs[label, source] = pool.submit(compile_one, command, source, out_dir)
        results = {key: job.result() for key, job in jobs.items()}

    names = [column(s) for s in sources]
    width = max(len(label) for label, _ in lines)
    cells = [max(len(n), 2) for n in names]
    print(f"{'compile line':<{width}}  " + "  ".join(f"{n:<{w}}" for n, w in zip(names, cells)))
    for label, _ in lines:
        row = [results[label, s][0] for s in sources]
        print(f"{label:<{width}}  " + "  ".join(f"{c:<{w}}" for c, w in zip(row, cells)))
    failed = [(key, r) for key, r in results.items() if r[0] != "ok"]
    # What the compiler printed: once per line and kind of result, for the
    # first source that got it.
    shown = {}
    for (label, source), (cell, command, output) in failed:
        shown.setdefault((label, cell), []).append((source, command, output))
    for (label, cell), failures in shown.items():
        source, command, output = failures[0]
        print(f"\n--- {cell}: {label}: {', '.join(column(s) for s, _, _ in failures)}\n$ {command}")
        print("\n".join(output.rstrip("\n").splitlines()[:30]))
    print(f"\n{len(results) - len(failed)} of {len(results)} compiles clean "
          f"({len(lines)} lines x {len(sources)} sources) in {time.monotonic() - started:.0f} s "
          f"with {args.jobs} jobs")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
