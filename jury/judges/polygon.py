"""Polygon (and Codeforces; CMS's Polygon loader): the checker.

    polygon/      check.cpp (English), check-ru.cpp, and checker tests made
                  from the bundled examples, the build's checker package
    polygon/ID/   check-package's problem package: problem.xml and its files
"""

import pathlib
import shutil
import sys

import judges.cms
import judge_groups
import packages
import problem_formats
import statement_documents
import statement_pandoc

# Polygon's name of the verdict that each bundled example's report begins
# with: the Polygon checker gives partial credit as a wrong answer.
POLYGON_VERDICTS = {
    "ok": "OK",
    "WA": "WRONG_ANSWER",
    "PC": "WRONG_ANSWER",
    "PE": "PRESENTATION_ERROR",
}


def checker_package(out, single_file, examples):
    folder = out / "polygon"
    tests = folder / "files" / "tests" / "checker-tests"
    tests.mkdir(parents=True)
    shutil.copyfile(packages.source(single_file, "polygon", "en"), folder / "check.cpp")
    shutil.copyfile(packages.source(single_file, "polygon", "ru"), folder / "check-ru.cpp")
    rows = []
    for number, example in enumerate(sorted(p for p in examples.iterdir() if p.is_dir()), 1):
        name = f"{number:02d}"
        shutil.copyfile(example / "input.txt", tests / name)
        shutil.copyfile(example / "output.txt", tests / f"{name}.o")
        shutil.copyfile(example / "answer.txt", tests / f"{name}.a")
        report = (example / "expected.txt").read_text(encoding="utf-8").split()
        if not report or report[0] not in POLYGON_VERDICTS:
            sys.exit(f"{example}/expected.txt: no verdict that Polygon knows")
        rows.append(f"| {name} | {POLYGON_VERDICTS[report[0]]} | examples/{example.name} |")
    packages.write(folder / "README.md", """# check: Polygon checker (English; Russian in check-ru.cpp)

- Upload `check.cpp` as the problem's checker (Polygon recommends English
  messages; `check-ru.cpp` is the same checker in Russian). It needs no library.
- Exit 0 OK, 1 wrong answer and partial credit, 2 presentation error, 3 failure;
  the line on standard output.
- Checker tests: `files/tests/checker-tests/NN` (input), `NN.o` (output),
  `NN.a` (answer), with these expected verdicts:

| test | verdict | made from |
|---|---|---|
""" + "\n".join(rows) + "\n")


def checker_packages(build):
    """The one package, both languages' checkers in it, with checker tests
    made from the bundled examples (build.examples)."""
    checker_package(build.out, build.single_file, build.examples)


POLYGON_CXX = {"gnu++14": "cpp.g++14", "gnu++17": "cpp.g++17"}


POLYGON_LANGUAGES = {"en": "english", "ru": "russian", "uk": "ukrainian", "de": "german",
                     "fr": "french", "es": "spanish", "it": "italian", "pl": "polish"}


POLYGON_TAGS = {"accepted": "accepted", "wrong_answer": "wrong-answer",
                "time_limit_exceeded": "time-limit-exceeded", "run_time_error": "rejected"}


POLYGON_SOURCE_TYPES = {".cpp": None, ".cc": None, ".c": "c.gcc", ".py": "python.3",
                        ".java": "java11", ".pas": "pas.fpc"}


def xml_attribute(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


# Polygon compiles one source file as the checker, and CMS's Polygon loader
# copies that file alone and compiles it with -DCMS: the file holds both
# protocols' single sources and takes one by CMS.
POLYGON_CHECKER = b"""// The checker of this problem: Polygon's protocol, or CMS's where CMS's
// Polygon loader compiles it (g++ -DCMS).  Both single sources are here,
// so that the file compiles alone.
#if defined(CMS)
%s
#else
%s
#endif
"""


def polygon_checker(package):
    """files/check.cpp: CMS's single source under CMS, Polygon's otherwise."""
    return POLYGON_CHECKER % (package.checker("cms").rstrip(b"\n"), package.checker("polygon").rstrip(b"\n"))


def polygon_sections(latex):
    """Polygon's statement sections of the LaTeX body: the legend (the text
    before the first section), the input and the output (the first two
    sections' texts), and the notes (the rest, with their headings)."""
    legend, parts = statement_pandoc.sections(latex)
    if len(parts) < 2:
        return {"legend": latex}
    result = {"legend": legend + "\n" if legend else "",
              "input": parts[0][1] + "\n" if parts[0][1] else "",
              "output": parts[1][1] + "\n" if parts[1][1] else ""}
    notes = "\n\n".join(f"\\section*{{{title}}}\n\n{text}" for title, text in parts[2:])
    if notes:
        result["notes"] = notes + "\n"
    return result


def problem_package(package):
    """Polygon's problem.xml package: Polygon and Codeforces import it, and so
    does CMS's Polygon loader (which takes the PDF in statements/ and compiles
    files/check.cpp)."""
    problem = package.problem
    root = package.out / "polygon" / problem.id
    numbered = package.numbered()
    cxx = POLYGON_CXX[problem_formats.CXX_STANDARD]
    for number, test, sample in numbered:
        problem_formats.write_bytes(root / "tests" / f"{number:02d}", test.given)
        problem_formats.write_bytes(root / "tests" / f"{number:02d}.a", test.answer)
    files = root / "files"
    problem_formats.write_bytes(files / "check.cpp", polygon_checker(package))
    # Polygon's validator: the input on standard input, exit 0 when valid
    # (ejudge's protocol of a test checker).
    problem_formats.write_bytes(files / "validator.cpp", package.sources.validator("ejudge", package.language))

    names, statements = [], []
    for language in problem.languages:
        polygon_language = POLYGON_LANGUAGES.get(language)
        if polygon_language is None:
            package.missing.append(("polygon", f"the statement in {language}",
                                    "Polygon has no such language"))
            continue
        names.append(f'    <name language="{polygon_language}" value="{xml_attribute(problem.names[language])}"/>')
        sections = root / "statement-sections" / polygon_language
        packages.write(sections / "name.tex", statement_documents.latex_text(problem.names[language]) + "\n")
        if language not in package.latex:
            package.missing.append(("polygon", f"statement-sections/{polygon_language}/ and "
                                    f"statements/{polygon_language}/problem.tex", package.statement_why))
            continue
        for section, text in polygon_sections(package.latex[language]).items():
            packages.write(sections / f"{section}.tex", text)
        for number, test, sample in numbered:
            if sample:
                problem_formats.write_bytes(sections / f"example.{number:02d}", test.given)
                problem_formats.write_bytes(sections / f"example.{number:02d}.a", test.answer)
        statements.append(f'    <statement charset="UTF-8" language="{polygon_language}" '
                          f'path="statements/{polygon_language}/problem.tex" type="application/x-tex"/>')
        packages.write(root / "statements" / polygon_language / "problem.tex",
                       statement_documents.latex_document(problem, language, package.latex[language]))
    # CMS's Polygon loader takes statements/.pdf/LANGUAGE/problem.pdf of
    # each language it knows (CMS's names); problem.xml lists those of
    # Polygon's languages.
    for language in problem.languages:
        cms_language = judges.cms.CMS_LANGUAGES.get(language)
        if cms_language is None:
            continue
        path = f"statements/.pdf/{cms_language}/problem.pdf"
        if language in package.pdfs:
            problem_formats.write_bytes(root / path, package.pdfs[language])
            if language in POLYGON_LANGUAGES:
                statements.append(f'    <statement language="{POLYGON_LANGUAGES[language]}" path="{path}" '
                                  'type="application/pdf"/>')
        else:
            package.missing.append(("polygon", path, package.pdf_why[language]))

    solutions = []
    first = True
    for verdict, sources in problem.solutions.items():
        for name, data in sources:
            problem_formats.write_bytes(root / "solutions" / name, data)
            tag = POLYGON_TAGS[verdict]
            if verdict == "accepted" and first:
                tag, first = "main", False
            kind = POLYGON_SOURCE_TYPES.get(pathlib.Path(name).suffix) or cxx
            solutions.append(f'      <solution tag="{tag}">\n'
                             f'        <source path="solutions/{name}" type="{kind}"/>\n'
                             '      </solution>')
    tests = "\n".join('        <test method="manual"' + (' sample="true"' if sample else "") + "/>"
                      for number, test, sample in numbered)
    groups = ""
    if problem.groups:
        tests, groups = judge_groups.polygon_testset(problem, numbered)
        groups = "\n" + groups
        if problem.partial not in ("", "0") and problem.partial.strip("0."):
            package.missing.append(("polygon", "partial credit in min test groups",
                                    "Polygon's checker gives partial credit as a wrong answer: a min group "
                                    "gives 0 for a test with partial credit"))
    xml = f"""<?xml version="1.0" encoding="utf-8" standalone="no"?>
<problem revision="1" short-name="{problem.id}">
  <names>
{chr(10).join(names)}
  </names>
  <statements>
{chr(10).join(statements)}
  </statements>
  <judging input-file="" output-file="">
    <testset name="tests">
      <time-limit>{round(problem.time_limit * 1000)}</time-limit>
      <memory-limit>{problem.memory_limit * 1024 * 1024}</memory-limit>
      <test-count>{len(numbered)}</test-count>
      <input-path-pattern>tests/%02d</input-path-pattern>
      <answer-path-pattern>tests/%02d.a</answer-path-pattern>
      <tests>
{tests}
      </tests>{groups}
    </testset>
  </judging>
  <assets>
    <checker name="check.cpp" type="testlib">
      <source path="files/check.cpp" type="{cxx}"/>
    </checker>
    <validators>
      <validator>
        <source path="files/validator.cpp" type="{cxx}"/>
      </validator>
    </validators>
    <solutions>
{chr(10).join(solutions)}
    </solutions>
  </assets>
</problem>
"""
    packages.write(root / "problem.xml", xml)


WRITERS = {"polygon": problem_package}

# Its section of the problem packages' README.md ({id}: the problem's id,
# {std}: the C++ standard of the build lines).
READMES = {
    "polygon": """## `polygon/{id}/`: Polygon, Codeforces, CMS's Polygon loader

`problem.xml` with the tests `tests/NN` and `NN.a`, the checker
`files/check.cpp` (one file that compiles alone: Polygon's protocol, CMS's
where CMS compiles it with `-DCMS`), the validator `files/validator.cpp`,
the statements' sections (`statement-sections/LANGUAGE/`) and the
solutions. `cmsImportTask polygon/{id}` imports it into CMS too: its Polygon
loader reads `problem.xml`, copies `files/check.cpp` alone and compiles it
with `-DCMS`, and takes the PDFs `statements/.pdf/LANGUAGE/problem.pdf`.""",
}

