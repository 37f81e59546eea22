"""Each judge's problem package, written from a checked jury's folder
(jury_folder.Problem) and the checker's single-file sources.

Every writer takes a Package (the problem, the sources, the folder to write
and the list of what could not be made) and writes one judge's package:

    kattis          kattis/ID/: the Kattis problem package format 2025-09
    kattis_legacy   kattis-legacy/ID/: the legacy format (problemtools)
    domjudge        domjudge/ID.zip: the legacy format as DOMjudge imports it
    cms             cms/ID/: the task folder that cmsImportTask imports
    polygon         polygon/ID/: problem.xml and its files (Polygon, Codeforces,
                    CMS's Polygon loader)
    ejudge          ejudge/: tests/ID/, checkers/ID/ and the serve.cfg section
    dmoj            dmoj/ID/: init.yml, the tests and the checker
    hydro           hydro/ID.zip: the problem as Hydro imports it

Where a part needs what is not here (pdflatex for a PDF, a C++ compiler for
the CMS manager, a protocol's source), the package is written without it
and the reason goes to Package.missing.
"""

import dataclasses
import hashlib
import html
import os
import pathlib
import re
import shutil
import stat
import subprocess
import tempfile
import zipfile
from xml.etree import ElementTree

import judge_groups
import packages
import statement_documents
import statement_pandoc

# The C++ standard that the packages' build lines name for the single-file
# sources (the one constant: the build's checker packages take it from here
# too, cmake/packages.cmake), and each judge's name for a compiler of that
# standard.
CXX_STANDARD = "gnu++17"
POLYGON_CXX = {"gnu++14": "cpp.g++14", "gnu++17": "cpp.g++17"}
DMOJ_CXX = {"gnu++14": "CPP14", "gnu++17": "CPP17"}
HYDRO_CXX = {"gnu++14": "cc.cc14o2", "gnu++17": "cc.cc17o2"}
HYDRO_TOTAL_TIME, HYDRO_MEMORY = 60, 1024

POLYGON_LANGUAGES = {"en": "english", "ru": "russian", "uk": "ukrainian", "de": "german",
                     "fr": "french", "es": "spanish", "it": "italian", "pl": "polish"}
# CMS's names of the languages (the English names, as both its loaders
# name a statement's file), for the languages of a two-letter code here.
CMS_LANGUAGES = {"en": "english", "ru": "russian", "uk": "ukrainian", "be": "belarusian", "bg": "bulgarian",
                 "kk": "kazakh", "ky": "kyrgyz", "mk": "macedonian", "sr": "serbian", "tg": "tajik",
                 "mn": "mongolian", "de": "german", "fr": "french", "es": "spanish", "it": "italian",
                 "pt": "portuguese", "pl": "polish", "cs": "czech", "sk": "slovak", "sl": "slovene",
                 "hr": "croatian", "bs": "bosnian", "hu": "hungarian", "ro": "romanian", "nl": "dutch",
                 "sv": "swedish", "da": "danish", "no": "norwegian", "fi": "finnish", "is": "icelandic",
                 "et": "estonian", "lv": "latvian", "lt": "lithuanian", "el": "greek", "tr": "turkish",
                 "az": "azerbaijani", "ka": "georgian", "hy": "armenian", "he": "hebrew", "ar": "arabic",
                 "fa": "persian", "hi": "hindi", "bn": "bengali", "ta": "tamil", "ur": "urdu", "zh": "chinese",
                 "ja": "japanese", "ko": "korean", "vi": "vietnamese", "th": "thai", "id": "indonesian",
                 "ms": "malay", "uz": "uzbek", "tk": "turkmen", "ga": "irish", "ca": "catalan"}
POLYGON_TAGS = {"accepted": "accepted", "wrong_answer": "wrong-answer",
                "time_limit_exceeded": "time-limit-exceeded", "run_time_error": "rejected"}
POLYGON_SOURCE_TYPES = {".cpp": None, ".cc": None, ".c": "c.gcc", ".py": "python.3",
                        ".java": "java11", ".pas": "pas.fpc"}


class Sources:
    """The single-file sources: DIR/check-NAME.cpp (Russian) and
    DIR/english/check-NAME-en.cpp."""

    def __init__(self, directory):
        self.directory = pathlib.Path(directory)

    def path(self, name, language):
        return packages.source(self.directory, name, language)

    def has(self, name, language):
        return self.path(name, language).is_file()

    def text(self, name, language):
        return self.path(name, language).read_bytes()

    def validator(self, judge, language):
        """The input validator alone in JUDGE's protocol."""
        return packages.validator_source(self.directory, judge, language)


@dataclasses.dataclass
class Package:
    problem: object
    sources: Sources
    out: pathlib.Path
    missing: list            # (package, what, why)
    latex: dict              # language -> the statement's LaTeX body (pandoc's)
    html: dict               # language -> its HTML body; both empty without pandoc
    statement_why: str       # why there is no LaTeX nor HTML (no pandoc), or ""
    pdfs: dict               # language -> PDF bytes (only those made)
    pdf_why: dict            # language -> why its PDF could not be made
    cms_checker: object      # bytes of the CMS manager, or None
    cms_checker_why: str     # why not

    @property
    def language(self):
        """The checker's language."""
        return self.problem.checker_language

    @property
    def main_language(self):
        """The language of a judge that takes one statement: the first of
        name."""
        return self.problem.languages[0]

    def checker(self, name):
        """The checker's single-file source in judge NAME's protocol, with the
        jury's partial share (data/test_group.yaml's --partial) defined
        before it where the jury gave one: the judges compile it so."""
        text = self.sources.text(name, self.language)
        return partial_define(self.problem.partial) + text

    def numbered(self):
        """(number from 1, test, is a sample) of every test, samples first."""
        tests = [(t, True) for t in self.problem.samples] + [(t, False) for t in self.problem.tests]
        return [(number, test, sample) for number, (test, sample) in enumerate(tests, 1)]


def partial_define(partial):
    """The line that sets the checker's partial share in its source, as
    -DCHECK_PARTIAL_SCORE=P does (empty without one)."""
    return f"#define CHECK_PARTIAL_SCORE {partial}\n".encode() if partial else b""


def write_bytes(path, data, executable=False):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    if executable:
        path.chmod(0o755)


def yaml_string(text):
    """TEXT as a YAML double-quoted scalar."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def xml_attribute(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def statement_tex(package, label, root, name, head, language):
    """The LaTeX statement in LANGUAGE at ROOT/NAME, HEAD before its body;
    without pandoc's LaTeX, LABEL's package goes without it and says why."""
    if language in package.latex:
        packages.write(root / name, head + package.latex[language])
    else:
        package.missing.append((label, name, package.statement_why))


def output_validator(folder, package):
    write_bytes(folder / "check.cpp", package.checker("kattis"))
    packages.write(folder / "build", packages.build_script(CXX_STANDARD, "run", "the output validator"),
                   executable=True)


def write_tests(folder, tests, answer=".ans"):
    for test in tests:
        write_bytes(folder / f"{test.name}.in", test.given)
        write_bytes(folder / f"{test.name}{answer}", test.answer)


def write_outputs(folder, outputs):
    for case in outputs:
        write_bytes(folder / f"{case.name}.in", case.given)
        write_bytes(folder / f"{case.name}.ans", case.answer)
        write_bytes(folder / f"{case.name}.out", case.output)


def write_submissions(folder, problem):
    for verdict, files in problem.solutions.items():
        for name, data in files:
            write_bytes(folder / verdict / name, data)


def kattis_yaml(problem, modern):
    lines = []
    if modern:
        lines.append("problem_format_version: 2025-09")
    lines.append("type: scoring" if problem.groups and modern else "type: pass-fail")
    if modern:
        lines.append("name:")
        lines += [f"  {language}: {yaml_string(name)}" for language, name in problem.names.items()]
    else:
        # The legacy format's name is one string: the first language's.
        lines.append(f"name: {yaml_string(problem.names[problem.languages[0]])}")
    lines.append(f"uuid: {problem.uuid}")
    if problem.credits:
        if modern:
            lines.append("credits:")
            for role, persons in problem.credits.items():
                lines.append(f"  {role}:")
                lines += [f"    - {yaml_string(person)}" for person in persons]
        elif problem.authors:
            lines.append(f"author: {yaml_string(', '.join(problem.authors))}")
    if problem.source:
        if modern and problem.source_url:
            lines += ["source:", f"  name: {yaml_string(problem.source)}",
                      f"  url: {yaml_string(problem.source_url)}"]
        else:
            lines.append(f"source: {yaml_string(problem.source)}")
            if problem.source_url:
                lines.append(f"source_url: {yaml_string(problem.source_url)}")
    lines.append(f"license: {problem.licence}")
    if problem.rights_owner:
        lines.append(f"rights_owner: {yaml_string(problem.rights_owner)}")
    lines.append("limits:")
    if modern:
        lines.append(f"  time_limit: {problem.time_limit_text}")
    lines.append(f"  memory: {problem.memory_limit}")
    if not modern:
        lines.append("validation: custom")
    return "\n".join(lines) + "\n"


def test_group_yaml(problem):
    """data/test_group.yaml of the 2025-09 package: the jury's checker
    options, as the jury wrote them (the checker's source already holds its
    language and share)."""
    return "output_validator_args:\n" + "".join(f"  - {yaml_string(arg)}\n" for arg in problem.validator_args)


def kattis(package):
    """The Kattis problem package format 2025-09."""
    problem = package.problem
    root = package.out / "kattis" / problem.id
    packages.write(root / "problem.yaml", kattis_yaml(problem, True))
    for language in problem.languages:
        # An empty \problemname{}: BAPCtools wants the command in every
        # statement and sets the name of problem.yaml there.
        statement_tex(package, "kattis", root, f"statement/problem.{language}.tex",
                      "\\problemname{}\n\n", language)
    write_tests(root / "data" / "sample", problem.samples)
    if problem.groups:
        for group in problem.groups:
            folder = root / "data" / "secret" / group.name
            write_tests(folder, [test for test in problem.tests if test.group == group.name])
            packages.write(folder / "test_group.yaml", judge_groups.kattis_group_yaml(problem, group))
    else:
        write_tests(root / "data" / "secret", problem.tests)
    if problem.validator_args:
        packages.write(root / "data" / "test_group.yaml", test_group_yaml(problem))
    for name, given in problem.invalid_inputs:
        write_bytes(root / "data" / "invalid_input" / f"{name}.in", given)
    write_outputs(root / "data" / "valid_output", problem.valid_outputs)
    write_outputs(root / "data" / "invalid_output", problem.invalid_outputs)
    write_bytes(root / "input_validators" / "validate.cpp",
                package.sources.validator("kattis", package.language))
    output_validator(root / "output_validator", package)
    write_submissions(root / "submissions", problem)


# A run of Cyrillic words, and a Cyrillic letter with the next one.
CYRILLIC_RUN = re.compile(r"[\u0400-\u04ff]+(?:[ -][\u0400-\u04ff]+)*")
CYRILLIC_PAIR = re.compile(r"(?<=[\u0400-\u04ff])(?=[\u0400-\u04ff])")


def legacy_cyrillic(latex):
    """LaTeX for problemtools' class (problemset.cls), which loads the
    encodings OT2 and T1 and sets the text in T1, where a Cyrillic letter is
    an error ("Command \\CYRS unavailable in encoding T1"): each run of
    Cyrillic words is set in OT2, and each two letters of it are kept apart
    by {}, since OT2's fonts join letter pairs (т and с into ц, с and х into
    ш, ...).  Verbatim text is left as it is."""
    out = []
    verbatim = False
    for line in latex.split("\n"):
        if line.startswith("\\begin{verbatim}"):
            verbatim = True
        if not verbatim:
            line = CYRILLIC_RUN.sub(lambda m: "{\\fontencoding{OT2}\\selectfont "
                                    + CYRILLIC_PAIR.sub("{}", m.group(0)) + "}", line)
        if line.startswith("\\end{verbatim}"):
            verbatim = False
        out.append(line)
    return "\n".join(out)


def legacy_tree(package, root, label):
    problem = package.problem
    packages.write(root / "problem.yaml", kattis_yaml(problem, False))
    for language in problem.languages:
        name = legacy_cyrillic(statement_documents.latex_text(problem.names[language]))
        path = f"problem_statement/problem.{language}.tex"
        if language in package.latex:
            packages.write(root / path, f"\\problemname{{{name}}}\n\n" + legacy_cyrillic(package.latex[language]))
        else:
            package.missing.append((label, path, package.statement_why))
    write_tests(root / "data" / "sample", problem.samples)
    write_tests(root / "data" / "secret", problem.tests)
    write_bytes(root / "input_validators" / "validate.cpp",
                package.sources.validator("kattis", package.language))
    write_submissions(root / "submissions", problem)


def kattis_legacy(package):
    """The legacy Kattis format, as problemtools reads it."""
    root = package.out / "kattis-legacy" / package.problem.id
    legacy_tree(package, root, "kattis-legacy")
    output_validator(root / "output_validators" / "check", package)


def domjudge(package):
    """The legacy format zipped as DOMjudge imports it, with the statement as
    problem.html (DOMjudge takes problem.pdf, problem.html or problem.txt),
    the time limit in .timelimit and a compare program that shows a
    failure's line once."""
    problem = package.problem
    with tempfile.TemporaryDirectory(prefix="check-package-domjudge-") as temp:
        root = pathlib.Path(temp) / problem.id
        legacy_tree(package, root, "domjudge")
        validator = root / "output_validators" / "check"
        write_bytes(validator / "check.cpp", package.checker("kattis"))
        packages.write(validator / "build", packages.build_script(CXX_STANDARD, "check", "the compare program"),
                       executable=True)
        packages.write(validator / "run", packages.DOMJUDGE_RUN, executable=True)
        if package.main_language in package.html:
            packages.write(root / "problem.html", statement_documents.html_page(
                problem, package.main_language, package.html[package.main_language]))
        else:
            package.missing.append(("domjudge", "problem.html", package.statement_why))
        packages.write(root / ".timelimit", problem.time_limit_text + "\n")
        target = package.out / "domjudge" / f"{problem.id}.zip"
        target.parent.mkdir(parents=True, exist_ok=True)
        zip_tree(root, target)


def zip_tree(root, target, prefix=""):
    """Every file under ROOT into the zip TARGET, names in order, with fixed
    times; scripts keep their execute bits."""
    with zipfile.ZipFile(target, "w") as archive:
        for path in sorted(root.rglob("*")):
            if path.is_file():
                name = prefix + path.relative_to(root).as_posix()
                mode = 0o755 if path.stat().st_mode & 0o100 else 0o644
                packages.zip_entry(archive, name, path.read_bytes(), mode)


def cms(package):
    """The task folder of CMS's Italian format (task.yaml), as cmsImportTask
    imports it."""
    problem = package.problem
    root = package.out / "cms" / problem.id
    numbered = package.numbered()
    public = ",".join(str(number - 1) for number, test, sample in numbered if sample)
    title = problem.names[package.main_language]
    packages.write(root / "task.yaml", "\n".join([
        f"name: {problem.id}",
        f"title: {yaml_string(title)}",
        f"time_limit: {problem.time_limit_text}",
        f"memory_limit: {problem.memory_limit}",
        f"n_input: {len(numbered)}",
        'infile: ""',
        'outfile: ""',
    ] + ([f"public_testcases: {yaml_string(public)}"] if public else []) + [
        f"primary_language: {package.main_language}",
        # Tokens off, in the format the loader takes without a warning.
        "token_mode: disabled",
    ] + judge_groups.cms_scoring(problem, numbered)) + "\n")
    if judge_groups.inexact_pass_fail(problem):
        package.missing.append(("cms", "pass-fail test groups", judge_groups.inexact_pass_fail(problem)))
    for number, test, sample in numbered:
        write_bytes(root / "input" / f"input{number - 1}.txt", test.given)
        write_bytes(root / "output" / f"output{number - 1}.txt", test.answer)
    if package.cms_checker is not None:
        write_bytes(root / "check" / "checker", package.cms_checker, executable=True)
    else:
        package.missing.append(("cms", "check/checker", package.cms_checker_why))
    # The Italian loader reads statement/LANGUAGE.pdf of each language it
    # knows (CMS's names of them), statement.pdf only without them.
    (root / "statement").mkdir(parents=True, exist_ok=True)
    for language in problem.languages:
        name = CMS_LANGUAGES.get(language)
        if name is None:
            package.missing.append(("cms", f"the statement in {language}", "CMS's loader has no such language"))
        elif language in package.pdfs:
            write_bytes(root / "statement" / f"{name}.pdf", package.pdfs[language])
        else:
            package.missing.append(("cms", f"statement/{name}.pdf", package.pdf_why[language]))
    for name, data in problem.solutions.get("accepted", []):
        write_bytes(root / "sol" / name, data)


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


def polygon(package):
    """Polygon's problem.xml package: Polygon and Codeforces import it, and so
    does CMS's Polygon loader (which takes the PDF in statements/ and compiles
    files/check.cpp)."""
    problem = package.problem
    root = package.out / "polygon" / problem.id
    numbered = package.numbered()
    cxx = POLYGON_CXX[CXX_STANDARD]
    for number, test, sample in numbered:
        write_bytes(root / "tests" / f"{number:02d}", test.given)
        write_bytes(root / "tests" / f"{number:02d}.a", test.answer)
    files = root / "files"
    write_bytes(files / "check.cpp", polygon_checker(package))
    # Polygon's validator: the input on standard input, exit 0 when valid
    # (ejudge's protocol of a test checker).
    write_bytes(files / "validator.cpp", package.sources.validator("ejudge", package.language))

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
                write_bytes(sections / f"example.{number:02d}", test.given)
                write_bytes(sections / f"example.{number:02d}.a", test.answer)
        statements.append(f'    <statement charset="UTF-8" language="{polygon_language}" '
                          f'path="statements/{polygon_language}/problem.tex" type="application/x-tex"/>')
        packages.write(root / "statements" / polygon_language / "problem.tex",
                       statement_documents.latex_document(problem, language, package.latex[language]))
    # CMS's Polygon loader takes statements/.pdf/LANGUAGE/problem.pdf of
    # each language it knows (CMS's names); problem.xml lists those of
    # Polygon's languages.
    for language in problem.languages:
        cms_language = CMS_LANGUAGES.get(language)
        if cms_language is None:
            continue
        path = f"statements/.pdf/{cms_language}/problem.pdf"
        if language in package.pdfs:
            write_bytes(root / path, package.pdfs[language])
            if language in POLYGON_LANGUAGES:
                statements.append(f'    <statement language="{POLYGON_LANGUAGES[language]}" path="{path}" '
                                  'type="application/pdf"/>')
        else:
            package.missing.append(("polygon", path, package.pdf_why[language]))

    solutions = []
    first = True
    for verdict, sources in problem.solutions.items():
        for name, data in sources:
            write_bytes(root / "solutions" / name, data)
            tag = POLYGON_TAGS[verdict]
            if verdict == "accepted" and first:
                tag, first = "main", False
            kind = POLYGON_SOURCE_TYPES.get(pathlib.Path(name).suffix) or cxx
            solutions.append(f'      <solution tag="{tag}">\n'
                             f'        <source path="solutions/{name}" type="{kind}"/>\n'
                             '      </solution>')
    tests = "\n".join('        <test method="manual"' + (' sample="true"' if sample else "") + "/>"
                      for number, test, sample in numbered)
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
      </tests>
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


def ejudge(package):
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
        write_bytes(root / "tests" / problem.id / f"{number:03d}.dat", test.given)
        write_bytes(root / "tests" / problem.id / f"{number:03d}.ans", test.answer)
    checkers = root / "checkers" / problem.id
    write_bytes(checkers / "check.cpp", package.checker("ejudge"))
    write_bytes(checkers / "validate.cpp", package.sources.validator("ejudge", package.language))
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


def dmoj(package):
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
             "checker:", "  name: bridged", "  args:", "    files: check.cpp",
             f"    lang: {DMOJ_CXX[CXX_STANDARD]}", "    type: coci", "test_cases:"]
    for number, test, sample in package.numbered():
        write_bytes(root / f"{number:02d}.in", test.given)
        write_bytes(root / f"{number:02d}.ans", test.answer)
        if not problem.groups:
            lines.append(f"  - {{in: {number:02d}.in, out: {number:02d}.ans, points: 1}}")
    if problem.groups:
        lines += judge_groups.dmoj_cases(problem, package.numbered(), lambda number: f"{number:02d}")
        if judge_groups.inexact_pass_fail(problem):
            package.missing.append(("dmoj", "pass-fail test groups", judge_groups.inexact_pass_fail(problem)))
    packages.write(root / "init.yml", "\n".join(lines) + "\n")
    write_bytes(root / "check.cpp", package.checker("dmoj"))


def hydro(package):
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
    if total > HYDRO_TOTAL_TIME or problem.memory_limit > HYDRO_MEMORY:
        package.missing.append(("hydro", "the whole package",
                                f"Hydro's judge refuses {len(numbered)} tests of {problem.time_limit_text} s "
                                f"and {problem.memory_limit} MiB (at most {HYDRO_TOTAL_TIME} s in all and "
                                f"{HYDRO_MEMORY} MiB by default)"))
        return
    with tempfile.TemporaryDirectory(prefix="check-package-hydro-") as temp:
        root = pathlib.Path(temp) / problem.id
        packages.write(root / "problem.yaml",
                       f"title: {yaml_string(problem.names[package.main_language])}\ntag: []\n")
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
            write_bytes(data / f"{number:02d}.in", test.given)
            write_bytes(data / f"{number:02d}.ans", test.answer)
            cases.append(f"      - input: {number:02d}.in\n        output: {number:02d}.ans")
        write_bytes(data / "checker.cc", package.checker("lemon"))
        packages.write(data / "config.yaml", "\n".join([
            "type: default",
            f"time: {round(problem.time_limit * 1000)}ms",
            f"memory: {problem.memory_limit}m",
            "checker_type: lemon",
            "checker:",
            "  file: checker.cc",
            f"  lang: {HYDRO_CXX[CXX_STANDARD]}",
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
        zip_tree(root, target, prefix=f"{problem.id}/")


WRITERS = {"kattis": kattis, "kattis-legacy": kattis_legacy, "domjudge": domjudge, "cms": cms,
           "polygon": polygon, "ejudge": ejudge, "dmoj": dmoj, "hydro": hydro}

# The judges whose packages are written by modules of their own.
import problem_formats_boca  # noqa: E402
import problem_formats_hustoj  # noqa: E402
import problem_formats_judgels  # noqa: E402
import problem_formats_libreoj  # noqa: E402
import problem_formats_qduoj  # noqa: E402
import problem_formats_uoj  # noqa: E402
WRITERS.update(problem_formats_libreoj.WRITERS)
WRITERS.update(problem_formats_uoj.WRITERS)
WRITERS.update(problem_formats_qduoj.WRITERS)
WRITERS.update(problem_formats_hustoj.WRITERS)
WRITERS.update(problem_formats_judgels.WRITERS)
WRITERS.update(problem_formats_boca.WRITERS)


def open_cache(name="check-package"):
    """The jury's command's cache folder, XDG_CACHE_HOME (or ~/.cache) then
    NAME/ (check-package/ by default), opened: its descriptor, or None when there is none to
    trust.  What it keeps goes into the packages and runs on the judges, and
    its name can be known to others (XDG_CACHE_HOME may name a shared
    folder): the folder is made private (mode 700) when it is missing, and
    taken only when it is itself a folder, not a symbolic link, of this
    user's, that no one else can write into.  Its files are reached through
    the descriptor, so that the folder cannot be swapped after the check.
    Where files cannot be opened without following links (not POSIX), there
    is no cache."""
    if not hasattr(os, "O_NOFOLLOW") or not hasattr(os, "O_DIRECTORY"):
        return None
    folder = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache") / name
    try:
        folder.parent.mkdir(mode=0o700, parents=True, exist_ok=True)
        try:
            folder.mkdir(mode=0o700)
        except FileExistsError:
            pass
        descriptor = os.open(folder, os.O_RDONLY | os.O_DIRECTORY | os.O_NOFOLLOW | os.O_CLOEXEC)
    except OSError:
        return None
    if not private(os.fstat(descriptor)):
        os.close(descriptor)
        return None
    return descriptor


def private(status):
    """Whether a file's status is this user's, writable by no one else."""
    return status.st_uid == os.geteuid() and not status.st_mode & 0o022


def read_cached(cache, name):
    """The bytes of the file NAME in the cache folder (a descriptor from
    open_cache), or None when it is missing or is not a file of this
    user's alone (a link, another's)."""
    try:
        descriptor = os.open(name, os.O_RDONLY | os.O_NOFOLLOW | os.O_NONBLOCK | os.O_CLOEXEC,
                             dir_fd=cache)
    except OSError:
        return None
    with os.fdopen(descriptor, "rb") as kept:
        status = os.fstat(kept.fileno())
        return kept.read() if stat.S_ISREG(status.st_mode) and private(status) else None


def write_cached(cache, name, data):
    """Keeps DATA as the file NAME in the cache folder: written under a
    fresh name, then renamed, so that a run beside this one reads the whole
    file or none."""
    fresh = f".{name}.{os.getpid()}"
    try:
        descriptor = os.open(fresh, os.O_WRONLY | os.O_CREAT | os.O_EXCL | os.O_NOFOLLOW | os.O_CLOEXEC,
                             0o600, dir_fd=cache)
        with os.fdopen(descriptor, "wb") as kept:
            kept.write(data)
        os.replace(fresh, name, src_dir_fd=cache, dst_dir_fd=cache)
    except OSError:
        pass  # not kept: the next run compiles again


# The managers the cache keeps: the newest few (one per checker language,
# partial share and compiler in use), a few megabytes in all.
CACHE_KEPT = 4


def prune_cache(cache, prefix="cms-checker-", kept=CACHE_KEPT):
    """Removes all but the KEPT newest files named PREFIX... (by default the
    CACHE_KEPT newest managers) from the cache folder (a descriptor from
    open_cache)."""
    try:
        found = [(os.stat(name, dir_fd=cache, follow_symlinks=False).st_mtime, name)
                 for name in os.listdir(cache) if name.startswith(prefix)]
        for _, name in sorted(found, reverse=True)[kept:]:
            os.unlink(name, dir_fd=cache)
    except OSError:
        pass  # pruned at the next run


def compile_cms_checker(sources, language, partial=""):
    """The CMS manager, compiled statically here from check-cms.cpp (with
    the jury's partial share, -DCHECK_PARTIAL_SCORE=P, where it gave one):
    its bytes and None, or None and why not.  The manager is kept in the
    user's cache folder (open_cache) for the same source and compiler, so
    that a second run needs no compile; the cache keeps the CACHE_KEPT
    newest managers and no more."""
    compiler = shutil.which("c++") or shutil.which("g++")
    if compiler is None:
        return None, "no C++ compiler (c++) here to compile check-cms.cpp"
    source = sources.path("cms", language)
    command = [compiler, f"-std={CXX_STANDARD}", "-O2", "-static"] \
        + ([f"-DCHECK_PARTIAL_SCORE={partial}"] if partial else []) + [str(source)]
    version = subprocess.run([compiler, "--version"], capture_output=True, stdin=subprocess.DEVNULL).stdout
    key = hashlib.sha256(b"\0".join([os.path.realpath(compiler).encode(), version,
                                      " ".join(command[1:-1]).encode(), source.read_bytes()])).hexdigest()
    name = f"cms-checker-{key}"
    cache = open_cache()
    try:
        data = read_cached(cache, name) if cache is not None else None
        if data is not None:
            try:
                os.utime(name, dir_fd=cache, follow_symlinks=False)  # the newest again
            except OSError:
                pass
            return data, None
        with tempfile.TemporaryDirectory(prefix="check-package-cms-") as temp:
            binary = pathlib.Path(temp) / "checker"
            result = subprocess.run(command + ["-o", str(binary)], capture_output=True, stdin=subprocess.DEVNULL)
            if result.returncode != 0:
                first = (result.stderr.decode("utf-8", "replace").strip().splitlines() or ["?"])[0]
                return None, f"{compiler} -static cannot build check-cms.cpp here ({first})"
            data = binary.read_bytes()
        if cache is not None:
            write_cached(cache, name, data)
            prune_cache(cache)
        return data, None
    finally:
        if cache is not None:
            os.close(cache)
