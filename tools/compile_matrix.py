#!/usr/bin/env python3
"""Compiles every single-file source with every compiler a judge may use.

    tools/compile_matrix.py [--jobs N] [--only REGEX] [--full] [--built DIR ...] [SOURCE...]
    tools/compile_matrix.py --judge-lines

Without SOURCEs it writes them first (tools/single_file.py, in Russian and in
English, into a temporary directory).  Each source meets each line of
matrix_lines(): g++ 11 and 12 and clang 13 to 16 at each language standard a
judge uses (C++14 on), warnings on (-O2 -Wall -Wextra -Wpedantic), and with
the choices a judge's build may make on its compile line
(-DCHECK_FIXED_LANGUAGE, -DCHECK_PARTIAL_SCORE); 32-bit x86; mingw-w64 for
64- and 32-bit Windows; and each judge's own compile line, exactly as the
judge runs it (each judge's LINES in jury/judges/NAME.py).  It prints a
table, a line per compile line and a column per source: `ok`, `W` (warnings),
`E` (failed) or `-` (the compiler is not installed), then what each `W` and
`E` printed, and exits with 1 unless every cell is `ok`.  --only keeps the
lines whose label matches.

A cell is shown in one of these ways (the table's last column says which):

- built: compiled and linked with the line exactly (-o, then removed).  Each
  line builds its own sources: a judge's line the sources that judge
  compiles with it (problemtools check-kattis and check-validate, DMOJ
  check-dmoj, ...), every other line check-native, whose tools and checker
  hold every part of the code that the sources share;
- checked: the line with -fsyntax-only, which shows every warning of the
  compiler's front end (the parser and semantic analysis).  g++ gives more
  once it generates code (-O2: -Wmaybe-uninitialized, -Wstringop-*,
  -Warray-bounds...), and those depend on the code.  The builds that CI
  compiles with -Werror (the presets test, gcc11, i686, clang, windows;
  --built below) build every source, so each source's own code is
  generated warning-free by g++ 11, g++ 12, the 32-bit and the Windows
  compilers and clang; each line here adds the warnings of its standard and
  options on the shared code (its own sources built) and of its front end
  on every text.  clang's warnings all come from its front end (its code
  generation adds none that -Wall -Wextra -Wpedantic enable), so a clang
  line that is another but for its standard, that one -std=c++14, is
  checked alone: that line builds (built_at_cxx14);
- as one of one text: a source that is one text with one that the line
  builds or checks, but for comments and the judge it fixes: the judges'
  sources differ in the CHECK_FIXED_JUDGE string alone, which only constant
  expressions read (every source holds every judge's delivery: the table of
  judges names them all), so the front end reads the same tokens but for
  that string and says the same of both.  Their -O2 code differs in the
  start-up that the fixed judge's row shapes and in a few inlining choices
  around it (g++ 12 -std=c++17: startup, usageLine, utf8ToCp866; the native
  source also holds the tools, which it builds).  The same holds of an
  English source and a Russian one that is only checked, one text but for
  the language's initial value as well (the CHECK_FIXED_LANGUAGE default;
  the messages of both languages are in both, and the language is a
  variable of the run).  An English source with no such Russian one (its
  twin is built) is checked.  The input validator's sources define
  CHECK_INPUT_VALIDATOR, which the preprocessor reads: they are their own
  text;
- by DIR: compiled with the line and -Werror by the build in DIR (--built
  DIR: a build tree whose single-file binaries are current, as CI's presets
  leave them; the build records its compiler and flags in
  single-file/bin/compile-line.txt), from a source of the same text;
- by a build with the line: a judge's line that a build (--built DIR)
  compiled a source of the same text with, exactly (the test build's
  single-file/judge-line/: the program, and beside it the line and what the
  compiler printed, which is the cell: `ok` if nothing);
- as LINE: the line differs from another only in naming the compiler's
  default standard, which the compiler's predefined macros show to be that
  standard (g++ with no -std is -std=gnu++17): the same compile.

--full builds every cell here and takes none of these ways.  The compiles run
in parallel (N at a time, by default one per processor this process may run
on), builds first.
"""

import argparse
import concurrent.futures
import functools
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


# The judges' own compile lines, exactly as each judge runs them, from the
# judges' modules (jury/judges/NAME.py, LINES): (judge, the line, the
# sources that judge compiles with it).  A line holding {source} and
# {binary} has them there; otherwise the source, "-o" and the binary follow
# it.
sys.path.insert(0, str(ROOT / "jury"))
import judges  # noqa: E402

JUDGE_LINES = [(line.label, line.matrix_line(), list(line.sources)) for line in judges.lines() if line.matrix]


def matrix_lines():
    """(label, command before the source) for every compile line."""
    lines = []
    for gxx in ("g++-11", "g++-12"):
        for std in ("-std=c++14", "-std=gnu++14", "-std=c++17", "-std=gnu++17", None,
                    "-std=gnu++20", "-std=gnu++23"):
            lines.append((f"{gxx} {std or '(default: gnu++17)'}", [gxx] + ([std] if std else []) + WARNINGS))
    for version in (13, 14, 15, 16):
        for std in ("-std=c++14", "-std=gnu++14", "-std=c++17", "-std=gnu++17", "-std=gnu++20",
                    "-std=gnu++2b"):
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
    for judge, line, _ in JUDGE_LINES:
        lines.append((judge_label(judge, line), line.split()))
    return lines


def judge_label(judge, line):
    return f"{judge}: {line}".replace("{source}", "SRC").replace("{binary}", "BIN")


def own_sources(label):
    """The stems of the sources that a line builds: a judge's line its
    judge's (Russian) sources, every other line the native one, whose tools
    and checker hold every part of the code that the sources share."""
    for judge, line, names in JUDGE_LINES:
        if judge_label(judge, line) == label:
            return {f"check-{name}" for name in names}
    return {"check-native"}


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
FIXED_JUDGE = re.compile(r'^#define CHECK_FIXED_JUDGE "[a-z]+"$')


@functools.lru_cache(maxsize=None)
def lines_of(source):
    return tuple(source.read_text(encoding="utf-8").split("\n"))


@functools.lru_cache(maxsize=None)
def one_text(a, b, languages):
    """Whether two sources are one text but for comments and the judge they
    fix (the CHECK_FIXED_JUDGE string, which only constant expressions read:
    every judge's code is in every source), and, with `languages`, for the
    default language, Russian in `a` and English in `b` (the
    CHECK_FIXED_LANGUAGE default, a constant's initial value)."""
    x_lines, y_lines = lines_of(a), lines_of(b)
    if len(x_lines) != len(y_lines):
        return False
    for x, y in zip(x_lines, y_lines):
        if x == y or (x.startswith("//") and y.startswith("//")):
            continue
        if FIXED_JUDGE.match(x) and FIXED_JUDGE.match(y):
            continue
        mx, my = LANGUAGE_DEFAULT.match(x), LANGUAGE_DEFAULT.match(y)
        if not (languages and mx and my and mx.group(1) == "Russian" and my.group(1) == "English"):
            return False
    return True


def english(source):
    return source.stem.endswith("-en")


def same_cells(built, rest):
    """(checked, {source: the source whose cell it takes}) for a line that
    builds `built` and meets `rest` too.  A source that is one text with one
    of its language built or checked takes that one's cell: the front end
    reads the same tokens but for a string in constant expressions, and says
    the same.  An English source that is one text with a Russian one that is
    only checked takes that one's; an English source with no such Russian one
    (its twin is built, whose -O2 code is its own) is checked.  Every other
    source is checked."""
    checked, taken = [], {}
    # (Russian first, then the English twins of built sources.)
    built_stems = {b.stem for b in built}
    order = sorted(rest, key=lambda s: (english(s), s.stem[:-3] not in built_stems))
    for source in order:
        ours = [s for s in built + checked if english(s) == english(source)]
        same = next((s for s in ours if one_text(s, source, False)), None)
        if same is None and english(source):
            same = next((s for s in checked if not english(s) and one_text(s, source, True)), None)
        if same is None:
            checked.append(source)
        else:
            taken[source] = same
    return checked, taken


def front_end_only(command):
    """Whether the compiler's warnings all come from its front end (clang)."""
    return os.path.basename(command[0]).startswith("clang")


def built_at_cxx14(command, lines):
    """Whether a clang line is checked alone: another line is the same but
    for -std=c++14 (which builds).  clang's warnings all come from its front
    end, and what it does past it (its code generation, inline assembly, the
    link) reads no more of the standard than the front end gives it: the
    link needs the definitions that the code's ODR-uses name, the most at
    C++14, which has no inline variables."""
    if not front_end_only(command) or "-std=c++14" in command:
        return False
    stds = [f for f in command if f.startswith("-std=")]
    if len(stds) != 1:
        return False
    cxx14 = ["-std=c++14" if f == stds[0] else f for f in command]
    return any(theirs == cxx14 for _, theirs in lines)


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

    def recorded(self, command, source):
        """What the compiler printed when the build compiled a source of
        `source`'s text with the judge's line `command`, and since
        (single-file/judge-line/, the record beside the program); None if
        it did not."""
        theirs = self.dir / "single-file" / source.name
        binary = self.dir / "single-file" / "judge-line" / source.stem
        record = binary.with_name(source.stem + ".txt")
        if english(source) or not (theirs.exists() and binary.exists() and record.exists()):
            return None
        line, _, printed = record.read_text(encoding="utf-8", errors="replace").partition("\n")
        if (line.split() != command
                or min(binary.stat().st_mtime, record.stat().st_mtime) < theirs.stat().st_mtime
                or theirs.read_bytes() != source.read_bytes()):
            return None
        return printed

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


def command_for(command, source, binary):
    """The line with the source and, to build, the binary put in (None: to
    check the syntax, without "-o" and its binary)."""
    if "{source}" in command:
        full = []
        for i, word in enumerate(command):
            if word == "-o" or (i > 0 and command[i - 1] == "-o"):
                if binary is not None:
                    full.append(word if word == "-o" else str(binary))
                continue
            full.append(str(source) if word == "{source}" else word)
        return full if binary is not None else full + ["-fsyntax-only"]
    if binary is None:
        return command + ["-fsyntax-only", str(source)]
    return command + [str(source), "-o", str(binary)]


def run_one(command, source, out_dir, syntax):
    """(cell, command line, what the compiler printed)."""
    if syntax:
        full = command_for(command, source, None)
    else:
        binary = out_dir / (source.stem + ".out")
        full = command_for(command, source, binary)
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
    parser.add_argument("--judge-lines", action="store_true",
                        help="print each judge's first line, NAME=LINE one a line, and compile "
                             "nothing (the test build builds its source so)")
    parser.add_argument("sources", nargs="*", type=pathlib.Path)
    args = parser.parse_args()
    if args.judge_lines:
        seen = set()
        for _, line, names in JUDGE_LINES:
            for name in names:
                if name not in seen and name not in ("native", "validate"):
                    seen.add(name)
                    print(f"{name}={line}")
        return 0

    lines = [l for l in matrix_lines() if args.only is None or re.search(args.only, l[0])]
    builds = [] if args.full else [Build(d.resolve()) for d in args.built]
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="compile-matrix.") as temp:
        temp = pathlib.Path(temp)
        sources = [s.resolve() for s in args.sources] or write_sources(temp / "sources")
        aliases = {} if args.full else same_as(lines)
        # How each line's cells are shown, and the compiles that show them.
        how = {}
        results = {}
        work = []
        twin_cells = {}
        for i, (label, command) in enumerate(lines):
            if label in aliases:
                how[label] = f"as {aliases[label]}"
                continue
            build = next((b for b in builds if b.covers(command)), None)
            mine, recorded = [], []
            for source in sources:
                if build is not None and build.built(source):
                    results[label, source] = ("ok", f"(built by {build.dir})", "")
                    continue
                printed = next((p for p in (b.recorded(command, source) for b in builds)
                                if p is not None), None)
                if printed is not None:
                    results[label, source] = ("W" if printed.strip() else "ok",
                                              "(built with the line by a build)", printed)
                    recorded.append(source)
                else:
                    mine.append(source)
            # The line's own sources are built (the first source when none
            # of them is here), every other one checked, but those that take
            # another's cell (same_cells).
            if args.full:
                built, checked, as_twin = list(mine), [], {}
            else:
                own = own_sources(label)
                built = [s for s in mine if s.stem in own] or ([] if recorded else mine[:1])
                if built_at_cxx14(command, lines):
                    built = []
                checked, as_twin = same_cells(built + recorded, [s for s in mine if s not in built])
            ways = []
            if recorded:
                ways.append(f"{' '.join(column(s) for s in recorded)} by a build with the line")
            if len(mine) + len(recorded) < len(sources):
                ways.append(f"by {os.path.relpath(build.dir)}")
            if built:
                ways.append(f"{' '.join(column(s) for s in built)} built")
            if checked:
                ways.append(f"{' '.join(column(s) for s in checked)} checked")
            if as_twin:
                ways.append("the rest as those of one text")
            how[label] = ", ".join(ways)
            twin_cells.update({(label, s): (label, t) for s, t in as_twin.items()})
            out_dir = temp / f"line{i}"
            out_dir.mkdir()
            for source in built + checked:
                work.append((source in checked, label, command, source, out_dir))
        # Builds first: they take the longest.
        work.sort(key=lambda w: w[0])
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            jobs = {(label, source): pool.submit(run_one, command, source, out_dir, syntax)
                    for syntax, label, command, source, out_dir in work}
        results.update({key: job.result() for key, job in jobs.items()})
        for key, twin in twin_cells.items():
            results[key] = results[twin]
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
              if r[0] != "ok" and key[0] not in aliases and key not in twin_cells]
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
          f"{sum(1 for w in work if not w[0])} built and {sum(1 for w in work if w[0])} checked here) "
          f"in {time.monotonic() - started:.0f} s with {args.jobs} jobs")
    return 1 if any(r[0] != "ok" for r in results.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
