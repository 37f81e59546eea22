"""DMOJ: the bridged checker of type coci.

    dmoj-LANG/      check.cpp and init.yml (the problem's checker block), the
                    build's checker package
    dmoj/ID/        check-package's problem package: init.yml with the tests
                    and the checker block, the tests and check.cpp
"""

import judge_groups
import packages
import problem_formats
from judges import Line

LINES = [
    Line("DMOJ CPP17", "g++ -Wall {source} -DONLINE_JUDGE -O2 -lm -march=native -std=c++17 -s -o {binary}",
         ("dmoj",)),
    Line("DMOJ CPP20", "g++ -Wall {source} -DONLINE_JUDGE -O2 -lm -march=native -std=c++20 -s -o {binary}",
         ("dmoj",)),
]
# The line DMOJ builds check.cpp with, as CPP17.
LINE = LINES[0].built("check.cpp", "check")

# DMOJ's language of the checker, by the C++ standard the packages name.
LANGUAGE = {"gnu++14": "CPP14", "gnu++17": "CPP17"}

# The checker block of the problem's init.yml.
CHECKER = f"""checker:
  name: bridged
  args:
    files: check.cpp
    lang: {LANGUAGE[problem_formats.CXX_STANDARD]}
    type: coci
"""


def checker_package(out, single_file, std, language):
    folder = out / f"dmoj-{language}"
    packages.copy_source(single_file, "dmoj", language, folder / "check.cpp")
    packages.write(folder / "init.yml", CHECKER)
    packages.write(folder / "README.md", f"""# check: DMOJ bridged checker ({packages.LANGUAGES[language]})

- Put `check.cpp` into the problem's data folder, beside its `init.yml`, and
  add the `checker:` block of `init.yml` here to the problem's `init.yml`
  (one `checker:` key per problem: it replaces a standard checker). DMOJ
  compiles `check.cpp` itself as `CPP17`:
  `{LINE}` (`lang: CPP20` gives `-std=c++20`; both build it).
- Type `coci`: DMOJ runs `check <input> <output> <answer>`; exit 0 accepted,
  1 wrong answer, 2 presentation error; partial credit is a wrong answer
  (exit 1) unless its share P is chosen at compile time
  (`-DCHECK_PARTIAL_SCORE=P`), when it exits with 7 and writes
  `partial X/Y` (X/Y = P exactly; P from 0.95 to below 1, which DMOJ's
  rounding to tenths would show as a 1-point case's full point, is
  949999999/1000000000) on standard error, the share of the test's points
  DMOJ gives.
- Messages: {packages.MESSAGES[language]}, one line on standard output, which DMOJ
  shows as the feedback. A failure (a faulty answer file, or a
  contestant's expression worth more than the jury's maximum) exits with 3:
  DMOJ shows an internal error with that line, for the staff.
""")


def problem_package(package):
    """DMOJ: the problem's folder with init.yml, its tests and the bridged
    checker of type coci."""
    problem = package.problem
    if not package.sources.has("dmoj", package.language):
        package.missing.append(("dmoj", "the whole package",
                                "check-dmoj.cpp is not among the single-file sources: "
                                "this checker has no dmoj protocol"))
        return
    root = package.out / "dmoj" / problem.id
    lines = [f"# {problem.names[package.main_language]}: set the time and memory limits "
             f"({problem.time_limit_text} s, {problem.memory_limit} MiB) on the site's problem page.",
            ] + CHECKER.rstrip("\n").split("\n") + ["test_cases:"]
    for number, test, sample in package.numbered():
        problem_formats.write_bytes(root / f"{number:02d}.in", test.given)
        problem_formats.write_bytes(root / f"{number:02d}.ans", test.answer)
        if not problem.groups:
            lines.append(f"  - {{in: {number:02d}.in, out: {number:02d}.ans, points: 1}}")
    if problem.groups:
        lines += judge_groups.dmoj_cases(problem, package.numbered(), lambda number: f"{number:02d}")
        if judge_groups.inexact_pass_fail(problem):
            package.missing.append(("dmoj", "pass-fail test groups", judge_groups.inexact_pass_fail(problem)))
    packages.write(root / "init.yml", "\n".join(lines) + "\n")
    problem_formats.write_bytes(root / "check.cpp", package.checker("dmoj"))


WRITERS = {"dmoj": problem_package}

# Its section of the problem packages' README.md ({id}: the problem's id,
# {std}: the C++ standard of the build lines).
READMES = {
    "dmoj": """## `dmoj/{id}/`: DMOJ

Copy the folder into the judge's problem directory: `init.yml` names the
tests and the bridged checker (`check.cpp`, type `coci`). Set the time and
memory limits on the site's problem page: the judge takes them from the
site with each submission (`time-limit` and `memory-limit` of its packet),
and no key of `init.yml` sets them.""",
}

