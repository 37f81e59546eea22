#!/usr/bin/env python3
"""Opens every problem package that check-package wrote and checks it the
way its judge's own tool does, as ../shared facts about the judges list it.

    jury/tests/run_problem_package.py --packages DIR --jury DIR [--cache DIR]

DIR of --packages is check-package's output for the jury's folder of --jury
(whose problem.yaml and data/ say what the packages must hold).

- Kattis 2025-09, as BAPCtools (bt validate, bt run) and problemtools check:
  problem.yaml holds only the format's keys (name per language, the uuid,
  the licence with its rights owner, the limits); a LaTeX statement
  statement/problem.LANG.tex for every language of name, without the name
  and without the samples, that compiles in a judge's template (where
  pdflatex is here); file names and UTF-8 as the format says; every
  input through the input validator, every invalid input refused; every
  .ans (sample, secret, valid_output, invalid_output) through the output
  validator as an output with BAPCtools' flags case_sensitive
  space_change_sensitive; valid outputs accepted and invalid ones rejected;
  no input twice; each submission its folder's verdict on every test.
- Kattis legacy, as problemtools checks it: the legacy keys, `validation:
  custom`, problem_statement/problem.LANG.tex with \\problemname{NAME},
  input_validators/, output_validators/, and the same runs.
- DOMjudge's zip, as its importer reads it: problem.yaml at the root, a
  statement as problem.pdf, .html or .txt, .timelimit, the data of sample
  and secret, the compare program with a+x build and run, built by its build
  script and run from the test's directory; a failure's line is shown once
  when judgeerror.txt is appended to judgemessage.txt.
- CMS, as cmsImportTask's Italian loader reads it: task.yaml's keys,
  token_mode given (without it the loader warns of a deprecated format),
  input/inputI.txt and output/outputI.txt from 0, check/checker static and
  giving 1.0 for every answer in the sandbox's file names, statement/ with
  LANGUAGE.pdf for each language.
- Polygon's problem.xml, as Polygon and CMS's Polygon loader read it: names,
  the testset (limits, count, patterns, samples), the checker files/check.cpp
  copied alone (as CMS's loader copies it) and compiled by CMS's line (g++
  -x c++ -O2 -static -DCMS: CMS's protocol) and by Polygon's (its
  protocol), no more than one <resources> file (ejudge's reader copies the
  last), the validator on every test, the statements (a PDF per language in
  statements/.pdf/LANGUAGE/problem.pdf, where CMS's loader reads it) and
  solutions that the file lists.
- ejudge: the serve.cfg section read as lib/parsecfg.c reads its values,
  each key one of lib/prepare.c's problem parameters, resolved as ejudge
  resolves it in a contest's folders (test_dir and corr_dir under the
  contest's tests/, check_cmd and test_checker_cmd under checkers/,
  xml_file under statements/), the statement as lib/problem_xml.c reads
  it (a <statement> per language, the samples as <examples>), the tests numbered
  from 001, the checker built by ejudge's line and run with EJUDGE=1, the
  test checker on every test and on an invalid input.
- DMOJ's init.yml as dmoj/problem.py loads it (the test cases' files, the
  bridged checker of contrib type coci), and Hydro's zip as its
  ProblemModel.import (hydrooj/src/model/problem.ts) and hydrojudge's
  readCases (hydrojudge/src/cases.ts) read it, when the checker has those
  protocols.
- Kattis legacy's statements compiled in problemtools' own preamble
  (templates/latex/problemset.cls: OT2 and T1, the text in T1).

Prints one line per failed check (and a note per check that cannot run
here, with why); exits 1 when any failed.
"""

import argparse
import concurrent.futures
import os
import pathlib
import re
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import judge_tools  # noqa: E402
import small_yaml  # noqa: E402
from judge_tools import expect, note, run  # noqa: E402

PROBLEMTOOLS_LINE = ["g++", "-g", "-O2", "-std=gnu++23", "-static"]
EJUDGE_LINE = ["g++", "-DEJUDGE", "-Wall", "-g", "-O2"]
CMS_POLYGON_LINE = ["g++", "-x", "c++", "-O2", "-static", "-DCMS"]
POLYGON_LINE = ["g++", "-std=gnu++17", "-O2"]
BAPCTOOLS_FLAGS = ["case_sensitive", "space_change_sensitive"]
ACCEPT, REJECT = 42, 43
# Polygon's names of the languages, and CMS's, which both its loaders read
# (LANGUAGE_MAP of cmscontrib/loaders/base_loader.py): the two agree on
# these, the languages of the packages' tests.
POLYGON_LANGUAGES = {"en": "english", "ru": "russian", "uk": "ukrainian", "de": "german",
                     "fr": "french", "es": "spanish", "it": "italian", "pl": "polish"}
CMS_LANGUAGES = dict(POLYGON_LANGUAGES, zh="chinese", ja="japanese", kk="kazakh", be="belarusian")

MODERN_KEYS = {"problem_format_version", "type", "name", "uuid", "version", "credits", "source",
               "license", "rights_owner", "embargo_until", "limits", "keywords", "languages",
               "allow_file_writing", "constants"}
MODERN_LIMITS = {"time_multipliers", "time_limit", "time_resolution", "memory", "output", "code",
                 "compilation_time", "compilation_memory", "validation_time", "validation_memory",
                 "validation_output", "validation_passes"}
LEGACY_KEYS = {"name", "uuid", "type", "author", "source", "source_url", "license", "rights_owner",
               "limits", "validation", "validator_flags", "keywords", "grading"}
LEGACY_LIMITS = {"time_multiplier", "time_safety_margin", "memory", "output", "code",
                 "compilation_time", "compilation_memory", "validation_time", "validation_memory",
                 "validation_output"}
LICENCES = {"unknown", "public domain", "cc0", "cc by", "cc by-sa", "educational", "permission"}
FILE_NAME = re.compile(r"^[a-zA-Z0-9][a-zA-Z0-9_.-]{0,254}$")
CMS_KEYS = {"name", "title", "time_limit", "memory_limit", "n_input", "infile", "outfile",
            "public_testcases", "primary_language", "token_mode"}


class Jury:
    """What the jury's folder (the ICPC format's layout) says the packages
    hold."""

    def __init__(self, folder):
        self.folder = folder
        data = small_yaml.parse((folder / "problem.yaml").read_text(encoding="utf-8"), "problem.yaml")
        self.id = folder.resolve().name
        self.uuid = data["uuid"]
        self.time_limit = float(data["limits"]["time_limit"])
        self.memory_limit = int(data["limits"]["memory"])
        self.names = data["name"] if isinstance(data["name"], dict) else {"en": data["name"]}
        self.languages = list(self.names)
        group = folder / "data" / "test_group.yaml"
        self.validator_args = (small_yaml.parse(group.read_text(encoding="utf-8"), "test_group.yaml")
                               .get("output_validator_args", []) if group.is_file() else [])
        self.samples = self.count("data/sample")
        self.tests = self.count("data/secret")
        self.sample_inputs = [p.read_bytes() for p in self.inputs("data/sample")]
        self.solutions = {p.name: sorted(q.name for q in p.iterdir())
                          for p in sorted((folder / "submissions").iterdir())} \
            if (folder / "submissions").is_dir() else {}

    def inputs(self, name):
        directory = self.folder / name
        if not directory.is_dir():
            return []
        return [p for p in sorted(directory.iterdir()) if p.name.endswith(".in")]

    def count(self, name):
        return len(self.inputs(name))


def read_yaml(path, label):
    try:
        return small_yaml.parse(path.read_text(encoding="utf-8"), str(path))
    except (ValueError, UnicodeDecodeError) as error:
        expect(False, f"{label}: {error}")
        return {}


def check_text_files(root, label):
    """Every name as the format says; every text file UTF-8 without BOM, LF."""
    for path in sorted(root.rglob("*")):
        expect(FILE_NAME.match(path.name), f"{label}: the file name {path.relative_to(root)}")
        if path.is_file() and path.suffix in (".yaml", ".tex", ".md", ".cpp", ".py", ".xml", ".html"):
            data = path.read_bytes()
            expect(not data.startswith(b"\xef\xbb\xbf"), f"{label}: {path.relative_to(root)} has a BOM")
            expect(b"\r" not in data, f"{label}: {path.relative_to(root)} has CR")
            try:
                data.decode("utf-8")
            except UnicodeDecodeError:
                expect(False, f"{label}: {path.relative_to(root)} is not UTF-8")


def cases(folder, suffixes):
    names = sorted(p.name[:-3] for p in folder.glob("*.in")) if folder.is_dir() else []
    for name in names:
        for suffix in suffixes:
            expect((folder / f"{name}{suffix}").is_file(), f"{folder}: {name}{suffix} is missing")
    return names


class Validators:
    """An output validator (a program run as Kattis runs it) and its flags."""

    def __init__(self, program, work, label, flags):
        self.program = program
        self.work = work
        self.label = label
        self.flags = flags

    def judge(self, given, answer, output, flags=None):
        feedback = pathlib.Path(tempfile.mkdtemp(prefix="feedback-", dir=self.work))
        flags = self.flags if flags is None else flags
        result = run([self.program, given, answer, str(feedback) + "/"] + flags, self.work, output)
        return result.returncode, feedback

    def settle_flags(self, given, answer):
        """BAPCtools passes its flags to every answer's validation; a
        validator that does not take them yet is run without them (noted)."""
        code, feedback = self.judge(given, answer, answer)
        if code not in (ACCEPT, REJECT):
            message = (feedback / "judgemessage.txt").read_text(encoding="utf-8", errors="replace") \
                if (feedback / "judgemessage.txt").exists() else ""
            if "case_sensitive" in message:
                note(f"{self.label}: skipped BAPCtools' flags {' '.join(BAPCTOOLS_FLAGS)}: the "
                     "output validator does not take them yet (the flags are the issue about more "
                     "judges); the answers are validated without them")
                self.flags = []


def build_directory_program(directory, work, cache, label):
    """Builds a program directory as Kattis does: build in a copy, run left."""
    copy = work / f"{directory.name}-built"
    with judge_tools.SPAWN_LOCK:
        shutil.copytree(directory, copy)
    expect(os.access(copy / "build", os.X_OK), f"{label}: {directory.name}/build is not executable")
    result = run([copy / "build"], copy, env=cache.env(), timeout=None)
    expect(result.returncode == 0, f"{label}: {directory.name}/build: {result.stderr.decode()[:500]}")
    expect(os.access(copy / "run", os.X_OK), f"{label}: {directory.name}/build leaves no run")
    return copy / "run"


def solution_outputs(root, tests, work, cache, label):
    """Compiles each submission by problemtools' line and runs it on every
    test: {(verdict, name): {test: output or None}}."""
    results = {}
    for verdict_dir in sorted((root / "submissions").iterdir()) if (root / "submissions").is_dir() else []:
        for source in sorted(verdict_dir.iterdir()):
            binary = work / f"submission-{verdict_dir.name}-{source.stem}"
            made = cache.compile(PROBLEMTOOLS_LINE, source, binary, work)
            if not expect(made.returncode == 0, f"{label}: {source.name}: {made.stderr.decode()[:500]}"):
                continue
            runs = {}
            for base in tests:
                ran = run([binary], work, f"{base}.in", timeout=10)
                runs[base] = ran
            results[(verdict_dir.name, source.name)] = runs
    return results


def check_submissions(results, tests, validators, label):
    for (verdict, name), runs in results.items():
        codes = []
        for base in tests:
            ran = runs[base]
            if ran.returncode != 0:
                codes.append("crash" if ran.returncode is not None else "timeout")
                continue
            output = validators.work / f"out-{verdict}-{name}-{base.name}"
            output.write_bytes(ran.stdout)
            codes.append(validators.judge(f"{base}.in", f"{base}.ans", output, [])[0])
        where = f"{label}: submissions/{verdict}/{name}"
        if verdict == "accepted":
            expect(codes and set(codes) == {ACCEPT}, f"{where}: {sorted(set(map(str, codes)))} not all accepted")
        elif verdict == "wrong_answer":
            expect(REJECT in codes, f"{where}: never a wrong answer")
            expect(set(codes) <= {ACCEPT, REJECT}, f"{where}: {sorted(set(map(str, codes)))}")
        elif verdict == "run_time_error":
            expect("crash" in codes, f"{where}: never a run-time error")
        elif verdict == "time_limit_exceeded":
            expect("timeout" in codes, f"{where}: never over the time limit")


# Cyrillic as the legacy package sets it for problemtools' class: a run in
# OT2, its letters kept apart by {}.
OT2_RUN = re.compile(r"\{\\fontencoding\{OT2\}\\selectfont ((?:[^{}]|\{\})*)\}")


def check_statement_tex(path, jury, language, label, with_name):
    text = path.read_text(encoding="utf-8")
    # OT2's fonts join letter pairs (т and с into ц): none may touch.
    joined = [run for run in OT2_RUN.findall(text) if re.search(r"[\u0400-\u04ff]{2}", run)]
    expect(not joined, f"{label}: {path.name} sets letters in OT2 that its fonts join: {joined[:1]}")
    text = OT2_RUN.sub(lambda m: m.group(1).replace("{}", ""), text)
    name = jury.names[language]
    # Legacy: \problemname{NAME} (problemtools); 2025-09: an empty
    # \problemname{}, which BAPCtools wants in each statement and fills
    # with problem.yaml's name (bapctools/problem.py, "No \problemname
    # found"; latex.py get_argument_for_command: on one line).
    wanted = f"\\problemname{{{name if with_name else ''}}}\n"
    expect(text.startswith(wanted), f"{label}: {path.name} does not begin with {wanted.strip()}")
    text = text.split("\n", 1)[1]
    expect("\\problemname" not in text, f"{label}: {path.name} holds \\problemname")
    for other in jury.names.values():
        expect(other not in text, f"{label}: {path.name} holds the name {other!r}")
    for sample in jury.sample_inputs:
        line = sample.decode("utf-8", "replace").strip()
        expect(line not in text.split("\n"), f"{label}: {path.name} holds the sample {line!r}")
    expect("\\documentclass" not in text and "\\begin{document}" not in text,
           f"{label}: {path.name} is a whole document, not a statement's body")


# A judge's template around a statement's body: problemtools and BAPCtools
# set it in a document of their own, which defines \problemname (legacy).
STATEMENT_TEMPLATE = r"""\tracinglostchars=1
\documentclass{{article}}
\usepackage[T2A,T1]{{fontenc}}
\usepackage[utf8]{{inputenc}}
\usepackage[{babel}]{{babel}}
\newcommand{{\problemname}}[1]{{\section*{{#1}}}}
\begin{{document}}
\input{{{body}}}
\end{{document}}
"""
BABEL = {"en": "english", "ru": "russian"}
# problemtools' template (problemtools/templates/latex/problemset.cls):
# the encodings OT2 and T1, the text in T1, UTF-8 input, no babel; a
# Cyrillic letter set in T1 is an error there ("Command \CYRS unavailable
# in encoding T1").
PROBLEMTOOLS_TEMPLATE = r"""\tracinglostchars=1
\documentclass{{article}}
\usepackage[OT2,T1]{{fontenc}}
\usepackage[utf8]{{inputenc}}
\newcommand{{\problemname}}[1]{{\section*{{#1}}}}
\begin{{document}}
\input{{{body}}}
\end{{document}}
"""


def statement_compiles(path, language, work, label, template=STATEMENT_TEMPLATE):
    """The statement's body as a judge's template sets it, through pdflatex."""
    folder = pathlib.Path(tempfile.mkdtemp(prefix="latex-", dir=work))
    shutil.copy(path, folder / "body.tex")
    (folder / "main.tex").write_text(template.format(
        babel=BABEL.get(language, "english"), body="body.tex"), encoding="utf-8")
    result = run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error", "main.tex"], folder,
                 timeout=None)
    errors = [line for line in result.stdout.decode("utf-8", "replace").splitlines() if line.startswith("!")]
    expect(result.returncode == 0, f"{label}: {path.name} does not compile in a template: {errors[:3]}")
    # Every character set: the Cyrillic of the headings too (pdflatex logs
    # a character its fonts lack, and leaves a blank).
    log = (folder / "main.log").read_text("utf-8", "replace") if (folder / "main.log").exists() else ""
    missing = [line for line in log.splitlines() if line.startswith("Missing character")]
    expect(not missing, f"{label}: {path.name} in a template lacks characters: {missing[:2]}")


def check_kattis_tree(root, jury, modern, work, cache):
    label = ("kattis " if modern else "kattis-legacy ") + root.name
    expect(root.name == jury.id, f"{label}: the folder is not named {jury.id}")
    check_text_files(root, label)
    data = read_yaml(root / "problem.yaml", label)
    keys = set(data)
    allowed, limits = (MODERN_KEYS, MODERN_LIMITS) if modern else (LEGACY_KEYS, LEGACY_LIMITS)
    expect(keys <= allowed, f"{label}: problem.yaml keys not of the format: {sorted(keys - allowed)}")
    expect(set(data.get("limits") or {}) <= limits, f"{label}: limits {sorted(data.get('limits') or {})}")
    if modern:
        expect(data.get("problem_format_version") == "2025-09", f"{label}: problem_format_version")
        expect((data.get("limits") or {}).get("time_limit") == f"{jury.time_limit:g}",
               f"{label}: limits.time_limit {data.get('limits')}")
    else:
        expect(data.get("validation") == "custom", f"{label}: validation {data.get('validation')}")
    expect((data.get("limits") or {}).get("memory") == str(jury.memory_limit), f"{label}: limits.memory")
    if modern:
        expect(data.get("name") == jury.names, f"{label}: name {data.get('name')}, expected {jury.names}")
    else:
        # problemtools' legacy metadata takes the name as one string
        # (problemtools/metadata.py: "name: Input should be a valid string").
        first = jury.names[jury.languages[0]]
        expect(data.get("name") == first, f"{label}: name {data.get('name')!r}, the legacy format's one "
                                          f"string {first!r}")
    expect(data.get("uuid") == jury.uuid, f"{label}: uuid {data.get('uuid')}")
    licence = data.get("license", "unknown")
    expect(licence in LICENCES and licence != "unknown", f"{label}: license {licence}")
    if licence not in ("unknown", "public domain"):
        expect(data.get("rights_owner") or data.get("credits") or data.get("author") or data.get("source"),
               f"{label}: license {licence} without rights_owner")

    statement = root / ("statement" if modern else "problem_statement")
    found = sorted(p.name for p in statement.iterdir())
    expect(found == sorted(f"problem.{language}.tex" for language in jury.languages),
           f"{label}: statements {found}, one LaTeX file per language of name {jury.languages}")
    for language in jury.languages:
        path = statement / f"problem.{language}.tex"
        if path.is_file():
            check_statement_tex(path, jury, language, label, not modern)
            if shutil.which("pdflatex"):
                statement_compiles(path, language, work, label,
                                   STATEMENT_TEMPLATE if modern else PROBLEMTOOLS_TEMPLATE)

    data_dir = root / "data"
    folders = ["sample", "secret"] + (["invalid_input", "valid_output", "invalid_output"] if modern else [])
    # The checker's options: output_validator_args in data/test_group.yaml
    # (2025-09), where BAPCtools reads them (bapctools/test_case.py,
    # _run_validators: its answer flags, then the group's arguments).
    group = data_dir / "test_group.yaml"
    args = []
    if modern and jury.validator_args:
        folders.append("test_group.yaml")
        args = read_yaml(group, label).get("output_validator_args", []) if group.is_file() else []
        expect(args == jury.validator_args, f"{label}: data/test_group.yaml output_validator_args {args}, "
                                            f"the jury's {jury.validator_args}")
    expect(sorted(p.name for p in data_dir.iterdir()) == sorted(
        f for f in folders if (data_dir / f).exists()), f"{label}: data/ {sorted(p.name for p in data_dir.iterdir())}")
    samples = [data_dir / "sample" / n for n in cases(data_dir / "sample", [".ans"])]
    secret = [data_dir / "secret" / n for n in cases(data_dir / "secret", [".ans"])]
    expect(len(samples) == jury.samples, f"{label}: {len(samples)} samples, the jury has {jury.samples}")
    expect(len(secret) == jury.tests, f"{label}: {len(secret)} secret tests, the jury has {jury.tests}")
    tests = samples + secret
    seen = {}
    for base in tests:
        content = pathlib.Path(f"{base}.in").read_bytes()
        expect(content not in seen, f"{label}: {base.parent.name}/{base.name}.in is the same as {seen.get(content)}")
        seen.setdefault(content, f"{base.parent.name}/{base.name}.in")
    for path in data_dir.rglob("*.yaml"):
        expect(modern and path.name == "test_group.yaml", f"{label}: {path.relative_to(root)}")

    # The input validators: every program of the folder.
    validator_dir = root / "input_validators"
    programs = sorted(validator_dir.iterdir()) if validator_dir.is_dir() else []
    expect(programs, f"{label}: no input validator in {validator_dir.name}/")
    input_validators = []
    for program in programs:
        binary = work / f"input-validator-{program.stem}"
        made = cache.compile(PROBLEMTOOLS_LINE, program, binary, work)
        if expect(made.returncode == 0, f"{label}: {program.name}: {made.stderr.decode()[:500]}"):
            input_validators.append(binary)
    valid_inputs = list(tests)
    if modern:
        for folder in ("valid_output", "invalid_output"):
            valid_inputs += [data_dir / folder / n for n in cases(data_dir / folder, [".ans", ".out"])]
    for validator in input_validators:
        for base in valid_inputs:
            code = run([validator], work, f"{base}.in").returncode
            expect(code == ACCEPT, f"{label}: the input validator exits {code} on {base.parent.name}/{base.name}.in")
        if modern:
            for name in cases(data_dir / "invalid_input", []):
                code = run([validator], work, data_dir / "invalid_input" / f"{name}.in").returncode
                expect(code != ACCEPT, f"{label}: the input validator accepts invalid_input/{name}.in")

    # The output validator, built as the judge builds it.
    directory = root / "output_validator" if modern else None
    if not modern:
        inner = sorted((root / "output_validators").iterdir())
        expect(len(inner) == 1, f"{label}: output_validators/ holds {[p.name for p in inner]}")
        directory = inner[0]
    program = build_directory_program(directory, work, cache, label)
    # BAPCtools passes its flags; problemtools (legacy) the problem's
    # validator_flags, of which there are none.
    validators = Validators(program, work, label, BAPCTOOLS_FLAGS + args if modern else [])
    if tests and modern:
        validators.settle_flags(f"{tests[0]}.in", f"{tests[0]}.ans")
    answers = list(tests)
    if modern:
        for folder in ("valid_output", "invalid_output"):
            answers += [data_dir / folder / n for n in cases(data_dir / folder, [".ans"])]
    for base in answers:
        code = validators.judge(f"{base}.in", f"{base}.ans", f"{base}.ans")[0]
        expect(code == ACCEPT, f"{label}: {base.parent.name}/{base.name}.ans as an output "
                               f"({' '.join(validators.flags)}): exit {code}")
    if modern:
        for folder, wanted in (("valid_output", ACCEPT), ("invalid_output", REJECT)):
            for name in cases(data_dir / folder, [".ans", ".out"]):
                base = data_dir / folder / name
                code = validators.judge(f"{base}.in", f"{base}.ans", f"{base}.out", args)[0]
                expect(code == wanted, f"{label}: {folder}/{name}.out: exit {code}, expected {wanted}")

    submissions = root / "submissions"
    found = {p.name: sorted(q.name for q in p.iterdir()) for p in sorted(submissions.iterdir())} \
        if submissions.is_dir() else {}
    expect(found == jury.solutions, f"{label}: submissions {found}, the jury's {jury.solutions}")
    results = solution_outputs(root, tests, work, cache, label)
    check_submissions(results, tests, validators, label)


def check_domjudge(archive_path, jury, work, cache):
    label = f"domjudge {archive_path.name}"
    with zipfile.ZipFile(archive_path) as archive:
        names = archive.namelist()
        expect("problem.yaml" in names or "domjudge-problem.ini" in names,
               f"{label}: neither problem.yaml nor domjudge-problem.ini at the root")
        statements = [n for n in ("problem.pdf", "problem.html", "problem.txt") if n in names]
        expect(statements, f"{label}: no problem.pdf, problem.html or problem.txt: DOMjudge drops the statement")
        for name in ("build", "run"):
            entry = f"output_validators/check/{name}"
            if expect(entry in names, f"{label}: {entry} is missing"):
                mode = archive.getinfo(entry).external_attr >> 16
                expect(mode & 0o111 == 0o111, f"{label}: {entry} is not a+x ({oct(mode)})")
        archive.extractall(work / "zip")
    root = work / "zip"
    # (zipfile does not restore the modes that the entries carry.)
    for name in ("build", "run"):
        path = root / "output_validators" / "check" / name
        if path.exists():
            path.chmod(0o755)
    data = read_yaml(root / "problem.yaml", label)
    name = data.get("name")
    first = next(iter(name.values())) if isinstance(name, dict) else name
    expect(first == jury.names[jury.languages[0]], f"{label}: DOMjudge takes the name {first!r}")
    expect(data.get("validation") == "custom", f"{label}: validation")
    expect((root / ".timelimit").read_text().strip() == f"{jury.time_limit:g}", f"{label}: .timelimit")
    if (root / "problem.html").exists():
        html = (root / "problem.html").read_text(encoding="utf-8")
        expect("<h1" in html and jury.names[jury.languages[0]] in html, f"{label}: problem.html lacks the name")
        for sample in jury.sample_inputs:
            expect(sample.decode().strip() in html, f"{label}: problem.html lacks a sample")
    tests = [root / "data" / "sample" / n for n in cases(root / "data" / "sample", [".ans"])] + \
        [root / "data" / "secret" / n for n in cases(root / "data" / "secret", [".ans"])]
    expect(len(tests) == jury.samples + jury.tests, f"{label}: {len(tests)} tests")
    # DOMjudge runs build in the unpacked directory, then run from the test's.
    executable = root / "output_validators" / "check"
    result = run([executable / "build"], executable, env=cache.env(), timeout=None)
    expect(result.returncode == 0, f"{label}: build: {result.stderr.decode()[:500]}")
    passdir = work / "pass"
    passdir.mkdir()
    for base in tests:
        feedback = pathlib.Path(tempfile.mkdtemp(prefix="feedback-", dir=work))
        code = run([executable / "run", f"{base}.in", f"{base}.ans", str(feedback) + "/"], passdir,
                   f"{base}.ans").returncode
        expect(code == ACCEPT, f"{label}: {base.parent.name}/{base.name}.ans as an output: exit {code}")
    # A compare error: DOMjudge shows judgemessage.txt with judgeerror.txt
    # appended; the failure's line must show once.
    base = tests[0]
    feedback = pathlib.Path(tempfile.mkdtemp(prefix="feedback-", dir=work))
    result = run([executable / "run", f"{base}.in", f"{base}.ans", str(feedback), "--no-such-flag"],
                 passdir, f"{base}.ans")
    expect(result.returncode not in (ACCEPT, REJECT), f"{label}: an unknown flag is not a failure")
    shown = b""
    for part in ("judgemessage.txt", "judgeerror.txt"):
        if (feedback / part).exists():
            shown += (feedback / part).read_bytes()
    expect(shown.count(b"--no-such-flag") == 1, f"{label}: the failure shows {shown!r}")


def check_cms(root, jury, work, pdf_expected):
    label = f"cms {root.name}"
    task = read_yaml(root / "task.yaml", label)
    expect(set(task) <= CMS_KEYS, f"{label}: task.yaml keys {sorted(set(task) - CMS_KEYS)}")
    # cmscontrib/loaders/italy_yaml.py warns of the old token settings
    # where token_mode is missing.
    expect(task.get("token_mode") == "disabled", f"{label}: token_mode {task.get('token_mode')}")
    count = jury.samples + jury.tests
    expect(task.get("name") == jury.id, f"{label}: name")
    expect(task.get("title") == jury.names[jury.languages[0]], f"{label}: title")
    expect(float(task.get("time_limit", 0)) == jury.time_limit, f"{label}: time_limit")
    expect(task.get("memory_limit") == str(jury.memory_limit), f"{label}: memory_limit (MiB)")
    expect(task.get("n_input") == str(count), f"{label}: n_input {task.get('n_input')}")
    expect(task.get("infile") == "" and task.get("outfile") == "", f"{label}: infile/outfile for the standard streams")
    public = [int(i) for i in task.get("public_testcases", "").split(",") if i.strip()]
    expect(public == list(range(jury.samples)), f"{label}: public_testcases {public}")
    inputs = sorted(p.name for p in (root / "input").iterdir())
    outputs = sorted(p.name for p in (root / "output").iterdir())
    expect(inputs == sorted(f"input{i}.txt" for i in range(count)), f"{label}: input/ {inputs[:3]}...")
    expect(outputs == sorted(f"output{i}.txt" for i in range(count)), f"{label}: output/ {outputs[:3]}...")
    expect((root / "statement").is_dir(), f"{label}: no statement/ (a critical error for the loader)")
    if pdf_expected:
        # A statement per language, statement/LANGUAGE.pdf by CMS's names
        # of the languages (cmscontrib/loaders/italy_yaml.py).
        for language in jury.languages:
            name = CMS_LANGUAGES.get(language)
            pdf = root / "statement" / f"{name}.pdf"
            expect(pdf.is_file() and pdf.read_bytes().startswith(b"%PDF"), f"{label}: statement/{name}.pdf")
    checker = root / "check" / "checker"
    if not expect(checker.is_file() and os.access(checker, os.X_OK), f"{label}: check/checker"):
        return
    expect(judge_tools.is_static_elf(checker), f"{label}: check/checker is not linked statically")
    for i in range(count):
        box = work / f"box{i}"
        box.mkdir()
        judge_tools.copy_executable(checker, box / "checker")
        shutil.copy(root / "input" / f"input{i}.txt", box / "input.txt")
        shutil.copy(root / "output" / f"output{i}.txt", box / "correct_output.txt")
        shutil.copy(root / "output" / f"output{i}.txt", box / "output.txt")
        result = run(["./checker", "input.txt", "correct_output.txt", "output.txt"], box)
        expect(result.returncode == 0 and result.stdout == b"1.0\n" and
               result.stderr.startswith(b"translate:success\n"),
               f"{label}: test {i}: {result.returncode} {result.stdout!r} {result.stderr[:200]!r}")
    box = work / "wrong"
    box.mkdir()
    judge_tools.copy_executable(checker, box / "checker")
    shutil.copy(root / "input" / "input0.txt", box / "input.txt")
    shutil.copy(root / "output" / "output0.txt", box / "correct_output.txt")
    (box / "output.txt").write_bytes(b"-1\n")
    result = run(["./checker", "input.txt", "correct_output.txt", "output.txt"], box)
    expect(result.stdout == b"0.0\n" and result.stderr.startswith(b"translate:wrong\n"),
           f"{label}: a wrong output: {result.stdout!r} {result.stderr[:200]!r}")
    sol = sorted(p.name for p in (root / "sol").iterdir()) if (root / "sol").is_dir() else []
    expect(sol == jury.solutions.get("accepted", []), f"{label}: sol/ {sol}")


def check_polygon(root, jury, work, cache, pdf_expected):
    label = f"polygon {root.name}"
    try:
        tree = ElementTree.parse(root / "problem.xml").getroot()
    except ElementTree.ParseError as error:
        expect(False, f"{label}: problem.xml: {error}")
        return
    expect(tree.tag == "problem" and tree.get("short-name") == jury.id, f"{label}: <problem short-name>")
    names = {n.get("language"): n.get("value") for n in tree.iter("name")}
    expect(sorted(names.values()) == sorted(jury.names.values()), f"{label}: names {names}")
    testset = tree.find("judging/testset[@name='tests']")
    if not expect(testset is not None, f"{label}: no testset named tests"):
        return
    expect(testset.findtext("time-limit") == str(round(jury.time_limit * 1000)), f"{label}: time-limit")
    expect(testset.findtext("memory-limit") == str(jury.memory_limit * 1048576), f"{label}: memory-limit")
    count = int(testset.findtext("test-count") or 0)
    expect(count == jury.samples + jury.tests, f"{label}: test-count {count}")
    tests = testset.findall("tests/test")
    expect(len(tests) == count, f"{label}: {len(tests)} <test> for test-count {count}")
    expect([t.get("sample") == "true" for t in tests] == [i < jury.samples for i in range(count)],
           f"{label}: the samples are not the first tests")
    pattern_in, pattern_ans = testset.findtext("input-path-pattern"), testset.findtext("answer-path-pattern")
    files = [(root / (pattern_in % i), root / (pattern_ans % i)) for i in range(1, count + 1)]
    for given, answer in files:
        expect(given.is_file() and answer.is_file(), f"{label}: {given.name} or {answer.name} is missing")
    expect(len(list((root / "tests").iterdir())) == 2 * count, f"{label}: tests/ holds more than the tests")
    for element in tree.iter("file"):
        expect((root / element.get("path")).is_file(), f"{label}: {element.get('path')} is missing")
    for element in tree.iter("statement"):
        expect((root / element.get("path")).is_file(), f"{label}: {element.get('path')} is missing")
    if pdf_expected:
        # CMS's Polygon loader (cmscontrib/loaders/polygon.py) takes
        # statements/.pdf/LANGUAGE/problem.pdf of each language.
        for language in jury.languages:
            pdf = root / "statements" / ".pdf" / CMS_LANGUAGES[language] / "problem.pdf"
            expect(pdf.is_file() and pdf.read_bytes().startswith(b"%PDF"),
                   f"{label}: {pdf.relative_to(root)}, which CMS's Polygon loader takes")
    # ejudge's Polygon reader copies only the last <resources> file, and
    # CMS's loader files/check.cpp alone: the checker needs none.
    resources = [element.get("path") for element in tree.iter("file")]
    expect(len(resources) <= 1, f"{label}: <resources> {resources}: ejudge copies only the last")
    checker = tree.find("assets/checker/source")
    expect(checker is not None and checker.get("path") == "files/check.cpp",
           f"{label}: the checker is not files/check.cpp (CMS's Polygon loader compiles that file)")
    tags = [s.get("tag") for s in tree.findall("assets/solutions/solution")]
    if jury.solutions:
        expect(tags.count("main") == 1, f"{label}: solution tags {tags}")
    for source in tree.iter("source"):
        expect((root / source.get("path")).is_file(), f"{label}: {source.get('path')} is missing")
    # The checker: CMS's protocol under CMS's line, Polygon's under Polygon's.
    alone = work / "checker-alone"
    alone.mkdir()
    shutil.copy(root / "files" / "check.cpp", alone / "check.cpp")
    cms_binary = work / "checker-cms"
    made = cache.compile(CMS_POLYGON_LINE, alone / "check.cpp", cms_binary, work)
    if expect(made.returncode == 0, f"{label}: {' '.join(CMS_POLYGON_LINE)}: {made.stderr.decode()[:500]}"):
        given, answer = files[0]
        result = run([cms_binary, given, answer, answer], work)
        expect(result.stdout == b"1.0\n" and result.stderr.startswith(b"translate:success"),
               f"{label}: under CMS the checker says {result.stdout!r} {result.stderr[:100]!r}")
    polygon_binary = work / "checker-polygon"
    made = cache.compile(POLYGON_LINE, alone / "check.cpp", polygon_binary, work)
    if expect(made.returncode == 0, f"{label}: {' '.join(POLYGON_LINE)}: {made.stderr.decode()[:500]}"):
        for given, answer in files:
            result = run([polygon_binary, given, answer, answer], work)
            expect(result.returncode == 0, f"{label}: the checker on {answer.name} as an output: exit {result.returncode}")
        wrong = work / "wrong.out"
        wrong.write_bytes(b"-1\n")
        given, answer = files[0]
        result = run([polygon_binary, given, wrong, answer], work)
        expect(result.returncode == 1, f"{label}: a wrong output: exit {result.returncode}")
    validator = tree.find("assets/validators/validator/source")
    if expect(validator is not None, f"{label}: no validator"):
        # (Polygon builds it on Windows; here it is built by ejudge's line,
        # as the same source is ejudge's test checker.)
        binary = work / "validator"
        made = cache.compile(EJUDGE_LINE, root / validator.get("path"), binary, work)
        if expect(made.returncode == 0, f"{label}: the validator: {made.stderr.decode()[:500]}"):
            for given, answer in files:
                code = run([binary], work, given).returncode
                expect(code == 0, f"{label}: the validator exits {code} on {given.name}")
            code = run([binary], work, b"2++3\n").returncode
            expect(code != 0, f"{label}: the validator accepts 2++3")


# The [problem] keys of serve.cfg that the package sets, each one of
# ejudge's problem parameters (PROBLEM_PARAM in lib/prepare.c).
EJUDGE_PROBLEM_KEYS = {"short_name", "long_name", "internal_name", "use_stdin", "use_stdout", "test_dir",
                       "test_sfx", "use_corr", "corr_dir", "corr_sfx", "time_limit_millis", "max_vm_size",
                       "check_cmd", "test_checker_cmd", "xml_file"}


def ejudge_value(text, label):
    """A serve.cfg value as ejudge's reader takes it (lib/parsecfg.c,
    read_variable): quotes removed, a backslash before a character taken as
    that character, a control character refused, an unquoted # or ; ends it."""
    out, quote, i = [], None, 0
    while i < len(text):
        c = text[i]
        if quote is None and (c in "#;" or c.isspace()):
            break
        expect(ord(c) >= 32, f"{label}: a control character in {text!r}")
        if c in "\"'":
            if quote is None:
                quote = c
            elif quote == c:
                quote = None
            else:
                out.append(c)
        elif c == "\\" and quote != "'" and i + 1 < len(text):
            i += 1
            out.append(text[i])
        else:
            out.append(c)
        i += 1
    expect(quote is None, f"{label}: an unclosed quote in {text!r}")
    return "".join(out)


def ejudge_config(path, label):
    """The keys of serve.cfg's [problem] section, read as ejudge reads them."""
    keys = {}
    lines = path.read_text(encoding="utf-8").splitlines()
    expect(lines and lines[0] == "[problem]", f"{label}: serve.cfg does not begin with [problem]")
    for line in lines[1:]:
        match = re.fullmatch(r"([a-z_]+) = (.*)", line)
        if expect(match, f"{label}: serve.cfg line {line!r}"):
            expect(match.group(1) in EJUDGE_PROBLEM_KEYS, f"{label}: {match.group(1)} is not one the package sets")
            keys[match.group(1)] = ejudge_value(match.group(2), label)
    return keys


def check_ejudge_statement(path, jury, label):
    """The statement as ejudge's problem XML reader takes it
    (lib/problem_xml.c: parse_tree, parse_statement): <problem> with the
    attributes id, type and package alone, a <statement> per language with
    only its language attribute and each of title, description,
    input_format, output_format and notes at most once, and <examples>."""
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        expect(False, f"{label}: {path.name}: {error}")
        return
    expect(root.tag == "problem" and set(root.attrib) <= {"id", "type", "package"}, f"{label}: <problem> {root.attrib}")
    expect(root.get("type", "standard") == "standard", f"{label}: type {root.get('type')}")
    languages = []
    for child in root:
        expect(child.tag in {"statement", "examples"}, f"{label}: <{child.tag}> in <problem>")
        if child.tag == "statement":
            expect(set(child.attrib) <= {"language"}, f"{label}: <statement> {child.attrib}")
            tags = [part.tag for part in child]
            expect(set(tags) <= {"title", "description", "input_format", "output_format", "notes"}
                   and len(tags) == len(set(tags)), f"{label}: <statement> holds {tags}")
            language = child.get("language")
            languages.append(language)
            title = child.find("title")
            expect(title is not None and title.text == jury.names.get(language), f"{label}: the {language} title")
            expect(child.find("description") is not None, f"{label}: no {language} description")
    expect(languages == jury.languages, f"{label}: statements in {languages}")
    examples = root.find("examples")
    found = [] if examples is None else [(e.findtext("input"), e.findtext("output")) for e in examples]
    expected = [(p.read_text(encoding="utf-8").rstrip("\n"), p.with_suffix(".ans").read_text(encoding="utf-8").rstrip("\n"))
                for p in jury.inputs("data/sample")]
    expect(found == expected, f"{label}: the examples {found[:1]}")


def check_ejudge(root, jury, work, cache, statement_expected):
    label = "ejudge"
    keys = ejudge_config(root / "serve.cfg", label)
    expect(keys.get("use_corr") == "1", f"{label}: use_corr")
    expect(keys.get("short_name") == jury.id and keys.get("internal_name") == jury.id, f"{label}: names")
    expect(keys.get("time_limit_millis") == str(round(jury.time_limit * 1000)), f"{label}: time_limit_millis")
    expect(keys.get("max_vm_size") == f"{jury.memory_limit}M", f"{label}: max_vm_size")
    expect(keys.get("long_name") == jury.names[jury.languages[0]], f"{label}: long_name {keys.get('long_name')!r}")
    if statement_expected:
        # xml_file relative to the statement directory, ../statements of
        # conf/ by default (lib/prepare.c).
        check_ejudge_statement(root / "statements" / keys.get("xml_file", "?"), jury, label)
    # A contest's folders as ejudge lays them out: the problem's directories
    # relative to the contest's tests/ (test_dir and corr_dir) and checkers/.
    contest = work / "contest"
    shutil.copytree(root / "tests", contest / "tests")
    shutil.copytree(root / "checkers", contest / "checkers")
    test_dir = contest / "tests" / keys.get("test_dir", "")
    corr_dir = contest / "tests" / keys.get("corr_dir", "")
    check_cmd = contest / "checkers" / keys.get("check_cmd", "")
    test_checker = contest / "checkers" / keys.get("test_checker_cmd", "")
    count = jury.samples + jury.tests
    files = [(test_dir / f"{i:03d}{keys.get('test_sfx', '')}", corr_dir / f"{i:03d}{keys.get('corr_sfx', '')}")
             for i in range(1, count + 1)]
    for given, answer in files:
        expect(given.is_file() and answer.is_file(), f"{label}: {given} or {answer} is missing")
    expect(not (test_dir / f"{count + 1:03d}{keys.get('test_sfx', '')}").exists(), f"{label}: more tests")
    made = cache.compile(EJUDGE_LINE, check_cmd.parent / "check.cpp", check_cmd, check_cmd.parent)
    if expect(made.returncode == 0, f"{label}: {' '.join(EJUDGE_LINE)} check.cpp: {made.stderr.decode()[:500]}"):
        env = dict(os.environ, EJUDGE="1")
        for given, answer in files:
            result = run([check_cmd, given, answer, answer], work, env=env)
            expect(result.returncode == 0, f"{label}: the checker on {answer.name}: exit {result.returncode}")
    made = cache.compile(EJUDGE_LINE, test_checker.parent / "validate.cpp", test_checker, test_checker.parent)
    if expect(made.returncode == 0, f"{label}: validate.cpp: {made.stderr.decode()[:500]}"):
        for given, answer in files:
            code = run([test_checker], work, given).returncode
            expect(code == 0, f"{label}: test_checker_cmd exits {code} on {given.name}")
        code = run([test_checker], work, b"2++3\n").returncode
        expect(code != 0, f"{label}: test_checker_cmd accepts 2++3")


def check_dmoj(root, jury, work, cache):
    """As DMOJ's judge loads the problem (dmoj/problem.py: ProblemConfig of
    init.yml, the test cases' files, the checker bridged of contrib type
    coci, dmoj/checkers/bridged.py); the limits come from the site with the
    submission (dmoj/packet.py), not from init.yml."""
    label = f"dmoj {root.name}"
    data = read_yaml(root / "init.yml", label)
    checker = data.get("checker") or {}
    expect(checker.get("name") == "bridged", f"{label}: checker name")
    args = checker.get("args") or {}
    expect(args.get("type") == "coci" and (root / str(args.get("files"))).is_file(), f"{label}: checker args {args}")
    cases_list = data.get("test_cases") or []
    expect(len(cases_list) == jury.samples + jury.tests, f"{label}: {len(cases_list)} test cases")
    binary = work / "dmoj-checker"
    line = ["g++", "-Wall", "-DONLINE_JUDGE", "-O2", "-lm", "-std=c++17"]
    made = cache.compile(line, root / "check.cpp", binary, work)
    if expect(made.returncode == 0, f"{label}: {made.stderr.decode()[:500]}"):
        for case in cases_list:
            given, answer = root / case["in"], root / case["out"]
            expect(given.is_file() and answer.is_file(), f"{label}: the files of {case}")
            result = run([binary, given, answer, answer], work)
            expect(result.returncode == 0, f"{label}: {case['out']} as an output: exit {result.returncode}")


# hydrojudge's defaults that isValidConfig (hydrojudge/src/cases.ts) holds a
# problem to: the tests' time limits in all, the memory limit.
HYDRO_TOTAL_TIME_MS, HYDRO_MEMORY_MB = 60000, 1024
HYDRO_STATEMENT = re.compile(r"^problem(?:_|.)([a-zA-Z_]+)\.(md|pdf)$")


def check_hydro(archive_path, jury, work, cache):
    """As Hydro's ProblemModel.import (hydrooj/src/model/problem.ts) reads
    the zip, a folder per problem with problem.yaml (its title a string),
    the statements problem_LANG.md (findOverrideContent), testdata/ with
    config.yaml; and as hydrojudge's readCases (hydrojudge/src/cases.ts)
    reads config.yaml before judging: the checker's file, the cases' files,
    the limits within isValidConfig's."""
    label = f"hydro {archive_path.name}"
    with zipfile.ZipFile(archive_path) as archive:
        archive.extractall(work / "zip")
    root = work / "zip" / jury.id
    data = read_yaml(root / "problem.yaml", label)
    expect(data.get("title") == jury.names[jury.languages[0]], f"{label}: title")
    found = sorted(m.group(1) for m in map(HYDRO_STATEMENT.match, (p.name for p in root.iterdir())) if m)
    expect(found == sorted(jury.languages), f"{label}: the statements' languages {found}")
    config = read_yaml(root / "testdata" / "config.yaml", label)
    time = int(str(config.get("time", "0")).removesuffix("ms") or 0)
    memory = int(str(config.get("memory", "0")).removesuffix("m") or 0)
    expect(time == round(jury.time_limit * 1000) and memory == jury.memory_limit, f"{label}: time {time}, memory {memory}")
    expect(config.get("checker_type") == "lemon", f"{label}: checker_type")
    checker = config.get("checker") or {}
    cases_list = [c for s in config.get("subtasks") or [] for c in s.get("cases") or []]
    expect(len(cases_list) == jury.samples + jury.tests, f"{label}: {len(cases_list)} cases")
    expect(len(cases_list) * time <= HYDRO_TOTAL_TIME_MS and memory <= HYDRO_MEMORY_MB,
           f"{label}: hydrojudge refuses {len(cases_list)} cases of {time} ms, {memory} MiB")
    for case in cases_list:
        expect((root / "testdata" / case["input"]).is_file() and (root / "testdata" / case["output"]).is_file(),
               f"{label}: the files of {case}")
    binary = work / "lemon-checker"
    made = cache.compile(["g++", "-Wall", "-std=c++17", "-O2", "-lm"], root / "testdata" / checker.get("file", ""),
                         binary, work)
    if expect(made.returncode == 0, f"{label}: {made.stderr.decode()[:500]}"):
        for case in cases_list:
            given, answer = root / "testdata" / case["input"], root / "testdata" / case["output"]
            score, message = work / "score.txt", work / "message.txt"
            run([binary, given, answer, answer, "10", score, message], work)
            expect(score.exists() and score.read_text().strip() == "10", f"{label}: {case['output']}: score")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--packages", required=True, type=pathlib.Path)
    parser.add_argument("--jury", required=True, type=pathlib.Path)
    parser.add_argument("--cache", type=pathlib.Path, help="the compile cache (default: a fresh one)")
    args = parser.parse_args()
    jury = Jury(args.jury.resolve())
    packages = args.packages.resolve()
    pdf_expected = shutil.which("pdflatex") is not None
    statements_expected = shutil.which("pandoc") is not None
    if not pdf_expected:
        note("no pdflatex here: the PDFs are not looked for (install texlive-latex-base and "
             "texlive-lang-cyrillic)")
    with tempfile.TemporaryDirectory() as temp:
        temp = pathlib.Path(temp)
        cache = judge_tools.CompileCache(args.cache or temp / "cache")
        steps = {
            "kattis": lambda w: check_kattis_tree(packages / "kattis" / jury.id, jury, True, w, cache),
            "kattis-legacy": lambda w: check_kattis_tree(packages / "kattis-legacy" / jury.id, jury, False, w, cache),
            "domjudge": lambda w: check_domjudge(packages / "domjudge" / f"{jury.id}.zip", jury, w, cache),
            "cms": lambda w: check_cms(packages / "cms" / jury.id, jury, w, pdf_expected),
            "polygon": lambda w: check_polygon(packages / "polygon" / jury.id, jury, w, cache, pdf_expected),
            "ejudge": lambda w: check_ejudge(packages / "ejudge", jury, w, cache, statements_expected),
            "dmoj": lambda w: check_dmoj(packages / "dmoj" / jury.id, jury, w, cache),
            "hydro": lambda w: check_hydro(packages / "hydro" / f"{jury.id}.zip", jury, w, cache),
        }
        for name in ("dmoj", "hydro"):
            path = packages / name
            if not path.exists():
                note(f"{name}: no package (the checker has no {'dmoj' if name == 'dmoj' else 'lemon'} "
                     "protocol yet): not checked")
                del steps[name]
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            jobs = {}
            for name, step in steps.items():
                work = temp / name
                work.mkdir()
                jobs[name] = pool.submit(step, work)
            for name, job in jobs.items():
                try:
                    job.result()
                except Exception as error:  # a package the step cannot even open
                    expect(False, f"{name}: {type(error).__name__}: {error}")
        cache.close()
    judge_tools.finish("every problem package holds as its judge's tool reads it")


if __name__ == "__main__":
    main()
