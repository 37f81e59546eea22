#!/usr/bin/env python3
"""Compiles every single-file source with every compiler a judge may use.

    tools/compile_matrix.py [--jobs N] [--only REGEX] [--full] [--built DIR ...] [SOURCE...]

Without SOURCEs it writes them first (tools/single_file.py, in Russian and in
English, into a temporary directory).  Each source meets each line of
matrix_lines(): g++ 11 and 12 and clang 13 to 16 at each language standard a
judge uses, warnings on (-O2 -Wall -Wextra -Wpedantic), and with the choices a
judge's build may make on its compile line (-DCHECK_FIXED_LANGUAGE,
-DCHECK_PARTIAL_SCORE); 32-bit x86; mingw-w64 for 64- and 32-bit Windows; and
each judge's own compile line, exactly as the judge runs it.  It prints a
table, a line per compile line and a column per source: `ok`, `W` (warnings),
`E` (failed) or `-` (the compiler is not installed), then what each `W` and
`E` printed, and exits with 1 unless every cell is `ok`.  --only keeps the
lines whose label matches.

A cell is shown in one of these ways (the table's last column says which):

- built: compiled and linked with the line exactly (-o, then removed);
- checked: the line with -fsyntax-only, which shows every warning of the
  compiler's front end (the parser and semantic analysis).  g++ gives more
  once it generates code (at -O2: -Wmaybe-uninitialized, -Wstringop-*,
  -Warray-bounds...), and those depend on the code, which each judge's
  source has its own of (CHECK_FIXED_JUDGE chooses code): with g++ every
  judge's source is built.  clang's warnings all come from its front end
  (its code generation adds none that these lines enable): with clang the
  native judge's source is built (which also shows the link) and each other
  judge's checked;
- twin: an English source, the same code as its Russian twin, which shows
  its warnings.  The twins' texts differ only in the default language
  (`#define CHECK_FIXED_LANGUAGE Russian` or `English`, and comments), and
  their preprocessed texts under the line's own options (-E -P, with each
  compiler) only in `Language::Russian` against `Language::English`: the
  initial value of the language, a variable of the run (both languages'
  messages are in both).  The same code is compiled, one stored constant
  differs (with g++ -O2 the twins' assembly differs in that byte alone).  A
  pair that differs in anything else is compiled like any source;
- by DIR: compiled with the line and -Werror by the build in DIR (--built
  DIR: a build tree whose single-file binaries are current, as CI's presets
  leave them; the build records its compiler and flags in
  single-file/bin/compile-line.txt), from a source of the same text;
- as LINE: the line differs from another only in naming the compiler's
  default standard, which the compiler's predefined macros show to be that
  standard (g++ with no -std is -std=gnu++17): the same compile.

--full builds every cell here and takes none of these ways.  The compiles run
in parallel (N at a time, by default one per processor this process may run
on), builds first.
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


LANGUAGE_DEFAULT = re.compile(r"^#define CHECK_FIXED_LANGUAGE (Russian|English)$")


def language_twins(russian, english):
    """Whether two sources are one text but for the default language: every
    line the same, except comments and the CHECK_FIXED_LANGUAGE default."""
    a = russian.read_text(encoding="utf-8").split("\n")
    b = english.read_text(encoding="utf-8").split("\n")
    if len(a) != len(b):
        return False
    for x, y in zip(a, b):
        if x == y or (x.startswith("//") and y.startswith("//")):
            continue
        mx, my = LANGUAGE_DEFAULT.match(x), LANGUAGE_DEFAULT.match(y)
        if not (mx and my and mx.group(1) == "Russian" and my.group(1) == "English"):
            return False
    return True


def twins_of(sources):
    """{English source: its Russian twin} for the pairs among `sources`."""
    by_stem = {s.stem: s for s in sources}
    twins = {}
    for s in sources:
        russian = by_stem.get(s.stem[:-3]) if s.stem.endswith("-en") else None
        if russian is not None and language_twins(russian, s):
            twins[s] = russian
    return twins


def front_end_only(command):
    """Whether the compiler's warnings all come from its front end (clang)."""
    return os.path.basename(command[0]).startswith("clang")


def preprocessed(command, source):
    """The source as the line's compiler sees it (no line markers), or None."""
    r = subprocess.run(command + ["-E", "-P", str(source)], stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL, text=True, errors="replace")
    return r.stdout.split("\n") if r.returncode == 0 else None


def same_code(command, russian, english):
    """Whether, under the line's options, the twins' preprocessed texts differ
    in nothing but the default language's enumerator."""
    if shutil.which(command[0]) is None:
        return False
    a, b = preprocessed(command, russian), preprocessed(command, english)
    if a is None or b is None or len(a) != len(b):
        return False
    differ = [(x, y) for x, y in zip(a, b) if x != y]
    return bool(differ) and all("Language::English" in y and "Language::Russian" in x
                                and y.replace("Language::English", "Language::Russian") == x
                                for x, y in differ)


def resolved(compiler):
    path = shutil.which(compiler)
    return os.path.realpath(path) if path else None


def predefined(command):
    """The compiler's predefined macros under the line's options (its -std)."""
    flags = [f for f in command[1:] if f.startswith("-std=")]
    r = subprocess.run([command[0]] + flags + ["-dM", "-E", "-x", "c++", os.devnull],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return r.stdout if r.returncode == 0 else None


def same_as(lines):
    """{label: label of the line it is the same compile as}: a line without
    -std whose compiler's defaults are the standard of a line that is
    otherwise the same."""
    found = {}
    for label, command in lines:
        if any(f.startswith("-std=") for f in command) or resolved(command[0]) is None:
            continue
        for other, theirs in lines:
            stds = [f for f in theirs if f.startswith("-std=")]
            if (len(stds) == 1 and theirs[0] == command[0]
                    and [f for f in theirs if f not in stds] == command
                    and predefined(command) == predefined(theirs) is not None):
                found[label] = other
                break
    return found


class Build:
    """A build tree's single-file binaries, compiled with -Werror."""

    def __init__(self, directory):
        self.dir = directory
        record = directory / "single-file" / "bin" / "compile-line.txt"
        self.command = None
        if record.exists():
            compiler, suffix, *flags = record.read_text(encoding="utf-8").split("\n")
            if "-Werror" in flags and "++" in os.path.basename(compiler):
                self.compiler = os.path.realpath(compiler)
                self.suffix = suffix
                self.command = [f for f in flags if f and f != "-Werror"]

    def covers(self, command):
        # (both C++ drivers: g++ and c++ are one program, clang and clang++
        # differ in what they link)
        return self.command is not None and resolved(command[0]) == self.compiler \
            and "++" in command[0] and command[1:] == self.command

    def built(self, source):
        """Whether the build compiled a source of `source`'s text, and since."""
        stem = source.stem
        folder = self.dir / "single-file" / ("english" if stem.endswith("-en") else "")
        theirs = folder / source.name
        binary = self.dir / "single-file" / "bin" / (stem + self.suffix)
        return (theirs.exists() and binary.exists()
                and theirs.read_bytes() == source.read_bytes()
                and binary.stat().st_mtime >= theirs.stat().st_mtime)


def run_one(command, source, out_dir, syntax):
    """(cell, command line, what the compiler printed)."""
    if syntax:
        full = command + ["-fsyntax-only", str(source)]
    else:
        binary = out_dir / (source.stem + ".out")
        full = command + [str(source), "-o", str(binary)]
    if shutil.which(command[0]) is None:
        return "-", " ".join(full), f"{command[0]}: not installed"
    r = subprocess.run(full, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                       errors="replace")
    if not syntax:
        binary.unlink(missing_ok=True)
    if r.returncode != 0:
        return "E", " ".join(full), r.stdout
    return ("W" if r.stdout.strip() else "ok"), " ".join(full), r.stdout


def column(source):
    """A source's short name in the table: check-kattis-en.cpp is kattis-en."""
    return re.sub(r"^check-", "", source.stem)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--jobs", "-j", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--only", default=None)
    parser.add_argument("--full", action="store_true", help="build every cell here")
    parser.add_argument("--built", action="append", default=[], type=pathlib.Path, metavar="DIR",
                        help="a build tree whose single-file binaries CI built with -Werror")
    parser.add_argument("sources", nargs="*", type=pathlib.Path)
    args = parser.parse_args()

    lines = [l for l in matrix_lines() if args.only is None or re.search(args.only, l[0])]
    builds = [] if args.full else [Build(d.resolve()) for d in args.built]
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="compile-matrix.") as temp:
        temp = pathlib.Path(temp)
        sources = sorted((s.resolve() for s in args.sources), key=order) or write_sources(temp / "sources")
        twins = {} if args.full else twins_of(sources)
        aliases = {} if args.full else same_as(lines)
        # How each line's cells are shown, and the compiles that show them.
        how = {}
        results = {}
        work = []
        plans = []
        for i, (label, command) in enumerate(lines):
            if label in aliases:
                how[label] = f"as {aliases[label]}"
                continue
            build = next((b for b in builds if b.covers(command)), None)
            mine = []
            for source in sources:
                if build is not None and build.built(source):
                    results[label, source] = ("ok", f"(built by {build.dir})", "")
                else:
                    mine.append(source)
            plans.append((i, label, command, build, mine))
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            same = {(label, s): pool.submit(same_code, command, twins[s], s)
                    for _, label, command, _, mine in plans
                    for s in mine if s in twins and twins[s] in mine}
            same = {key: job.result() for key, job in same.items()}
        copied = {}
        for i, label, command, build, mine in plans:
            twin = [s for s in mine if same.get((label, s))]
            copied.update({(label, s): (label, twins[s]) for s in twin})
            rest = [s for s in mine if s not in twin]
            built = rest
            if front_end_only(command) and rest and not args.full:
                built = [next((s for s in rest if s.stem == "check-native"), rest[0])]
            ways = []
            if len(mine) < len(sources):
                ways.append(f"by {os.path.relpath(build.dir)}")
            if built:
                ways.append("native built" if len(built) == 1 and len(rest) > 1 else "built")
            if len(rest) > len(built):
                ways.append("the rest checked")
            if twin:
                ways.append("en twins")
            how[label] = ", ".join(ways)
            out_dir = temp / f"line{i}"
            out_dir.mkdir()
            for source in rest:
                work.append((source not in built, label, command, source, out_dir))
        # Builds first: they take the longest.
        work.sort(key=lambda w: w[0])
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            jobs = {(label, source): pool.submit(run_one, command, source, out_dir, syntax)
                    for syntax, label, command, source, out_dir in work}
        results.update({key: job.result() for key, job in jobs.items()})
        for key, twin in copied.items():
            cell, command, output = results[twin]
            results[key] = (cell, f"(the same code as {twin[1].name}) {command}", output)
        for label, other in aliases.items():
            for source in sources:
                results[label, source] = results[other, source]

    names = [column(s) for s in sources]
    width = max(len(label) for label, _ in lines)
    cells = [max(len(n), 2) for n in names]
    print(f"{'compile line':<{width}}  " + "  ".join(f"{n:<{w}}" for n, w in zip(names, cells))
          + "  how")
    for label, _ in lines:
        row = [results[label, s][0] for s in sources]
        print(f"{label:<{width}}  " + "  ".join(f"{c:<{w}}" for c, w in zip(row, cells))
              + f"  {how[label]}")
    failed = [(key, r) for key, r in results.items()
              if r[0] != "ok" and key[0] not in aliases and key not in copied]
    # What the compiler printed: once per line and kind of result, for the
    # first source that got it.
    shown = {}
    for (label, source), (cell, command, output) in failed:
        shown.setdefault((label, cell), []).append((source, command, output))
    for (label, cell), failures in shown.items():
        source, command, output = failures[0]
        print(f"\n--- {cell}: {label}: {', '.join(column(s) for s, _, _ in failures)}\n$ {command}")
        print("\n".join(output.rstrip("\n").splitlines()[:30]))
    clean = sum(1 for r in results.values() if r[0] == "ok")
    print(f"\n{clean} of {len(results)} cells clean ({len(lines)} lines x {len(sources)} sources; "
          f"{sum(1 for w in work if not w[0])} built and {sum(1 for w in work if w[0])} checked here, "
          f"{len(copied)} twins) "
          f"in {time.monotonic() - started:.0f} s with {args.jobs} jobs")
    return 1 if any(r[0] != "ok" for r in results.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
