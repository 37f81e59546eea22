"""Judgels (TLX): the custom scorer scorer.cpp.

    judgels-LANG/   scorer.cpp, the build's checker package

Judgels' problem package (ia-toki/judgels, TLX): the problem's grading
folder as its store keeps it (judgels-server-app ProgrammingProblemStore:
grading/engine.txt, grading/config.json, grading/testdata/,
grading/helpers/), which the grader reads (judgels-grader-engines
BatchGradingEngine, BatchGradingConfig; the custom scorer compiled as C++17
by ScorerRegistry and CustomScorer):

    judgels/ID/grading/engine.txt       Batch
    judgels/ID/grading/config.json      timeLimit (ms), memoryLimit (KiB),
                                        testData: the samples as the group
                                        0, every test in the group -1;
                                        customScorer scorer.cpp
    judgels/ID/grading/testdata/        NN.in, NN.out
    judgels/ID/grading/helpers/scorer.cpp   the checker, Judgels' protocol
    judgels/ID/testdata.zip             the test data, for the site's
                                        upload (Test data, zipped)
    judgels/ID/statement.LANG.html      the statement, for its editor
"""

import json
import pathlib
import tempfile

import judge_groups
import packages
import problem_formats
import statement_documents
from judges import Line

LINES = [
    Line("Judgels", "g++ -std=c++17 -o {binary} {source} -O2 -lm", ("judgels",)),
]
# The line Judgels' grader builds scorer.cpp with.
LINE = LINES[0].built("scorer.cpp", "scorer")


def checker_package(out, single_file, std, language):
    folder = out / f"judgels-{language}"
    packages.copy_source(single_file, "judgels", language, folder / "scorer.cpp")
    packages.write(folder / "README.md", f"""# check: Judgels custom scorer ({packages.LANGUAGES[language]})

- In the problem's grading configuration choose a custom scorer and upload
  `scorer.cpp`; Judgels builds it (`{LINE}`).
- Judgels runs `scorer <input> <answer> <contestant output>`. Standard
  output: `AC` (accepted), `WA` (wrong answer, presentation error, partial
  credit worth 0), or `OK` and the percentage `N%` on the next line for
  partial credit worth P > 0 (P is 0 unless compiled with
  `-DCHECK_PARTIAL_SCORE=P`; 100 P, but 99.4999999% for P from 0.995 to
  below 1, which Judgels would round to 100 points of 100); then the line
  ({packages.MESSAGES[language]}). The exit code is 0.
- A failure writes nothing to standard output and exits with 1: an error of
  the grading for the staff, its line on standard error.
""")


def problem_package(package):
    problem = package.problem
    if not package.sources.has("judgels", package.language):
        package.missing.append(("judgels", "the whole package",
                                "check-judgels.cpp is not among the single-file sources"))
        return
    root = package.out / "judgels" / problem.id
    grading = root / "grading"
    numbered = package.numbered()
    groups = {0: [], -1: []}
    for number, test, sample in numbered:
        problem_formats.write_bytes(grading / "testdata" / f"{number:02d}.in", test.given)
        problem_formats.write_bytes(grading / "testdata" / f"{number:02d}.out", test.answer)
        group = 0 if sample else -1
        groups[group].append({"input": f"{number:02d}.in", "output": f"{number:02d}.out", "subtaskIds": [group]})
    config = {"timeLimit": round(problem.time_limit * 1000), "memoryLimit": problem.memory_limit * 1024,
              "testData": [{"id": group, "testCases": cases} for group, cases in groups.items()],
              "customScorer": "scorer.cpp"}
    if problem.groups:
        config["testData"], config["subtaskPoints"] = judge_groups.judgels_subtasks(
            problem, numbered, lambda number: f"{number:02d}")
        if judge_groups.inexact_pass_fail(problem):
            package.missing.append(("judgels", "pass-fail test groups", judge_groups.inexact_pass_fail(problem)))
    packages.write(grading / "config.json", json.dumps(config, indent=2) + "\n")
    packages.write(grading / "engine.txt", "BatchWithSubtasks\n" if problem.groups else "Batch\n")
    problem_formats.write_bytes(grading / "helpers" / "scorer.cpp", package.checker("judgels"))
    with tempfile.TemporaryDirectory(prefix="check-package-judgels-") as temp:
        flat = pathlib.Path(temp)
        for path in sorted((grading / "testdata").iterdir()):
            problem_formats.write_bytes(flat / path.name, path.read_bytes())
        problem_formats.zip_tree(flat, root / "testdata.zip")
    for language in problem.languages:
        if language in package.html:
            packages.write(root / f"statement.{language}.html", statement_documents.html_page(
                problem, language, package.html[language]))
        else:
            package.missing.append(("judgels", f"statement.{language}.html", package.statement_why))


WRITERS = {"judgels": problem_package}

# Its section of the problem packages' README.md ({id}: the problem's id,
# {std}: the C++ standard of the build lines).
READMES = {
    "judgels": """## `judgels/{id}/`: Judgels (TLX)

The problem's grading as Judgels keeps it: `grading/engine.txt` (Batch),
`grading/config.json` (the limits; the samples as the test group 0, the
tests as the group -1; the custom scorer `scorer.cpp`),
`grading/testdata/NN.in` and `NN.out`, `grading/helpers/scorer.cpp` (the
checker in Judgels' protocol, which the grader compiles as C++17). On the
site: Grading, Test data, upload `testdata.zip` zipped; Helpers, upload
`grading/helpers/scorer.cpp`; Config, the engine Batch, the limits, the
custom scorer `scorer.cpp` (the form writes `config.json`). The statement
for its editor: `statement.LANG.html`.""",
}

