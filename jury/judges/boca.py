"""BOCA: the compare scripts that carry the checker.

    boca-LANG/      compare/<language>: scripts that carry the checker, the
                    build's checker package

BOCA's problem package (the ICPC Latin America's judge, cassiopc/boca):
the zip that the problem page takes, as the autojudge reads it
(src/private/autojudging.php: the zip unpacked, description/problem.info
read by parse_ini_file, every script of limits/ run for the language's four
lines, compile/LANG, then for each file of input/ run/LANG and
compare/LANG against output/ of the same name):

    description/problem.info   basename=ID, fullname=NAME, descfile=ID.pdf
    description/ID.pdf         the statement (ID.html without a PDF)
    limits/LANG                prints the time limit (whole seconds), the
                               runs (1), the memory (MiB), the output (KiB)
    compile/LANG               SOURCE EXE TIMELIMIT MEMORY: builds EXE, exit
                               0, or 1 for a compile error
    run/LANG                   EXE INPUT TIMELIMIT RUNS MEMORY OUTPUT: the
                               program's output on standard output; exit 0,
                               2 a runtime error, 3 over the time limit
                               (safeexec's codes, which frun.php's exitmsg
                               reads)
    compare/LANG               the checker, carried by the script
                               (boca_script)
    input/ID_NN, output/ID_NN  the tests, samples first

for LANG c, cc, cpp, java, py3.  The run scripts limit CPU time, memory and
output with ulimit (BOCA's own templates use its safeexec sandbox: use
those scripts where the judge has it).
"""

import hashlib
import math
import pathlib
import tempfile

import packages
import problem_formats

# The names BOCA gives its languages' compare scripts; each carries the
# checker, whatever the team's language.
COMPARE_LANGUAGES = ["c", "cc", "cpp", "java", "kt", "py2", "py3"]

# The mark after which a BOCA compare script holds the checker's source.
MARK = "__CHECK_SOURCE__"


def boca_script(checker_source, std):
    """A BOCA compare script: it carries the checker's source after the
    mark, compiles it once into a private cache folder (named by the
    source's hash and the user), or into a fresh private folder when that
    name is another's, and runs it with BOCA's arguments."""
    digest = hashlib.sha256(checker_source).hexdigest()[:16]
    script = f"""#!/bin/sh
# BOCA compare script: `compare/<language> <team output> <solution output>
# <input>`.  It carries the checker (check, BOCA's protocol) after the mark
# below, compiles it and runs it: exit 4 accepted, 5 presentation error,
# 6 wrong answer, anything else "Contact staff"; the last line of output is
# the verdict's line.
#
# The checker is compiled once into $TMPDIR/check-boca-DIGEST-UID.  Anyone
# can foresee that name and take it first, with a symbolic link or a folder
# that holds a program of theirs, so the folder is used only when `ls -ld`,
# which does not follow a link, shows a folder of this user's that no one
# else may enter (mode 700), as mkdir makes it where the name is free.
# Nobody else can then add, change or swap a file in it, nor rename it out
# of a sticky $TMPDIR such as /tmp.  Otherwise this run compiles into a
# fresh private folder (mktemp -d) and removes it after.
set -f
uid=$(id -u) || exit 1
cache="${{TMPDIR:-/tmp}}/check-boca-{digest}-$uid"

# Whether $1 is such a folder: `ls -ldn` writes the mode, the count of
# links and the owner's id first (split into words, which set -f keeps
# from being globbed).
private() {{
  set -- $(LC_ALL=C ls -ldn -- "$1" 2>/dev/null)
  case $1 in
    drwx--[-S]--- | drwx--[-S]---.) [ "$3" = "$uid" ] ;;
    *) return 1 ;;
  esac
}}

# Compiles the checker into $1/check unless it is there: into a name of
# this run's, then renamed, so that a run beside it never starts half a
# program.
compile() {{
  [ -f "$1/check" ] && [ -x "$1/check" ] && return 0
  sed '1,/^{MARK}$/d' "$0" > "$1/check.$$.cpp" &&
    c++ -std={std} -O2 "$1/check.$$.cpp" -o "$1/check.$$" &&
    mv -f "$1/check.$$" "$1/check"
  set -- $? "$1"
  rm -f "$2/check.$$.cpp" "$2/check.$$"
  [ "$1" = 0 ] || {{ echo "check: cannot compile the checker"; return 1; }}
}}

mkdir -m 700 "$cache" 2>/dev/null
if private "$cache"; then
  compile "$cache" || exit 1
  exec "$cache/check" "$@"
fi
fresh=$(mktemp -d "${{TMPDIR:-/tmp}}/check-boca.XXXXXXXX") || {{
  echo "check: cannot make a private folder"
  exit 1
}}
trap 'rm -rf "$fresh"; exit 1' HUP INT TERM
compile "$fresh" && "$fresh/check" "$@"
code=$?
rm -rf "$fresh"
exit "$code"
{MARK}
"""
    return script.encode("utf-8") + checker_source


def checker_package(out, single_file, std, language):
    folder = out / f"boca-{language}"
    script = boca_script(packages.source(single_file, "boca", language).read_bytes(), std)
    for name in COMPARE_LANGUAGES:
        path = folder / "compare" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(script)
        path.chmod(0o755)
    packages.write(folder / "README.md", f"""# check: BOCA compare scripts ({packages.LANGUAGES[language]})

- Put `compare/` into the problem's zip, replacing its compare scripts: one
  script per language of the contest ({", ".join(f"`{n}`" for n in COMPARE_LANGUAGES)}
  here, all the same; keep the names your contest's languages use). BOCA
  unpacks only the compare script, so each carries the checker: on its
  first run it compiles it (`c++ -std={std} -O2`) into a cache folder,
  `$TMPDIR/check-boca-HASH-UID` (`/tmp` without `$TMPDIR`; the checker's
  hash and the judging user's id), and reuses it after.
- Any local user can foresee that name and take it first, as a symbolic
  link or as a folder holding a program of theirs, which the judging user
  (root, in BOCA's set-up) would run. So the script uses the folder only
  when it is a real folder, not a link, of the judging user's and open to
  no one else (mode 700), as its `mkdir` makes it. Otherwise each run
  compiles into a fresh private folder (`mktemp -d`) and removes it after:
  a compile per test (seconds), never another's program; remove what took
  the name to get the cache back. `$TMPDIR` must be sticky, as `/tmp` is,
  or private, so that no one renames the folder away. The checker is
  compiled under a name of the run's own and then renamed, so runs side by
  side never start half a program.
- BOCA runs `compare/<language> <team output> <solution output> <input>`:
  exit 4 accepted, 5 presentation error, 6 wrong answer (partial credit
  too: BOCA has no scores). A failure (a faulty answer file, or a
  contestant's expression worth more than the jury's maximum) exits with 3,
  and a checker that cannot be compiled with 1: BOCA shows "Contact staff".
- BOCA shows the last line of the output, 200 characters: the line
  ({packages.MESSAGES[language]}) is one line, cut to 200 bytes at a character's
  boundary.
""")


PROBLEM_LANGUAGES = ("c", "cc", "cpp", "java", "py3")

COMPILE = {
    "c": 'gcc -O2 -static -o "$2" "$1" -lm',
    "cc": 'g++ -O2 -static -std=gnu++17 -o "$2" "$1" -lm',
    "cpp": 'g++ -O2 -static -std=gnu++17 -o "$2" "$1" -lm',
    "java": ('dir=$(mktemp -d) && cp "$1" "$dir/" && javac -d "$dir" "$dir/$(basename "$1")" '
             '&& (cd "$dir" && jar cfe "$OLDPWD/run.jar" "$(basename "$1" .java)" *.class) '
             '&& printf \'#!/bin/sh\\nexec java -Xss64m -jar run.jar\\n\' > "$2" && chmod +x "$2"; '
             'code=$?; rm -rf "$dir"; [ "$code" = 0 ]'),
    "py3": ('python3 -c \'import sys, py_compile; py_compile.compile(sys.argv[1], doraise=True)\' "$1" '
            '&& { printf \'#!/usr/bin/env python3\\n\'; cat "$1"; } > "$2" && chmod +x "$2"'),
}

COMPILE_SCRIPT = """#!/bin/sh
# BOCA's compile script: $1 the source, $2 the program to make, $3 the time
# limit, $4 the memory limit (MiB).  Exit 0 built, 1 a compile error.
[ $# -ge 2 ] || exit 5
{line} || exit 1
exit 0
"""

RUN_SCRIPT = """#!/bin/sh
# BOCA's run script: $1 the program, $2 the input, $3 the time limit
# (seconds), $4 the runs, $5 the memory limit (MiB), $6 the output limit
# (KiB).  The program's output goes to standard output; exit 0, 2 a runtime
# error, 3 over the time limit, as safeexec exits.
[ $# -ge 6 ] || exit 5
[ -x "./$1" ] || exit 4
(
  ulimit -t $(( $3 + 1 )) 2>/dev/null
  {memory}
  ulimit -f $(( $6 * 2 )) 2>/dev/null
  exec timeout -s KILL $(( $3 * 3 + 1 )) "./$1" < "$2"
)
code=$?
[ $code = 0 ] && exit 0
# SIGXCPU (24) from ulimit -t, or SIGKILL (9) from timeout: too slow.
[ $code = 152 ] || [ $code = 137 ] && exit 3
exit 2
"""


def problem_package(package):
    problem = package.problem
    if not package.sources.has("boca", package.language):
        package.missing.append(("boca", "the whole package", "check-boca.cpp is not among the single-file sources"))
        return
    seconds = max(1, math.ceil(problem.time_limit))
    if seconds != problem.time_limit:
        package.missing.append(("boca", f"the time limit of {problem.time_limit_text} s",
                                f"BOCA's limits are whole seconds: {seconds}"))
    compare = boca_script(package.checker("boca"), problem_formats.CXX_STANDARD)
    with tempfile.TemporaryDirectory(prefix="check-package-boca-") as temp:
        root = pathlib.Path(temp)
        info = f"basename={problem.id}\nfullname={problem.names[package.main_language]}\n"
        language = package.main_language
        if language in package.pdfs:
            problem_formats.write_bytes(root / "description" / f"{problem.id}.pdf", package.pdfs[language])
            info += f"descfile={problem.id}.pdf\n"
        elif language in package.html:
            from statement_documents import html_page
            packages.write(root / "description" / f"{problem.id}.html",
                           html_page(problem, language, package.html[language]))
            info += f"descfile={problem.id}.html\n"
            package.missing.append(("boca", f"description/{problem.id}.pdf",
                                    package.pdf_why.get(language, "") + "; the statement is HTML"))
        else:
            package.missing.append(("boca", "the statement", package.statement_why))
        packages.write(root / "description" / "problem.info", info)
        output_kib = max(1024, max(len(test.answer) for _, test, _ in package.numbered()) * 4 // 1024 + 64)
        limits = (f"#!/bin/sh\n# The time limit (s), the runs, the memory (MiB), the output (KiB).\n"
                  f"echo {seconds}\necho 1\necho {problem.memory_limit}\necho {output_kib}\nexit 0\n")
        # Java's and Python's virtual memory is far above their use: no
        # address-space limit for them (the judge's JVM sets its heap).
        for name in PROBLEM_LANGUAGES:
            packages.write(root / "limits" / name, limits, executable=True)
            packages.write(root / "compile" / name, COMPILE_SCRIPT.format(line=COMPILE[name]), executable=True)
            memory = "" if name in ("java", "py3") else "ulimit -v $(( $5 * 1024 )) 2>/dev/null"
            packages.write(root / "run" / name, RUN_SCRIPT.format(memory=memory), executable=True)
            problem_formats.write_bytes(root / "compare" / name, compare, executable=True)
        for number, test, sample in package.numbered():
            problem_formats.write_bytes(root / "input" / f"{problem.id}_{number:02d}", test.given)
            problem_formats.write_bytes(root / "output" / f"{problem.id}_{number:02d}", test.answer)
        target = package.out / "boca" / f"{problem.id}.zip"
        target.parent.mkdir(parents=True, exist_ok=True)
        problem_formats.zip_tree(root, target)


WRITERS = {"boca": problem_package}

# Its section of the problem packages' README.md ({id}: the problem's id,
# {std}: the C++ standard of the build lines).
READMES = {
    "boca": """## `boca/{id}.zip`: BOCA

Add the zip as the problem's package (Problems, the problem package).
`description/problem.info` (`basename`, `fullname`, `descfile`), the
statement (`description/{id}.pdf`), `limits/LANG` for `c`, `cc`, `cpp`,
`java` and `py3` (whole seconds, one run, the memory), the tests
`input/{id}_NN` and `output/{id}_NN`, `compile/LANG` and `run/LANG`
scripts that limit CPU time, memory and output with `ulimit` (where the
judge has BOCA's `safeexec`, its own template's `run` scripts sandbox
better: they take the same arguments), and `compare/LANG`, which carries
the checker and compiles it on its first run (`c++ -std={std} -O2`).""",
}
# Where check-package writes it, when not NAME/{id}/.
TARGETS = {"boca": "boca/{id}.zip"}

