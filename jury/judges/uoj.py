"""UOJ: the checker chk.cpp, built by the judge beside problem.conf.

    uoj-LANG/       chk.cpp and problem.conf, the build's checker package

UOJ's problem package (UniversalOJ): the zip that a problem's data
upload takes (`uoj/ID.zip`, unpacked as it is into the problem's upload
folder by web/app/controllers/problem_data_manage.php), as
the site's data sync reads it (web/app/libs/uoj-data-lib.php,
SyncProblemDataHandler::handle) and the judger then (judger/uoj_judger:
judger_init in include/uoj_judger.h, builtin/judger/judger.cpp):

    problem.conf          `key value` lines (getUOJConf: each key once)
    input1.txt ...        the tests, samples first (input_pre input,
    output1.txt ...         input_suf txt, output_pre output, output_suf txt)
    ex_input1.txt ...     the samples again as the extra tests, which the
    ex_output1.txt ...      site shows and judges first (n_sample_tests)
    chk.cpp               the checker in UOJ's protocol, which the sync
                          compiles: g++ -o chk chk.cpp -lm -O2 -DONLINE_JUDGE
    statement.LANG.md     the statement for the problem's page (UOJ's editor
                          takes Markdown)

Each test's points are point_score_N (the judger's default is 100 / n,
rounded down: 51 tests would be worth 51 in all), spread so that they add
up to 100.
"""

import pathlib
import tempfile

import judge_groups
import packages
import problem_formats
from judges import Line

LINES = [
    # UOJ names no standard: g++ 9 of its image defaults to gnu++14.
    Line("UOJ (g++ 9: gnu++14)", "g++ -o {binary} {source} -lm -O2 -DONLINE_JUDGE", ("uoj",), default="gnu++14"),
]
# The line UOJ's data sync builds chk.cpp with.
LINE = LINES[0].built("chk.cpp", "chk")

UOJ_CONF = """use_builtin_judger on
"""


def checker_package(out, single_file, std, language):
    folder = out / f"uoj-{language}"
    packages.copy_source(single_file, "uoj", language, folder / "chk.cpp")
    packages.write(folder / "problem.conf", UOJ_CONF)
    packages.write(folder / "README.md", f"""# check: UOJ checker ({packages.LANGUAGES[language]})

- Put `chk.cpp` into the problem's data beside `problem.conf`, and in
  `problem.conf` keep `use_builtin_judger on` (the line in `problem.conf`
  here) and no `use_builtin_checker` line: UOJ then builds `chk.cpp`
  (`{LINE}`, the compiler's default standard).
- UOJ runs `chk <input> <output> <answer>` and reads the first word of
  standard error: `ok` (accepted: `ok ok`), `points P` for partial credit
  worth P > 0 (P is 0 unless compiled with `-DCHECK_PARTIAL_SCORE=P`; UOJ
  gives floor(100 P + 0.5), so P from 0.995 to below 1 is written
  0.994999999, 99 points), any other word (`WA`, `PE`, `PC`) 0; the whole
  line ({packages.MESSAGES[language]}) is shown.
- A failure leaves standard error empty: UOJ shows "Judgement Failed", and
  the line goes to standard output, which UOJ discards (it is for a run by
  hand).
""")


def points(count):
    """COUNT integers from 100 // COUNT, the first ones one more, adding up
    to 100 (0 beyond the hundredth test)."""
    base, extra = divmod(100, count)
    return [base + (1 if number < extra else 0) for number in range(count)]


def problem_package(package):
    problem = package.problem
    if not package.sources.has("uoj", package.language):
        package.missing.append(("uoj", "the whole package",
                                "check-uoj.cpp is not among the single-file sources"))
        return
    numbered = package.numbered()
    samples = [test for number, test, sample in numbered if sample]
    with tempfile.TemporaryDirectory(prefix="check-package-uoj-") as temp:
        root = pathlib.Path(temp) / problem.id
        for number, test, sample in numbered:
            problem_formats.write_bytes(root / f"input{number}.txt", test.given)
            problem_formats.write_bytes(root / f"output{number}.txt", test.answer)
        for number, test in enumerate(samples, 1):
            problem_formats.write_bytes(root / f"ex_input{number}.txt", test.given)
            problem_formats.write_bytes(root / f"ex_output{number}.txt", test.answer)
        problem_formats.write_bytes(root / "chk.cpp", package.checker("uoj"))
        lines = ["use_builtin_judger on",
                 f"n_tests {len(numbered)}",
                 f"n_ex_tests {len(samples)}",
                 f"n_sample_tests {len(samples)}",
                 "input_pre input", "input_suf txt", "output_pre output", "output_suf txt",
                 f"time_limit {max(1, round(problem.time_limit))}",
                 f"memory_limit {problem.memory_limit}",
                 "output_limit 64"]
        if problem.groups:
            lines += judge_groups.uoj_subtasks(problem, numbered)
        else:
            lines += [f"point_score_{number} {score}" for number, score in enumerate(points(len(numbered)), 1)]
        packages.write(root / "problem.conf", "\n".join(lines) + "\n")
        for language in problem.languages:
            packages.write(root / f"statement.{language}.md", problem.statements[language][0])
        target = package.out / "uoj" / f"{problem.id}.zip"
        target.parent.mkdir(parents=True, exist_ok=True)
        problem_formats.zip_tree(root, target)
    if round(problem.time_limit) != problem.time_limit:
        package.missing.append(("uoj", f"the time limit of {problem.time_limit_text} s",
                                f"UOJ's time_limit is whole seconds: {max(1, round(problem.time_limit))}"))


WRITERS = {"uoj": problem_package}

# Its section of the problem packages' README.md ({id}: the problem's id,
# {std}: the C++ standard of the build lines).
READMES = {
    "uoj": """## `uoj/{id}.zip`: UOJ

Upload the zip on the problem's data page and press sync: `problem.conf`
(the builtin judger, `n_tests`, the samples as the extra tests
`ex_input*.txt`, whole seconds of `time_limit`, each test's `point_score`
adding up to 100), the tests `input*.txt` and `output*.txt`, and the checker
`chk.cpp`, which the sync compiles (`g++ -o chk chk.cpp -lm -O2
-DONLINE_JUDGE`). The statement for the problem's page is
`statement.LANG.md`.""",
}
# Where check-package writes it, when not NAME/{id}/.
TARGETS = {"uoj": "uoj/{id}.zip"}

