#!/usr/bin/env python3
"""check-jury: the jury's work on this task, one command with subcommands
(new, import, package, run, stress).  HELP is its text (`check-jury --help`, and
the manual page docs/check-jury.1 that tools/man_page.py writes from it).
package is check-package (problem_package.py); run is jury_run.py, its
report run_report.py; stress is jury_stress.py; new is jury_new.py; import
is jury_import.py.
"""

import argparse
import json
import os
import pathlib
import shutil
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import jury_folder  # noqa: E402
import problem_package  # noqa: E402
from screen_text import shown  # noqa: E402

HELP = """check-jury: the jury's folder made, packaged, its solutions run and stressed

Usage:
  check-jury new [OPTIONS] <folder>
  check-jury import [OPTIONS] <legacy Kattis folder | Polygon package> <folder>
  check-jury package [OPTIONS] <jury folder>
  check-jury run [OPTIONS] <jury folder>
  check-jury stress [OPTIONS] <jury folder> <solution>
  check-jury --help | --version

The jury's folder is laid out as the ICPC problem package format 2025-09
lays out a problem (check-package(1)). Only new, import and stress --add
write into a folder, and they name every file they write.

new makes a fresh jury's folder: problem.yaml with a fresh uuid, a
statement to fill in (statement/problem.en.md), a sample solved by check
--solve (data/sample/01.in and 01.ans), one test of each generator family
(data/secret/) and submissions/accepted/, empty.

import brings in a problem that the jury already has: a legacy Kattis
folder (problem.yaml, problem_statement/problem.LANG.tex, data/sample/,
data/secret/, submissions/) or a Polygon package (a folder with
problem.xml, or its zip: the testset's tests and answers, the samples, the
limits, statement-sections/ of each language, the solutions by their tags).
It writes the jury's folder <folder>, which must not exist, with this
task's checker in place of the problem's own and the statements converted
to Markdown by pandoc, reads it back as package does (every input
validated, every answer verified) and lists what it could not carry over
(another checker and its options, validators, a generated test that the
package does not hold, groups and points, file input and output, solutions
of other tags), on standard output and in the folder's README.md. Symbolic
links that lead out, files beyond a megabyte, names and metadata with
control characters, a zip's entries that would land outside it or are
links are refused.

package writes every judge's problem package: it is check-package, with
the same options.

run builds every solution of submissions/ (C, C++, Python 3, Java where a
JDK is installed) with the lines of the ICPC format's tools, runs each on
every test under the folder's limits on the machine's processors, judges
each output with check, and says whether each gets its folder's verdict,
the time limit that the format's rule gives (at least 2.0 x the slowest
accepted test, every too-slow solution 1.5 x over it on some test) beside
the folder's, the solutions within those margins, the tests that break no
wrong solution and the wrong solutions one test alone breaks; it writes an
HTML report with the table of tests by solutions and a plot of the times.

stress runs a solution (a file of submissions/, or its path) on lines of
the generator's families, seeds counted from --seed, each judged against
check --solve's answer, until it fails (a wrong answer, a crash, over the
time limit) or --count lines or --seconds pass. A failing line is shrunk
while the solution fails the same way and the line stays valid: a number
and its operator dropped, a number's digit dropped, a number made a small
integer, an operator made a simpler one (* to - to +), a space dropped;
until no single step shrinks it. It shows the line, the solution's output
and the true answer.

Options:
  --name <text>
      new: the problem's name in English, by default the folder's
  --repeat <n>
      run: runs of each solution on each test, whose median CPU time counts
      (3 by default)
  --jobs <n>
      run: solutions run at once, by default the processors but one
  --report <file>
      run: the HTML report, by default ID-run.html beside the jury's folder
  --table
      run: the table of tests by solutions on standard output too
  --seed <n>
      stress: the first seed (1 by default); the lines are check --generate
      FAMILY SEED, the families in turn
  --count <n>
      stress: the most lines run (1000 by default)
  --seconds <s>
      stress: the longest time spent looking (60 by default)
  --family <name>
      stress: only this family of check --generate (every one by default)
  --add
      stress: writes the shrunk line and its answer into the folder as
      data/secret/stress-SOLUTION-FAMILY-SEED.in and .ans
  --json
      run, stress: the results as JSON on standard output, for a script
  --quiet
      no progress line, even on a terminal
  --check <program>
      the check program: by default the one installed beside check-jury,
      else the one on the PATH
  --lang=ru|en
      the language of check's messages that check-jury quotes: Russian (by
      default) or English; check-jury's own messages are English
  --help | -h
      this text
  --version
      the version and the licence

Files:
  ~/.cache/check-jury/ ($XDG_CACHE_HOME/check-jury/)
      the solutions' C and C++ binaries, by the hash of the compiler and the
      source: the 40 newest and no more; a private folder, refused when it
      is a symbolic link or another user's
  ~/.cache/check-package/
      package's CMS managers (check-package(1))

On a terminal, standard error shows what is being done on one line that is
cleared at the end; piped, in a file or with --quiet, there are only the
plain lines of the result.

Exit status:
0 done: every solution gets its folder's verdict (run), a failing line found
and shrunk (stress), the folder written (new, import); 1 a solution that
does not get its verdict (run, naming the test), no failure found (stress),
a fault of the jury's folder or of the problem imported; 2 a wrong command line, or no check program.

See also:
check(1), check-package(1); the jury's guide docs/jury.md in the source tree.
"""

SUBCOMMANDS = ("new", "import", "package", "run", "stress")
PROGRESS = problem_package.PROGRESS


def fail(message, code=1):
    PROGRESS.clear()
    print(f"check-jury: {shown(message)}", file=sys.stderr)
    sys.exit(code)


def find_check(given, default):
    try:
        return problem_package.find_check(given, default)
    except SystemExit:
        fail("no check program beside this command or on the PATH (--check <program>)", 2)


def parser_for(command):
    parser = argparse.ArgumentParser(prog=f"check-jury {command}", add_help=False,
                                     usage=f"check-jury {command} [OPTIONS] ...")
    if command == "import":
        parser.add_argument("source", type=pathlib.Path)
    parser.add_argument("folder", type=pathlib.Path)
    if command == "stress":
        parser.add_argument("solution")
        parser.add_argument("--seed", type=int, default=1)
        parser.add_argument("--count", type=int, default=1000)
        parser.add_argument("--seconds", type=float, default=60.0)
        parser.add_argument("--family")
        parser.add_argument("--add", action="store_true")
    if command == "run":
        parser.add_argument("--repeat", type=int, default=3)
        parser.add_argument("--jobs", type=int)
        parser.add_argument("--report", type=pathlib.Path)
        parser.add_argument("--table", action="store_true")
    if command == "new":
        parser.add_argument("--name")
    if command in ("run", "stress"):
        parser.add_argument("--json", action="store_true")
    parser.add_argument("--quiet", action="store_true")
    parser.add_argument("--check")
    parser.add_argument("--lang", choices=("ru", "en"), default="ru")
    return parser


def read_folder(folder, check, lang):
    try:
        return jury_folder.read(folder, check, lang, PROGRESS)
    except jury_folder.JuryError as error:
        fail(str(error))


def command_run(args, check):
    import jury_run
    import run_report
    problem = read_folder(args.folder, check, args.lang)
    if args.repeat < 1 or (args.jobs is not None and args.jobs < 1):
        fail("--repeat and --jobs: 1 or more", 2)
    report = args.report or args.folder.resolve().parent / f"{problem.id}-run.html"
    root = args.folder.resolve()
    if root == report.resolve().parent or root in report.resolve().parents:
        fail(f"{report}: inside the jury's folder, which run never changes (--report <file>)")
    results = jury_run.run(problem, check, dict(repeat=args.repeat, jobs=args.jobs), PROGRESS)
    try:
        report.write_text(run_report.page(results), encoding="utf-8")
    except OSError as error:
        fail(f"{report}: cannot be written ({error.strerror})")
    PROGRESS.clear()
    if args.json:
        data = jury_run.as_json(results)
        data["report"] = str(report)
        print(json.dumps(data, indent=1, ensure_ascii=False))
    else:
        for line in jury_run.plain_lines(results):
            print(shown(line))
        if args.table:
            for line in jury_run.table_lines(results):
                print(shown(line))
        print(f"wrote {shown(args.report if args.report else os.path.relpath(report))}")
    return 0 if all(s.holds for s in results.solutions) else 1


def command_stress(args, check):
    import jury_stress
    problem = read_folder(args.folder, check, args.lang)
    return jury_stress.command(problem, check, args, PROGRESS)


def command_new(args, check):
    import jury_new
    return jury_new.command(args, check)


def count(number, word):
    return f"{number} {word}" + ("" if number == 1 else "s")


def command_import(args, check):
    import jury_import
    try:
        result = jury_import.imported(args.source, args.folder, check, args.lang, PROGRESS)
    except jury_folder.JuryError as error:
        fail(str(error))
    PROGRESS.clear()
    print(f"{shown(args.source)}: a {result.kind}, written as the jury's folder {shown(args.folder)}: "
          f"{count(len(result.samples), 'sample')}, {count(len(result.tests), 'test')}, "
          f"{count(sum(len(files) for files in result.solutions.values()), 'solution')}")
    for line in result.left:
        print(f"not carried over: {shown(line)}")
    print(f"wrote {shown(args.folder)}/ ({len(result.written)} files; README.md lists the above)")
    return 0


def main(check=None, sources=None, argv=None):
    """The command; CHECK and SOURCES are the installed command's own
    defaults (the check program, the single-file sources)."""
    argv = list(sys.argv[1:] if argv is None else argv)
    # Options before the subcommand are its own, as after it.
    leading = []
    while argv and argv[0].startswith("-") and argv[0] not in ("--help", "-h", "--version"):
        leading.append(argv.pop(0))
        if leading[-1] == "--check" and argv:
            leading.append(argv.pop(0))
    if not argv:
        print("check-jury: a subcommand is missing: " + ", ".join(SUBCOMMANDS) + " (check-jury --help)",
              file=sys.stderr)
        sys.exit(2)
    if argv[0] in ("--help", "-h"):
        sys.stdout.write(HELP)
        return
    if argv[0] == "--version":
        given = [leading[i + 1] for i, a in enumerate(leading[:-1]) if a == "--check"] + \
            [a.split("=", 1)[1] for a in leading if a.startswith("--check=")]
        found = find_check(given[0], check) if given else \
            (check if check and check.is_file() else shutil.which("check"))
        sys.stdout.write(problem_package.version(found).replace("check-package", "check-jury", 1))
        return
    command, rest = argv[0], leading + argv[1:]
    if command not in SUBCOMMANDS:
        print(f"check-jury: {shown(command)}: not a subcommand; they are " + ", ".join(SUBCOMMANDS)
              + " (check-jury --help)", file=sys.stderr)
        sys.exit(2)
    if command == "package":
        sys.argv = ["check-package"] + rest
        problem_package.main(check=check, sources=sources)
        return
    if "--help" in rest or "-h" in rest:
        sys.stdout.write(HELP)
        return
    args = parser_for(command).parse_args(rest)
    if args.quiet:
        PROGRESS.on = False
    check = find_check(args.check, check)
    handler = {"run": command_run, "stress": command_stress, "new": command_new,
               "import": command_import}[command]
    sys.exit(handler(args, check))


if __name__ == "__main__":
    main()
