"""QDUOJ: the special judge spj.cpp, pasted into the problem's form.

    qduoj-LANG/     spj.cpp, the build's checker package

QDUOJ's problem package (QingdaoU/OnlineJudge): the zip that the admin's
problem import takes (problem/views/admin.py, ImportProblemAPI): for each
problem N from 1, N/problem.json, which ImportProblemSerializer
(problem/serializers.py) validates, and N/testcase/, which
TestCaseZipProcessor.process_zip reads:

    1/problem.json      display_id, title; the statement's parts as HTML
                        (description: the text before the first section,
                        input_description and output_description: the first
                        two sections, hint: the rest); time_limit (ms),
                        memory_limit (MB), the samples, rule_type ACM, the
                        special judge {code, language C++}, the accepted C++
                        solutions as answers
    1/testcase/1.in     the inputs alone, samples first: a special judge's
    ...                 test set has no answers (process_zip with spj reads
                        1.in, 2.in, ... while they last); the checker solves
                        each line itself
"""

import json
import pathlib
import tempfile

import packages
import problem_formats
import statement_pandoc
from judges import Line

LINES = [
    Line("QDUOJ", "g++ -DONLINE_JUDGE -O2 -w -fmax-errors=3 -std=c++20", ("qduoj",)),
    Line("QDUOJ before 2024", "g++ -DONLINE_JUDGE -O2 -w -fmax-errors=3 -std=c++14", ("qduoj",)),
]
# The line QDUOJ builds spj.cpp with.
LINE = LINES[0].built("spj.cpp", "spj")


def checker_package(out, single_file, std, language):
    folder = out / f"qduoj-{language}"
    packages.copy_source(single_file, "qduoj", language, folder / "spj.cpp")
    packages.write(folder / "README.md", f"""# check: QDUOJ special judge ({packages.LANGUAGES[language]})

- In the problem's form turn on Special Judge, choose the language C++, and
  paste the whole of `spj.cpp` as its code; QDUOJ compiles it
  (`{LINE}`; before 2024 `-std=c++14`, which builds it too).
- The test set of a special-judge problem holds the inputs alone: QDUOJ
  passes no answer. The checker solves each input's line itself (the same
  dynamic programme and values as `check --solve`), so no answer file can
  be wrong, and judges the output with that maximum.
- QDUOJ runs `spj <input> <user output>` with the input on standard input:
  exit 0 accepted, 1 wrong answer (a presentation error and partial credit
  too: a special judge has no other verdict there). A failure (a faulty
  input line) exits with 3, a system error. The line
  ({packages.MESSAGES[language]}) goes to standard error, which QDUOJ discards.
""")


def html_parts(problem, language):
    """The statement of LANGUAGE as QDUOJ's four HTML parts, each made by
    pandoc; None without pandoc."""
    converter = statement_pandoc.Converter()
    if converter.why_not:
        return None
    text, headings = problem.statements[language]
    lines = text.split("\n")
    starts = [line - 1 for level, title, line in headings if level == 2]
    bounds = [0] + starts + [len(lines)]
    pieces = ["\n".join(lines[a:b]) for a, b in zip(bounds, bounds[1:])]
    legend, sections = pieces[0], pieces[1:]

    def body(piece):
        # The section's own heading goes: QDUOJ heads each part itself.
        return "\n".join(piece.split("\n")[1:])
    try:
        if len(sections) < 2:
            return {"description": converter.html(text), "input_description": "", "output_description": "",
                    "hint": ""}
        return {"description": converter.html(legend) if legend.strip() else "",
                "input_description": converter.html(body(sections[0])),
                "output_description": converter.html(body(sections[1])),
                "hint": converter.html("\n".join(sections[2:])) if sections[2:] else ""}
    except statement_pandoc.PandocUnavailable:
        return None


def problem_package(package):
    problem = package.problem
    if not package.sources.has("qduoj", package.language):
        package.missing.append(("qduoj", "the whole package", "check-qduoj.cpp is not among the single-file sources"))
        return
    language = package.main_language
    parts = html_parts(problem, language)
    if parts is None:
        package.missing.append(("qduoj", "the statement", package.statement_why or "pandoc cannot convert it"))
        parts = {"description": "", "input_description": "", "output_description": "", "hint": ""}
    numbered = package.numbered()
    answers = [{"code": data.decode("utf-8", "replace"), "language": "C++"}
               for name, data in problem.solutions.get("accepted", []) if name.endswith((".cpp", ".cc"))]
    info = {
        "display_id": problem.id,
        "title": problem.names[language],
        "description": {"format": "html", "value": parts["description"]},
        "input_description": {"format": "html", "value": parts["input_description"]},
        "output_description": {"format": "html", "value": parts["output_description"]},
        "hint": {"format": "html", "value": parts["hint"]},
        "test_case_score": [],
        "time_limit": max(1, round(problem.time_limit * 1000)),
        "memory_limit": problem.memory_limit,
        "samples": [{"input": test.given.decode("utf-8", "replace"), "output": test.answer.decode("utf-8", "replace")}
                    for number, test, sample in numbered if sample],
        "template": {},
        "spj": {"code": package.checker("qduoj").decode("utf-8"), "language": "C++"},
        "rule_type": "ACM",
        "source": problem.source or "",
        "answers": answers,
        "tags": [],
    }
    with tempfile.TemporaryDirectory(prefix="check-package-qduoj-") as temp:
        root = pathlib.Path(temp)
        packages.write(root / "1" / "problem.json", json.dumps(info, ensure_ascii=False, indent=1) + "\n")
        for number, test, sample in numbered:
            problem_formats.write_bytes(root / "1" / "testcase" / f"{number}.in", test.given)
        target = package.out / "qduoj" / f"{problem.id}.zip"
        target.parent.mkdir(parents=True, exist_ok=True)
        problem_formats.zip_tree(root, target)


WRITERS = {"qduoj": problem_package}

# Its section of the problem packages' README.md ({id}: the problem's id,
# {std}: the C++ standard of the build lines).
READMES = {
    "qduoj": """## `qduoj/{id}.zip`: QDUOJ

Import the zip (Admin, Problem, Import problem: QDUOJ's own format):
`1/problem.json` with the statement's parts in HTML, the limits, the
samples, the special judge (`check-qduoj.cpp`, language C++, which QDUOJ
compiles) and the accepted C++ solutions; `1/testcase/1.in`, ...: the
inputs alone, as a special judge's test set is (the checker solves each
line itself). Compile the special judge on the problem's page after the
import.""",
}
# Where check-package writes it, when not NAME/{id}/.
TARGETS = {"qduoj": "qduoj/{id}.zip"}

