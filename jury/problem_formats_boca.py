"""BOCA's problem package (the ICPC Latin America's judge, cassiopc/boca):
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
                               (judge_packages.boca_script)
    input/ID_NN, output/ID_NN  the tests, samples first

for LANG c, cc, cpp, java, py3.  The run scripts limit CPU time, memory and
output with ulimit (BOCA's own templates use its safeexec sandbox: use
those scripts where the judge has it).
"""

import math
import pathlib
import tempfile

import judge_packages
import packages
import problem_formats

LANGUAGES = ("c", "cc", "cpp", "java", "py3")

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


def boca(package):
    problem = package.problem
    if not package.sources.has("boca", package.language):
        package.missing.append(("boca", "the whole package", "check-boca.cpp is not among the single-file sources"))
        return
    seconds = max(1, math.ceil(problem.time_limit))
    if seconds != problem.time_limit:
        package.missing.append(("boca", f"the time limit of {problem.time_limit_text} s",
                                f"BOCA's limits are whole seconds: {seconds}"))
    compare = judge_packages.boca_script(package.checker("boca"), problem_formats.CXX_STANDARD)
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
        for name in LANGUAGES:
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


WRITERS = {"boca": boca}
