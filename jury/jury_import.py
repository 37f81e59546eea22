"""check-jury import SOURCE FOLDER: a problem that a jury already has, as a
legacy Kattis folder (problemtools' layout) or a Polygon package (a folder
with problem.xml, or its zip), written as a jury's folder in the ICPC
format's layout (jury_folder.py) with this task's checker in place of its
own:

    legacy Kattis                          the jury's folder
    problem.yaml name, author, source,     problem.yaml (name in each statement
      license, rights_owner, uuid,           language; a fresh uuid if none;
      limits.memory (.timelimit, or          time_limit 1 s if none is given)
      limits.time_limit)
    validator_flags of check's options     data/test_group.yaml
    problem_statement/problem.LANG.tex     statement/problem.LANG.md (pandoc)
    data/sample/, data/secret/ (NAME.in,   data/sample/, data/secret/ (groups
      NAME.ans, in groups too)               flattened: GROUP-NAME)
    submissions/VERDICT/FILE               submissions/VERDICT/FILE

    Polygon                                the jury's folder
    problem.xml short-name, names,         problem.yaml
      time-limit, memory-limit
    the testset's tests by its patterns    data/sample/ (sample="true"),
      (tests/%02d, tests/%02d.a)             data/secret/, named by number
    statement-sections/LANGUAGE/           statement/problem.LANG.md (pandoc):
      legend, input, output, notes           the legend, ## Input, ## Output,
                                             ## Notes
    solutions by tag (main, accepted,      submissions/VERDICT/FILE
      wrong-answer, time-limit-exceeded,
      presentation-error)

What it cannot carry over is listed (Import.left), and written into the
folder's README.md: another checker and its options, validators,
interactors, generators that it does not run (a generated test without its
file), groups and points, file input and output, solutions of other tags,
tutorials, statements in other forms.

It reads the source as jury_folder.Reader reads a jury's folder: a symbolic
link that leads out of it, a file beyond the bound, a name or metadata with
control characters are refused, naming the file.  A zip is read without
unpacking what is not safe: a name that is absolute or climbs out (..), a
link, more than ZIP_FILES entries or ZIP_BYTES bytes.  LaTeX is converted
by pandoc with --sandbox (no file is read besides the text given).  The
folder written is read back by jury_folder.read (every input validated,
every answer verified by check); on a fault nothing is left of it.

    imported(source, folder, check, language, progress) -> Import
"""

import dataclasses
import pathlib
import re
import shutil
import stat
import subprocess
import tempfile
import uuid as uuid_module
import xml.etree.ElementTree as ElementTree
import zipfile

import jury_folder
import jury_yaml
from jury_folder import JuryError, one_line, shown

ZIP_FILES = 20000
ZIP_BYTES = 512 << 20
POLYGON_LANGUAGES = {"english": "en", "russian": "ru", "ukrainian": "uk", "german": "de", "french": "fr",
                     "spanish": "es", "italian": "it", "polish": "pl"}
POLYGON_VERDICTS = {"main": "accepted", "accepted": "accepted", "wrong-answer": "wrong_answer",
                    "presentation-error": "wrong_answer", "time-limit-exceeded": "time_limit_exceeded"}
# The headings of a statement's input and output sections, by language.
HEADINGS = {"en": ("Input", "Output", "Notes"),
            "ru": ("Формат входных данных", "Формат выходных данных", "Примечание")}
LEGACY_KEYS = ("problem_format_version", "type", "name", "uuid", "author", "source", "source_url", "license",
               "rights_owner", "limits", "validation", "validator_flags", "keywords")
CHECK_OPTION = re.compile(r"--lang=(ru|en)|--partial=(0|1|0\.[0-9]{1,9})")


@dataclasses.dataclass
class Import:
    kind: str                 # "legacy Kattis folder" or "Polygon package"
    names: dict = dataclasses.field(default_factory=dict)
    uuid: str = ""
    licence: str = "unknown"
    rights_owner: str = ""
    authors: list = dataclasses.field(default_factory=list)
    source: str = ""
    source_url: str = ""
    time_limit: str = "1"
    memory: str = "256"
    validator_args: list = dataclasses.field(default_factory=list)
    statements: dict = dataclasses.field(default_factory=dict)   # language -> Markdown
    samples: list = dataclasses.field(default_factory=list)      # (name, input, answer or None)
    tests: list = dataclasses.field(default_factory=list)
    solutions: dict = dataclasses.field(default_factory=dict)    # verdict -> [(name, bytes)]
    left: list = dataclasses.field(default_factory=list)         # what is not carried over
    written: list = dataclasses.field(default_factory=list)      # files written, relative


def clean_name(path):
    """PATH's last part, refused where it holds a control character."""
    if jury_yaml.control_character(path.name) is not None:
        raise JuryError(f"{shown(path)}: a control character in the name")
    return path.name


def test_name(name, taken, where, result):
    """NAME as a test's name of the jury's folder (letters, digits, - and _),
    unique among TAKEN; a name changed is listed."""
    fixed = re.sub(r"[^A-Za-z0-9_-]", "-", name)[:64].strip("-_") or "test"
    fixed = fixed if fixed[0].isalnum() else "t" + fixed[:63]
    base, number = fixed, 2
    while fixed in taken:
        fixed = f"{base[:60]}-{number}"
        number += 1
    taken.add(fixed)
    if fixed != name:
        result.left.append(f"{where}: named {fixed} (a test's name is letters, digits, - and _)")
    return fixed


# ---- the source as a folder: itself, or a zip unpacked with care ----

def unpack(archive, into):
    """The zip ARCHIVE unpacked into INTO, refusing what is not safe."""
    try:
        with zipfile.ZipFile(archive) as zipped:
            members = zipped.infolist()
            if len(members) > ZIP_FILES:
                raise JuryError(f"{shown(archive)}: {len(members)} entries, more than the {ZIP_FILES} read")
            if sum(member.file_size for member in members) > ZIP_BYTES:
                raise JuryError(f"{shown(archive)}: more than the {ZIP_BYTES} bytes read, unpacked")
            unpacked = 0
            for member in members:
                name = member.filename
                parts = name.rstrip("/").split("/")
                if name.startswith("/") or "\\" in name or ":" in parts[0] or ".." in parts or "" in parts \
                        or jury_yaml.control_character(name) is not None:
                    raise JuryError(f"{shown(archive)}: the entry '{shown(name)}', which would be written "
                                    "outside the package's folder or has a control character in its name")
                kind = stat.S_IFMT(member.external_attr >> 16)
                if kind not in (0, stat.S_IFREG, stat.S_IFDIR):
                    raise JuryError(f"{shown(archive)}: the entry '{shown(name)}' is not a file nor a folder "
                                    "(a symbolic link?)")
                target = into.joinpath(*parts)
                if member.is_dir():
                    target.mkdir(parents=True, exist_ok=True)
                    continue
                target.parent.mkdir(parents=True, exist_ok=True)
                with zipped.open(member) as given, open(target, "xb") as taken:
                    # The sizes a zip declares may lie: the bytes are counted
                    # as they come, each entry's and all of them.
                    left = jury_folder.MAX_FILE_BYTES * 64
                    while True:
                        chunk = given.read(1 << 16)
                        if not chunk:
                            break
                        left -= len(chunk)
                        unpacked += len(chunk)
                        if left < 0 or unpacked > ZIP_BYTES:
                            raise JuryError(f"{shown(archive)}: the entry '{shown(name)}' is too large")
                        taken.write(chunk)
    except (zipfile.BadZipFile, zipfile.LargeZipFile, NotImplementedError, EOFError) as error:
        raise JuryError(f"{shown(archive)}: not a zip that can be read ({error})")
    except FileExistsError as error:
        raise JuryError(f"{shown(archive)}: the entry {shown(error.filename)} twice")
    entries = [p for p in into.iterdir() if not p.name.startswith(".")]
    # A package zipped with its folder: the folder itself.
    if len(entries) == 1 and entries[0].is_dir() and not (into / "problem.xml").exists() \
            and not (into / "problem.yaml").exists():
        return entries[0]
    return into


# ---- LaTeX to Markdown ----

def markdown(latex, where, result):
    """The LaTeX text as pandoc's Markdown, its sections as ## headings; the
    text as it was, listed, where pandoc cannot convert it."""
    if not latex.strip():
        return ""
    pandoc = shutil.which("pandoc")
    if pandoc is None:
        result.left.append(f"{where}: kept as LaTeX, for pandoc is not installed; convert it to Markdown")
        return latex.strip() + "\n"
    try:
        done = subprocess.run([pandoc, "--sandbox", "-f", "latex", "-t", "markdown-header_attributes",
                               "--shift-heading-level-by=1", "--wrap=auto", "--columns=79"],
                              input=latex.encode("utf-8"), capture_output=True, timeout=60)
    except subprocess.TimeoutExpired:
        raise JuryError(f"{where}: pandoc took over a minute to convert it")
    if done.returncode != 0:
        said = done.stderr.decode("utf-8", "replace").strip().splitlines()
        raise JuryError(f"{where}: pandoc cannot convert it: {shown(said[-1] if said else done.returncode)}")
    return done.stdout.decode("utf-8", "replace").strip() + "\n"


def without_problemname(latex):
    return re.sub(r"^\s*\\problemname\{[^\n]*\}[ \t]*\n?", "", latex, count=1, flags=re.M)


# ---- a legacy Kattis folder ----

def legacy(reader, result):
    folder = reader.folder
    path = folder / "problem.yaml"
    where = shown(path)
    data = reader.yaml(path)
    for key in data:
        if key not in LEGACY_KEYS:
            result.left.append(f"problem.yaml: {key}: not read")
    version = data.get("problem_format_version", "legacy")
    if version not in ("legacy", "1.0"):
        raise JuryError(f"{where}: problem_format_version {shown(version)}: "
                        + ("already the jury's folder's format: check-jury package reads it as it is"
                           if version == jury_folder.FORMAT_VERSION else "not the legacy format"))
    if data.get("type", "pass-fail") != "pass-fail":
        result.left.append(f"problem.yaml: type {shown(data['type'])}: the jury's folder is pass-fail")
    validation = data.get("validation", "default")
    if not isinstance(validation, str) or validation.split()[0] not in ("default", "custom"):
        raise JuryError(f"{where}: validation: default or custom")
    if "interactive" in validation.split() or "score" in validation.split():
        result.left.append(f"problem.yaml: validation {validation}: the jury's folder's checker is this "
                           "one, neither interactive nor scoring")
    flags = data.get("validator_flags", "")
    flags = one_line(flags, where, "validator_flags").split() if flags else []
    ours = [flag for flag in flags if CHECK_OPTION.fullmatch(flag)]
    if ours == flags and validation.startswith("custom"):
        result.validator_args = ours
    elif flags:
        result.left.append(f"problem.yaml: validator_flags {' '.join(flags)}: "
                           f"{'the default validator' if validation == 'default' else 'another checker'}'s "
                           "options, not carried over")
    if "uuid" in data:
        result.uuid = one_line(data["uuid"], where, "uuid")
    if "license" in data:
        result.licence = one_line(data["license"], where, "license")
    for key in ("rights_owner", "source", "source_url"):
        if key in data:
            setattr(result, key, one_line(data[key], where, key))
    if "author" in data:
        result.authors = [one_line(data["author"], where, "author")]
    limits = data.get("limits", {})
    if not isinstance(limits, dict):
        raise JuryError(f"{where}: limits: a map")
    for key, value in limits.items():
        if key == "memory":
            result.memory = one_line(value, where, "limits.memory")
        elif key == "time_limit":
            result.time_limit = one_line(value, where, "limits.time_limit")
        else:
            result.left.append(f"problem.yaml: limits.{key}: not read (the jury's folder has time_limit "
                               "and memory)")
    timelimit = folder / ".timelimit"
    if "time_limit" not in limits:
        if reader.exists(timelimit):
            result.time_limit = one_line(reader.text(timelimit).strip(), shown(timelimit), ".timelimit")
        else:
            result.left.append("problem.yaml: no time limit (problemtools sets it from the accepted "
                               "solutions): limits.time_limit is 1 s; set the problem's own")

    name = one_line(data.get("name", ""), where, "name") if "name" in data else ""
    statements = folder / "problem_statement"
    if reader.exists(statements):
        for path in reader.entries(statements):
            clean_name(path)
            match = re.fullmatch(r"problem(?:\.([a-z]{2}))?\.tex", path.name)
            if not match:
                result.left.append(f"{reader.relative(path)}: not carried over (only problem.LANG.tex is)")
                continue
            language = match.group(1) or "en"
            text = without_problemname(reader.text(path))
            result.statements[language] = markdown(text, shown(path), result)
            if not name:
                found = re.search(r"\\problemname\{([^\n]*)\}", reader.text(path))
                name = found.group(1).strip() if found else ""
    if not name:
        name = reader.root.name
        result.left.append(f"problem.yaml: no name: named {name}")
    if not result.statements:
        result.left.append("problem_statement/: no statement in LaTeX: statement/problem.en.md is to be "
                           "written")
        result.statements["en"] = "The statement is to be written here.\n"
    for language in result.statements:
        result.names[language] = name
    if len(result.statements) > 1:
        result.left.append(f"problem.yaml: name: one for every language ({', '.join(result.statements)}): "
                           "write each language's own")

    taken = set()
    data_folder = folder / "data"
    for part, into in (("sample", result.samples), ("secret", result.tests)):
        directory = data_folder / part
        if reader.exists(directory):
            legacy_tests(reader, directory, "", into, taken, result)
    if not result.tests:
        raise JuryError(f"{shown(data_folder / 'secret')}: no test")
    if reader.exists(data_folder):
        for path in reader.entries(data_folder):
            clean_name(path)
            if path.name not in ("sample", "secret"):
                result.left.append(f"data/{path.name}: not carried over")

    legacy_solutions(reader, folder / "submissions", result)
    for part in ("input_validators", "input_format_validators", "output_validators"):
        if reader.exists(folder / part):
            what = "checker" if part == "output_validators" else "check --validate"
            result.left.append(f"{part}/: replaced by this task's {what}")
    for path in reader.entries(folder):
        clean_name(path)
        if path.name not in ("problem.yaml", "problem_statement", "data", "submissions", "input_validators",
                             "input_format_validators", "output_validators"):
            result.left.append(f"{path.name}: not carried over")


def legacy_tests(reader, directory, prefix, into, taken, result):
    """The tests of DIRECTORY and of its groups, flattened, in name order."""
    stems = {}
    for path in reader.entries(directory):
        clean_name(path)
        relative = reader.relative(path)
        if reader.is_dir(path):
            result.left.append(f"{relative}/: a test group, flattened (its tests named {path.name}-NAME); "
                               "groups are not carried over")
            legacy_tests(reader, path, f"{prefix}{path.name}-", into, taken, result)
        elif path.suffix in (".in", ".ans"):
            stems.setdefault(path.stem, {})[path.suffix] = path
        else:
            result.left.append(f"{relative}: not carried over (a test is NAME.in with NAME.ans)")
    for stem, parts in sorted(stems.items()):
        if ".in" not in parts:
            result.left.append(f"{reader.relative(parts['.ans'])}: an answer without its input, left out")
            continue
        name = test_name(prefix + stem, taken, reader.relative(parts[".in"]), result)
        answer = reader.read(parts[".ans"]) if ".ans" in parts else None
        into.append((name, reader.read(parts[".in"]), answer))


def legacy_solutions(reader, directory, result):
    if not reader.exists(directory):
        return
    for verdict in reader.entries(directory):
        clean_name(verdict)
        if verdict.name not in jury_folder.VERDICTS or not reader.is_dir(verdict):
            result.left.append(f"submissions/{verdict.name}: not carried over (the verdicts are "
                               + ", ".join(jury_folder.VERDICTS) + ")")
            continue
        for path in reader.entries(verdict):
            clean_name(path)
            add_solution(reader, path, verdict.name, result)


def add_solution(reader, path, verdict, result):
    relative = reader.relative(path)
    if reader.is_dir(path) or not re.fullmatch(r"[A-Za-z0-9][A-Za-z0-9_.-]*\.[A-Za-z0-9+]+", path.name):
        result.left.append(f"{relative}: not carried over (a submission is one source file NAME.EXT)")
        return
    files = result.solutions.setdefault(verdict, [])
    if any(name == path.name for name, _ in files):
        result.left.append(f"{relative}: a second solution of that name for {verdict}, left out")
        return
    files.append((path.name, reader.read(path)))


# ---- a Polygon package ----

def xml_root(reader, path):
    text = reader.read(path)
    if b"<!DOCTYPE" in text or b"<!ENTITY" in text:
        raise JuryError(f"{shown(path)}: a document type or entity declaration, which is not read")
    try:
        return ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise JuryError(f"{shown(path)}: not XML that can be read ({error})")


def package_path(reader, text, where):
    """The package's file at the relative path TEXT."""
    parts = text.split("/")
    if not text or text.startswith("/") or "\\" in text or ".." in parts \
            or jury_yaml.control_character(text) is not None:
        raise JuryError(f"{where}: the path '{shown(text)}' is not a path inside the package")
    return reader.folder.joinpath(*parts)


def pattern_path(pattern, number, where):
    if not re.fullmatch(r"[^%]*%0?[0-9]?d[^%]*", pattern or ""):
        raise JuryError(f"{where}: the path pattern '{shown(pattern)}' is not one number's (tests/%02d)")
    return pattern % number


def polygon(reader, result):
    folder = reader.folder
    path = folder / "problem.xml"
    where = shown(path)
    root = xml_root(reader, path)
    if root.tag != "problem":
        raise JuryError(f"{where}: not a Polygon problem (its root is <{shown(root.tag)}>)")
    names = {}
    for name in root.findall("./names/name"):
        language = POLYGON_LANGUAGES.get(name.get("language", ""))
        if language is None:
            result.left.append(f"problem.xml: the name in {shown(name.get('language', ''))}: no such language here")
            continue
        names[language] = one_line(name.get("value", ""), where, f"name {language}")

    judging = root.find("judging")
    if judging is None:
        raise JuryError(f"{where}: no <judging>: the tests and the limits")
    for attribute in ("input-file", "output-file"):
        if judging.get(attribute):
            result.left.append(f"problem.xml: {attribute} {shown(judging.get(attribute))}: the jury's folder "
                               "reads and writes the standard streams")
    testsets = judging.findall("testset")
    testset = next((t for t in testsets if t.get("name") == "tests"), testsets[0] if testsets else None)
    if testset is None:
        raise JuryError(f"{where}: no <testset>")
    for other in testsets:
        if other is not testset:
            result.left.append(f"problem.xml: the testset {shown(other.get('name', ''))}: only "
                               f"{shown(testset.get('name', ''))} is carried over")
    time_limit = testset.findtext("time-limit", "").strip()
    if not re.fullmatch(r"[0-9]{1,6}", time_limit):
        raise JuryError(f"{where}: time-limit '{shown(time_limit)}': milliseconds")
    result.time_limit = jury_folder.format_number(int(time_limit) / 1000)
    memory = testset.findtext("memory-limit", "").strip()
    if not re.fullmatch(r"[0-9]{1,12}", memory):
        raise JuryError(f"{where}: memory-limit '{shown(memory)}': bytes")
    result.memory = str(int(memory) >> 20)
    if int(memory) & ((1 << 20) - 1):
        result.left.append(f"problem.xml: memory-limit {memory} bytes: {result.memory} MiB, rounded down")
    inputs = testset.findtext("input-path-pattern", "").strip()
    answers = testset.findtext("answer-path-pattern", "").strip()
    tests = testset.findall("./tests/test")
    width = max(2, len(str(len(tests))))
    groups = False
    taken_generated = []
    for number, test in enumerate(tests, 1):
        name = f"{number:0{width}d}"
        given = package_path(reader, pattern_path(inputs, number, where), where)
        generated = test.get("method") == "generated"
        if test.get("group") or test.get("points"):
            groups = True
        if not reader.exists(given):
            if generated:
                result.left.append(f"test {number}: generated by '{shown(test.get('cmd', ''))}', which is not "
                                   "run here, and not in the package: left out")
                continue
            raise JuryError(f"{shown(given)}: missing: the input of test {number}")
        if generated:
            taken_generated.append(number)
        answer = None
        if answers:
            answer_path = package_path(reader, pattern_path(answers, number, where), where)
            if reader.exists(answer_path):
                answer = reader.read(answer_path)
        if answer is None:
            result.left.append(f"test {number}: no answer in the package: made by check --solve")
        into = result.samples if test.get("sample") == "true" else result.tests
        into.append((name, reader.read(given), answer))
    if taken_generated:
        count = len(taken_generated)
        result.left.append(f"{count} generated test{'s' if count > 1 else ''} "
                           f"({', '.join(map(str, taken_generated[:5]))}"
                           f"{', ...' if len(taken_generated) > 5 else ''}): taken as the package holds them; "
                           "their generators are not carried over")
    if groups or testset.find("groups") is not None:
        result.left.append("problem.xml: the test groups and points: not carried over (every test weighs "
                           "the same)")
    if not result.tests:
        raise JuryError(f"{where}: no test that is not a sample")

    sections = folder / "statement-sections"
    languages = [p for p in reader.entries(sections)] if reader.exists(sections) else []
    for directory in languages:
        clean_name(directory)
        language = POLYGON_LANGUAGES.get(directory.name)
        if language is None or not reader.is_dir(directory):
            result.left.append(f"statement-sections/{directory.name}: not carried over (no such language here)")
            continue
        result.statements[language] = polygon_statement(reader, directory, language, result)
        if language not in names:
            name_path = directory / "name.tex"
            names[language] = one_line(reader.text(name_path).strip(), shown(name_path), "name") \
                if reader.exists(name_path) else reader.root.name
    if not result.statements:
        result.left.append("statement-sections/: none: statement/problem.en.md is to be written "
                           "(statements in other forms are not carried over)")
        result.statements["en"] = "The statement is to be written here.\n"
    for language in list(names):
        if language not in result.statements:
            result.left.append(f"problem.xml: the name in {language}, which has no statement here: left out")
            del names[language]
    for language in result.statements:
        names.setdefault(language, root.get("short-name") or reader.root.name)
    result.names = dict(sorted(names.items(), key=lambda item: list(result.statements).index(item[0])))

    assets = root.find("assets")
    if assets is not None:
        checker = assets.find("checker")
        if checker is not None:
            source = checker.find("source")
            what = source.get("path") if source is not None else checker.get("name", "")
            result.left.append(f"the checker {shown(what)} ({shown(checker.get('type', ''))}): replaced by "
                               "this task's checker; its own options and rules are not carried over")
        if assets.find("interactor") is not None:
            result.left.append("the interactor: not carried over (the jury's folder has none)")
        if assets.find("validators") is not None and len(assets.find("validators")):
            result.left.append("the validators: replaced by check --validate")
        for solution in assets.findall("./solutions/solution"):
            source = solution.find("source")
            if source is None:
                continue
            path = package_path(reader, source.get("path", ""), where)
            verdict = POLYGON_VERDICTS.get(solution.get("tag", ""))
            if verdict is None:
                result.left.append(f"{shown(source.get('path', ''))}: its tag {shown(solution.get('tag', ''))} "
                                   "is no verdict of the jury's folder: left out")
                continue
            add_solution(reader, path, verdict, result)
    if root.find("./files/executables") is not None and len(root.find("./files/executables")):
        result.left.append("files/executables: the generators and other programs are not run here")
    for part in ("scripts", "documents", "materials"):
        if reader.exists(folder / part):
            result.left.append(f"{part}/: not carried over")


def polygon_statement(reader, directory, language, result):
    """The Markdown statement of one language's sections."""
    def section(name):
        path = directory / f"{name}.tex"
        return markdown(reader.text(path), shown(path), result) if reader.exists(path) else ""
    heading_in, heading_out, heading_notes = HEADINGS.get(language, HEADINGS["en"])
    parts = [section("legend")]
    for heading, name in ((heading_in, "input"), (heading_out, "output")):
        text = section(name)
        if text:
            parts.append(f"## {heading}\n\n{text}")
    notes = section("notes")
    if notes:
        parts.append(notes if notes.startswith("## ") else f"## {heading_notes}\n\n{notes}")
    for name in ("tutorial", "interaction", "scoring"):
        if reader.exists(directory / f"{name}.tex"):
            result.left.append(f"{reader.relative(directory / (name + '.tex'))}: not carried over")
    return "\n".join(part for part in parts if part)


# ---- the jury's folder written ----

def problem_yaml(result):
    from problem_formats import yaml_string
    lines = ["problem_format_version: 2025-09", "type: pass-fail", "name:"]
    lines += [f"  {language}: {yaml_string(name)}" for language, name in result.names.items()]
    lines.append(f"uuid: {result.uuid}")
    lines.append(f"license: {result.licence}")
    if result.rights_owner:
        lines.append(f"rights_owner: {yaml_string(result.rights_owner)}")
    if result.authors:
        lines += ["credits:", "  authors:"] + [f"    - {yaml_string(a)}" for a in result.authors]
    if result.source:
        if result.source_url:
            lines += ["source:", f"  name: {yaml_string(result.source)}", f"  url: {yaml_string(result.source_url)}"]
        else:
            lines.append(f"source: {yaml_string(result.source)}")
    lines += ["limits:", f"  time_limit: {result.time_limit}", f"  memory: {result.memory}"]
    return "\n".join(lines) + "\n"


def readme(result, source):
    lines = [f"# {result.names[next(iter(result.names))]}", "",
             f"Imported by `check-jury import` from the {result.kind} {source.name}.", ""]
    if result.left:
        lines += ["Not carried over, or changed on the way:", ""] + [f"- {line}" for line in result.left]
    else:
        lines.append("Everything was carried over.")
    return "\n".join(lines) + "\n"


def write(result, folder, source):
    def put(relative, data):
        path = folder / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data if isinstance(data, bytes) else data.encode("utf-8"))
        result.written.append(relative)
    put("problem.yaml", problem_yaml(result))
    for language, text in result.statements.items():
        put(f"statement/problem.{language}.md", text)
    for part, tests in (("sample", result.samples), ("secret", result.tests)):
        for name, given, answer in tests:
            put(f"data/{part}/{name}.in", given)
            if answer is not None:
                put(f"data/{part}/{name}.ans", answer)
    if result.validator_args:
        put("data/test_group.yaml", "output_validator_args:\n"
            + "".join(f"  - {arg}\n" for arg in result.validator_args))
    for verdict, files in result.solutions.items():
        for name, data in files:
            put(f"submissions/{verdict}/{name}", data)
    put("README.md", readme(result, source))


def imported(source, folder, check, language="ru", progress=None):
    """SOURCE (a legacy Kattis folder, a Polygon package or its zip) written
    as the jury's FOLDER, which must not exist, and read back with CHECK;
    the Import, or JuryError naming the file at fault."""
    source, folder = pathlib.Path(source), pathlib.Path(folder)
    progress = progress or (lambda text: None)
    if folder.exists() or folder.is_symlink():
        raise JuryError(f"{shown(folder)}: exists; import writes a folder that does not")
    if not re.fullmatch(r"[a-z0-9]{1,32}", folder.name):
        raise JuryError(f"{shown(folder)}: the folder's name is the problem's short name: a-z and 0-9 only, "
                        "at most 32")
    if not source.exists():
        raise JuryError(f"{shown(source)}: missing")
    real_source = source.resolve()
    real_parent = folder.parent.resolve()
    if real_parent == real_source or real_source in real_parent.parents:
        raise JuryError(f"{shown(folder)}: inside the problem imported, which import never changes")
    with tempfile.TemporaryDirectory(prefix="check-jury-import-") as temp:
        given = source
        if source.is_file():
            progress(f"unpacking {source.name}")
            given = unpack(source, pathlib.Path(temp) / "package")
        reader = jury_folder.Reader(given, progress)
        if reader.exists(given / "problem.xml"):
            result = Import("Polygon package")
            progress("reading problem.xml")
            polygon(reader, result)
        elif reader.exists(given / "problem.yaml"):
            result = Import("legacy Kattis folder")
            progress("reading problem.yaml")
            legacy(reader, result)
        else:
            raise JuryError(f"{shown(source)}: neither a Polygon package (problem.xml) nor a legacy Kattis "
                            "folder (problem.yaml)")
        if not result.uuid:
            result.uuid = str(uuid_module.uuid4())
            result.left.append("problem.yaml: a fresh uuid (keep it from build to build)")
        if result.licence == "unknown":
            result.left.append("problem.yaml: license unknown: name the problem's license")
        try:
            write(result, folder, source)
        except OSError as error:
            shutil.rmtree(folder, ignore_errors=True)
            raise JuryError(f"{shown(folder)}: cannot be written ({error.strerror})")
    try:
        jury_folder.read(folder, check, language, progress)
    except JuryError as error:
        shutil.rmtree(folder, ignore_errors=True)
        raise JuryError(f"the {result.kind} {shown(source)}, written as a jury's folder, does not hold: "
                        f"{error}; nothing is written")
    return result
