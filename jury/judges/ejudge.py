"""ejudge: the checker and the test checker.

    ejudge-LANG/   check.cpp, validate.cpp (the test checker) and the
                   serve.cfg lines, the build's checker package
    ejudge/        check-package's problem package: tests/ID/, checkers/ID/
                   and the serve.cfg section
"""

import html
import re
import shutil
from xml.etree import ElementTree

import packages
import problem_formats
import statement_documents
from judges import Line

LINES = [
    Line("ejudge", "g++ -DEJUDGE -Wall -g -O2", ("ejudge",)),
]


def checker_package(out, single_file, std, language):
    folder = out / f"ejudge-{language}"
    folder.mkdir(parents=True)
    shutil.copyfile(packages.source(single_file, "ejudge", language), folder / "check.cpp")
    (folder / "validate.cpp").write_bytes(packages.validator_source(single_file, "ejudge", language))
    packages.write(folder / "serve.cfg", """test_dir = "PROBLEM"
use_corr = 1
corr_dir = "PROBLEM"
corr_sfx = ".a"
check_cmd = "PROBLEM/check"
test_checker_cmd = "PROBLEM/validate"
""")
    packages.write(folder / "serve-scoring.cfg", "scoring_checker = 1\n")
    packages.write(folder / "README.md", f"""# check: ejudge checker and test checker ({packages.LANGUAGES[language]})

- Put `check.cpp` and `validate.cpp` into the problem's folder under the
  contest's checker directory (`checkers/PROBLEM/`) and compile them there:
  `g++ -DEJUDGE -O2 -static -std={std} check.cpp -o check`, and the same for
  `validate.cpp -o validate` (ejudge's own line is `{LINES[0].line}`).
- Add the lines of `serve.cfg` to the problem's section, with PROBLEM the
  problem's folder: ejudge reads `test_dir` and `corr_dir` relative to the
  contest's test and answer directories (both `tests/` by default: a
  `corr_dir = "tests"` would name `tests/tests`), and `check_cmd` and
  `test_checker_cmd` relative to its checker directory. `check_cmd` names
  the checker (no standard checker), `use_corr = 1` with the answers'
  `corr_dir` and `corr_sfx` (here `.a`: set your own) gives it the answer:
  without `use_corr = 1` ejudge passes two arguments and every test is a
  check failure. `test_checker_cmd` is the input validator: the test on
  standard input, exit 0 when it is valid, 1 with the fault on standard
  error otherwise.
- Partial credit: add `scoring_checker = 1` (the line in `serve-scoring.cfg`).
  `check` then prints the test's score on standard output: the full score
  (`EJUDGE_MAX_SCORE`) when accepted, 0 for a wrong answer, floor(P x the full
  score) for partial credit, where P is 0 unless `check` is compiled with
  `-DCHECK_PARTIAL_SCORE=P` (by hand, as above).
- Exit 0 accepted, 5 wrong answer and partial credit, 4 presentation error,
  6 failure ("check failed"). Messages: {packages.MESSAGES[language]}, on standard error.
""")


def ejudge_string(text):
    """TEXT as a double-quoted value of serve.cfg: ejudge's reader
    (lib/parsecfg.c) takes a backslash before any character as that
    character."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def html_sections(body):
    """ejudge's statement sections of pandoc's HTML BODY, as Polygon's of the
    LaTeX: the description (the text before the first <h2>), the input and
    output formats (the first two sections) and the notes (the rest, with
    their headings)."""
    parts = re.split(r"^<h2[^>]*>(.*)</h2>\n", body, flags=re.M)
    if len(parts) < 5:
        return {"description": body.strip()}
    notes = "\n".join(f"<h2>{parts[i]}</h2>\n{parts[i + 1].strip()}" for i in range(5, len(parts), 2))
    result = {"description": parts[0].strip(), "input_format": parts[2].strip(),
              "output_format": parts[4].strip()}
    if notes:
        result["notes"] = notes
    return {key: text for key, text in result.items() if text}


def ejudge_statement(package):
    """The problem's statement as ejudge's problem XML (lib/problem_xml.c):
    <problem> with a <statement language="LANG"> per language (ejudge takes
    "ru" for ru_RU), its title and sections as verbatim XHTML, and the
    samples as <examples>: its text and None, or None and why not (no
    pandoc; pandoc's HTML that is not well-formed XML, which ejudge's expat
    would refuse)."""
    problem = package.problem
    statements = []
    for language in problem.languages:
        if language not in package.html:
            return None, package.statement_why
        parts = [f"    <title>{html.escape(problem.names[language], quote=False)}</title>"]
        for tag, text in html_sections(package.html[language]).items():
            parts.append(f"    <{tag}>\n{text}\n    </{tag}>")
        statements.append(f'  <statement language="{language}">\n' + "\n".join(parts) + "\n  </statement>")
    examples = [f"    <example>\n      <input>{html.escape(statement_documents.sample_text(test.given), quote=False)}</input>\n"
                f"      <output>{html.escape(statement_documents.sample_text(test.answer), quote=False)}</output>\n"
                "    </example>" for test in problem.samples]
    text = (f'<?xml version="1.0" encoding="utf-8" ?>\n<problem id="{problem.id}" type="standard">\n'
            + "\n".join(statements) + "\n"
            + ("  <examples>\n" + "\n".join(examples) + "\n  </examples>\n" if examples else "")
            + "</problem>\n")
    try:
        ElementTree.fromstring(text.encode())
    except ElementTree.ParseError as error:
        return None, f"the statement is not well-formed XML for ejudge ({error})"
    return text, None


def problem_package(package):
    """ejudge: the problem's tests under the contest's tests/, its checker and
    test checker under checkers/, its statement under statements/, and the
    serve.cfg section that points at them (ejudge reads test_dir and
    corr_dir relative to the contest's own test and answer directories,
    check_cmd and test_checker_cmd relative to its checker directory,
    xml_file relative to its statement directory: ../tests, ../checkers and
    ../statements of conf/ by default, lib/prepare.c)."""
    problem = package.problem
    root = package.out / "ejudge"
    for number, test, sample in package.numbered():
        problem_formats.write_bytes(root / "tests" / problem.id / f"{number:03d}.dat", test.given)
        problem_formats.write_bytes(root / "tests" / problem.id / f"{number:03d}.ans", test.answer)
    checkers = root / "checkers" / problem.id
    problem_formats.write_bytes(checkers / "check.cpp", package.checker("ejudge"))
    problem_formats.write_bytes(checkers / "validate.cpp", package.sources.validator("ejudge", package.language))
    statement, why = ejudge_statement(package)
    if statement is not None:
        packages.write(root / "statements" / f"{problem.id}.xml", statement)
    else:
        package.missing.append(("ejudge", f"statements/{problem.id}.xml", why))
    name = problem.names[package.main_language]
    packages.write(root / "serve.cfg", f"""[problem]
short_name = "{problem.id}"
long_name = {ejudge_string(name)}
internal_name = "{problem.id}"
use_stdin = 1
use_stdout = 1
test_dir = "{problem.id}"
test_sfx = ".dat"
use_corr = 1
corr_dir = "{problem.id}"
corr_sfx = ".ans"
time_limit_millis = {round(problem.time_limit * 1000)}
max_vm_size = {problem.memory_limit}M
check_cmd = "{problem.id}/check"
test_checker_cmd = "{problem.id}/validate"
""" + (f'xml_file = "{problem.id}.xml"\n' if statement is not None else ""))


WRITERS = {"ejudge": problem_package}

# Its section of the problem packages' README.md ({id}: the problem's id,
# {std}: the C++ standard of the build lines).
READMES = {
    "ejudge": """## `ejudge/`: ejudge

Copy `tests/{id}/` into the contest's test directory, `checkers/{id}/`
into its checker directory and `statements/{id}.xml` into its statement
directory (`../tests`, `../checkers` and `../statements` of `conf/` by
default), compile in the checker's folder `g++ -DEJUDGE -O2 -static
-std={std} check.cpp -o check` and `... validate.cpp -o validate`, and add
`serve.cfg`'s `[problem]` section as it stands: `test_dir` and `corr_dir` are read
relative to the contest's test and answer directories, `check_cmd` and
`test_checker_cmd` (the input validator) relative to its checker directory,
`xml_file` (the statement in ejudge's problem XML, a `<statement>` per
language and the samples) relative to its statement directory.""",
}
# Where check-package writes it, when not NAME/{id}/.
TARGETS = {"ejudge": "ejudge/"}

