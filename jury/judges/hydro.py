"""Hydro: the checker of type lemon.

    hydro-LANG/     testdata/config.yaml (checker_type: lemon) and
                    testdata/checker.cc, the build's checker package
    hydro/ID.zip    check-package's problem package: problem.yaml, the
                    statements with the samples, testdata/ with config.yaml,
                    the tests and the checker
"""

import pathlib
import tempfile

import judge_groups
import packages
import problem_formats
from judges import Line

LINES = [
    Line("Hydro (checker.cc)", "g++ -Wall -std=c++14 -o {binary} {source} -lm -I/include", ("lemon",)),
    Line("Hydro (cc.cc17o2)", "g++ -Wall -std=c++17 -O2 -o {binary} {source} -lm -I/include", ("lemon",)),
]
# The line Hydro builds checker.cc with, as cc.cc17o2.
LINE = LINES[1].built("checker.cc", "checker")

# Hydro's language of the checker, by the C++ standard the packages name.
LANGUAGE = {"gnu++14": "cc.cc14o2", "gnu++17": "cc.cc17o2"}

# The checker's lines of the problem's testdata/config.yaml.
CHECKER = f"""checker_type: lemon
checker:
  file: checker.cc
  lang: {LANGUAGE[problem_formats.CXX_STANDARD]}
"""

# hydrojudge's limits by default: the tests' time limits in all (s), and the
# memory limit (MiB).
TOTAL_TIME, MEMORY = 60, 1024


def checker_package(out, single_file, std, language):
    folder = out / f"hydro-{language}"
    packages.copy_source(single_file, "lemon", language, folder / "testdata" / "checker.cc")
    packages.write(folder / "testdata" / "config.yaml", CHECKER)
    packages.write(folder / "README.md", f"""# check: Hydro checker of type lemon ({packages.LANGUAGES[language]})

- Upload `testdata/checker.cc` with the problem's test data and merge the
  lines of `testdata/config.yaml` into the problem's `config.yaml`:
  `checker_type: lemon` and `checker: {{file: checker.cc, lang: cc.cc17o2}}`.
  Hydro builds it as `{LINE}`; without the `lang` key its default line
  (`-std=c++14`, no `-O2`) builds it too.
- Do not use `checker_type: kattis` with a Kattis-protocol build whose
  partial credit is worth P > 0: Hydro takes its exit 42 as accepted with
  full marks and never reads `score_multiplier.txt`. The lemon protocol
  gives partial credit its score.
- Hydro runs `checker.cc <input> <output> <answer> <full score> <score file>
  <message file>`: the score file gets the full score for accepted,
  floor(P x the full score) for partial credit (P is 0, a wrong answer,
  unless compiled with `-DCHECK_PARTIAL_SCORE=P`), 0 otherwise; Hydro
  accepts only the full score. The message file gets the line
  ({packages.MESSAGES[language]}).
- A failure exits with 1 and writes no score: Hydro shows a system error
  ("Checker returned with status 1").
""")


def problem_package(package):
    """Hydro: the zip its problem import takes: ID/problem.yaml, a statement
    per language (Markdown, which Hydro renders, with the samples as its
    inputN/outputN blocks) and testdata/ with config.yaml, the tests and the
    checker of type lemon."""
    problem = package.problem
    if not package.sources.has("lemon", package.language):
        package.missing.append(("hydro", "the whole package",
                                "check-lemon.cpp is not among the single-file sources: "
                                "this checker has no lemon protocol"))
        return
    numbered = package.numbered()
    # hydrojudge refuses a problem whose tests' time limits sum over its
    # total_time_limit, or whose memory limit is over memoryMax (60 s and
    # 1024 MiB by default; isValidConfig of hydrojudge/src/cases.ts).
    total = len(numbered) * problem.time_limit
    if total > TOTAL_TIME or problem.memory_limit > MEMORY:
        package.missing.append(("hydro", "the whole package",
                                f"Hydro's judge refuses {len(numbered)} tests of {problem.time_limit_text} s "
                                f"and {problem.memory_limit} MiB (at most {TOTAL_TIME} s in all and "
                                f"{MEMORY} MiB by default)"))
        return
    with tempfile.TemporaryDirectory(prefix="check-package-hydro-") as temp:
        root = pathlib.Path(temp) / problem.id
        packages.write(root / "problem.yaml",
                       f"title: {problem_formats.yaml_string(problem.names[package.main_language])}\ntag: []\n")
        for language in problem.languages:
            text = problem.statements[language][0].rstrip("\n") + "\n"
            for number, test, sample in numbered:
                if sample:
                    text += (f"\n```input{number}\n{test.given.decode('utf-8', 'replace').rstrip(chr(10))}\n```\n"
                             f"\n```output{number}\n{test.answer.decode('utf-8', 'replace').rstrip(chr(10))}\n```\n")
            packages.write(root / f"problem_{language}.md", text)
        data = root / "testdata"
        cases = []
        for number, test, sample in numbered:
            problem_formats.write_bytes(data / f"{number:02d}.in", test.given)
            problem_formats.write_bytes(data / f"{number:02d}.ans", test.answer)
            cases.append(f"      - input: {number:02d}.in\n        output: {number:02d}.ans")
        problem_formats.write_bytes(data / "checker.cc", package.checker("lemon"))
        packages.write(data / "config.yaml", "\n".join([
            "type: default",
            f"time: {round(problem.time_limit * 1000)}ms",
            f"memory: {problem.memory_limit}m",
        ] + CHECKER.rstrip("\n").split("\n") + [
            "subtasks:",
        ] + (judge_groups.hydro_subtasks(problem, numbered, lambda number: f"{number:02d}") if problem.groups else [
            "  - score: 100",
            "    type: sum",
            "    cases:",
        ] + cases)) + "\n")
        if judge_groups.inexact_pass_fail(problem):
            package.missing.append(("hydro", "pass-fail test groups", judge_groups.inexact_pass_fail(problem)))
        target = package.out / "hydro" / f"{problem.id}.zip"
        target.parent.mkdir(parents=True, exist_ok=True)
        problem_formats.zip_tree(root, target, prefix=f"{problem.id}/")


WRITERS = {"hydro": problem_package}

# Its section of the problem packages' README.md ({id}: the problem's id,
# {std}: the C++ standard of the build lines).
READMES = {
    "hydro": """## `hydro/{id}.zip`: Hydro

Import the zip (problem import, Hydro's format): `problem.yaml`, the
statements `problem_LANG.md` with the samples, `testdata/config.yaml` with
`checker_type: lemon` and the checker `checker.cc`, which Hydro compiles as
its language `cc` (it takes the checker's language from the file's name).""",
}
# Where check-package writes it, when not NAME/{id}/.
TARGETS = {"hydro": "hydro/{id}.zip"}

