"""DOMjudge: the compare executable (the Kattis protocol).

    domjudge-LANG/   check-LANG.zip, a compare executable, the build's
                     checker package
    domjudge/ID.zip  check-package's problem package: the legacy Kattis
                     format as DOMjudge imports it
"""

import pathlib
import tempfile
import zipfile

import judges.kattis
import packages
import problem_formats
import statement_documents
from judges import Line

LINES = [
    Line("DOMjudge", "g++ -Wall -O2 -std=gnu++20", ("kattis",)),
    Line("DOMjudge before 8.3", "g++ -Wall -O2 -std=gnu++17", ("kattis",)),
]


# DOMjudge appends judgeerror.txt to judgemessage.txt on a compare error,
# and check writes a failure's line to both (Kattis shows the one, DOMjudge
# the other): DOMjudge's run keeps it in judgeerror.txt alone.
DOMJUDGE_RUN = """#!/bin/sh
# DOMjudge starts this in the test's own directory: the checker is beside it.
# On a failure (any exit but 42 and 43) DOMjudge shows judgemessage.txt and
# judgeerror.txt joined, and check has written its line to both: the line
# stays in judgeerror.txt alone.
"$(dirname "$0")/check" "$@"
code=$?
if [ "$code" != 42 ] && [ "$code" != 43 ] && [ -n "$3" ] &&
   cmp -s "$3/judgemessage.txt" "$3/judgeerror.txt"; then
  rm -f "$3/judgemessage.txt"
fi
exit "$code"
"""


def checker_package(out, single_file, std, language):
    folder = out / f"domjudge-{language}"
    folder.mkdir(parents=True)
    name = f"check-{language}.zip"
    with zipfile.ZipFile(folder / name, "w") as archive:
        packages.zip_entry(archive, "build", packages.build_script(std, "check", "the compare program"), 0o755)
        packages.zip_entry(archive, "run", DOMJUDGE_RUN, 0o755)
        packages.zip_entry(archive, "check.cpp", packages.source(single_file, "kattis", language).read_bytes(), 0o644)
    packages.write(folder / "README.md", f"""# check: DOMjudge compare executable ({packages.LANGUAGES[language]})

- Upload `{name}` as an executable of type `compare` and choose it as the
  problem's compare script. It holds `build` (compiles `check.cpp` statically,
  dynamically where the static libraries are missing, and prints which link it
  made: prefer the static one, as a dynamic build from the chroot may not load
  on the host), `run` (finds `check` beside it, and on a failure leaves its
  line in `judgeerror.txt` alone: DOMjudge shows `judgemessage.txt` with
  `judgeerror.txt` appended, where it would show twice) and `check.cpp`.
- Flags key: the problem's `compare_args`: `--lang=ru|en` may go there; leave
  `--partial` out on releases before the newest judgedaemon (they read no
  score file and would take partial credit's 42 as accepted); the newest
  reads `score.txt`: add `--score-file=score.txt` with `--partial=P` there. Any other flag is a failure that names it.
- DOMjudge disables a compare executable on its first failure (any exit but
  42 and 43): give each problem its own.
- Messages: {packages.MESSAGES[language]}, in `judgemessage.txt`.
""")


def problem_package(package):
    """The legacy format zipped as DOMjudge imports it, with the statement as
    problem.html (DOMjudge takes problem.pdf, problem.html or problem.txt),
    the time limit in .timelimit and a compare program that shows a
    failure's line once."""
    problem = package.problem
    with tempfile.TemporaryDirectory(prefix="check-package-domjudge-") as temp:
        root = pathlib.Path(temp) / problem.id
        judges.kattis.legacy_tree(package, root, "domjudge")
        validator = root / "output_validators" / "check"
        problem_formats.write_bytes(validator / "check.cpp", package.checker("kattis"))
        packages.write(validator / "build", packages.build_script(problem_formats.CXX_STANDARD, "check", "the compare program"),
                       executable=True)
        packages.write(validator / "run", DOMJUDGE_RUN, executable=True)
        if package.main_language in package.html:
            packages.write(root / "problem.html", statement_documents.html_page(
                problem, package.main_language, package.html[package.main_language]))
        else:
            package.missing.append(("domjudge", "problem.html", package.statement_why))
        packages.write(root / ".timelimit", problem.time_limit_text + "\n")
        target = package.out / "domjudge" / f"{problem.id}.zip"
        target.parent.mkdir(parents=True, exist_ok=True)
        problem_formats.zip_tree(root, target)


WRITERS = {"domjudge": problem_package}

# Its section of the problem packages' README.md ({id}: the problem's id,
# {std}: the C++ standard of the build lines).
READMES = {
    "domjudge": """## `domjudge/{id}.zip`: DOMjudge

Import the zip as a problem (Problems, Import problem). It is the legacy
format with the statement as `problem.html`, the time limit in `.timelimit`,
and a compare program (`output_validators/check/`: `build`, `run`,
`check.cpp`) whose `run` leaves a failure's line in `judgeerror.txt` alone
(DOMjudge joins it to `judgemessage.txt`, where it would show twice).
DOMjudge disables a compare program on its first failure: each problem has
its own.""",
}
# Where check-package writes it, when not NAME/{id}/.
TARGETS = {"domjudge": "domjudge/{id}.zip"}

