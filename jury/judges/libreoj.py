"""LibreOJ: the custom checker of the lemon interface.

    libreoj-LANG/   checker.cpp, the build's checker package

LibreOJ's problem package (lyrio-dev, LibreOJ 2): the test data and the
judge information of a traditional problem, as its judge reads them
(lyrio-dev/judge src/task/submission/traditional/judgeInfo.ts,
JudgeInfoTraditional and validateJudgeInfo, with validateJudgeInfoSubtasks
of src/task/submission/common.ts; the checker of interface lemon,
src/checkers/custom/lemon.ts; the compile line of src/languages/cpp.ts):

    libreoj/ID/judge-info.yml     timeLimit (ms), memoryLimit (MiB), one
                                  subtask (Sum, 100 points) of every test,
                                  samples first, and the checker: custom,
                                  interface lemon, cpp (g++, c++17, -O2,
                                  -m64), checker.cpp
    libreoj/ID/testdata/          NN.in, NN.ans and checker.cpp: the files of
                                  the problem's test data
    libreoj/ID/statement.LANG.md  the statement, for the problem's editor
"""

import judge_groups
import packages
import problem_formats


def checker_package(out, single_file, std, language):
    folder = out / f"libreoj-{language}"
    packages.copy_source(single_file, "lemon", language, folder / "checker.cpp")
    packages.write(folder / "README.md", f"""# check: LibreOJ custom checker, lemon interface ({packages.LANGUAGES[language]})

- In the problem's judge settings choose a custom checker of the `lemon`
  interface, language C++, and upload `checker.cpp` as its file; LibreOJ
  compiles it.
- Do not use the `domjudge` interface with a Kattis-protocol build whose
  partial credit is worth P > 0: LibreOJ takes its exit 42 as 100 and never
  reads `score_multiplier.txt`.
- LibreOJ runs it with the full score 100 and reads the score file (an
  integer: 100 accepted, floor(100 P) for partial credit, 0 otherwise; P is
  0 unless compiled with `-DCHECK_PARTIAL_SCORE=P`) and the message file
  ({packages.MESSAGES[language]}).
- A failure writes no score: LibreOJ shows "Lemon checker returned empty
  score" for the staff.
""")


def problem_package(package):
    problem = package.problem
    if not package.sources.has("lemon", package.language):
        package.missing.append(("libreoj", "the whole package", "check-lemon.cpp is not among the single-file sources"))
        return
    root = package.out / "libreoj" / problem.id
    lines = [f"timeLimit: {round(problem.time_limit * 1000)}", f"memoryLimit: {problem.memory_limit}",
             "subtasks:"]
    if not problem.groups:
        lines += ["  - scoringType: Sum", "    points: 100", "    testcases:"]
    for number, test, sample in package.numbered():
        problem_formats.write_bytes(root / "testdata" / f"{number:02d}.in", test.given)
        problem_formats.write_bytes(root / "testdata" / f"{number:02d}.ans", test.answer)
        if not problem.groups:
            lines += [f"      - inputFile: {number:02d}.in", f"        outputFile: {number:02d}.ans"]
    if problem.groups:
        lines += judge_groups.libreoj_subtasks(problem, package.numbered(), lambda number: f"{number:02d}")
        if judge_groups.inexact_pass_fail(problem):
            package.missing.append(("libreoj", "pass-fail test groups", judge_groups.inexact_pass_fail(problem)))
    lines += ["checker:", "  type: custom", "  interface: lemon", "  language: cpp",
              "  compileAndRunOptions:", "    compiler: g++", "    std: c++17", '    O: "2"', '    m: "64"',
              "  filename: checker.cpp"]
    problem_formats.write_bytes(root / "testdata" / "checker.cpp", package.checker("lemon"))
    packages.write(root / "judge-info.yml", "\n".join(lines) + "\n")
    for language in problem.languages:
        packages.write(root / f"statement.{language}.md", problem.statements[language][0])


WRITERS = {"libreoj": problem_package}

# Its section of the problem packages' README.md ({id}: the problem's id,
# {std}: the C++ standard of the build lines).
READMES = {
    "libreoj": """## `libreoj/{id}/`: LibreOJ

Upload the files of `testdata/` as the problem's test data (the tests
`NN.in`, `NN.ans` and the checker `checker.cpp`), and set the judge
information to `judge-info.yml`: the limits, one subtask (Sum, 100 points)
of every test, the checker of interface `lemon` in C++ (g++, `c++17`,
`-O2`, `-m64`). The statement for the problem's editor is
`statement.LANG.md`.""",
}

