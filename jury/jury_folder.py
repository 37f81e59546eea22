"""The jury's folder: one problem as its jury keeps it, laid out as the ICPC
problem package format 2025-09 lays out a problem, read and checked.

    JURY/problem.yaml                 the metadata (below)
    JURY/statement/problem.LANG.md    the statement in Markdown, a file per
                                      language of name (statement_pandoc.py)
    JURY/data/sample/NAME.in          the samples, with their answers NAME.ans:
                                      the statements show them, judged first
    JURY/data/secret/NAME.in          the tests, with their answers NAME.ans
    JURY/data/invalid_input/NAME.in   optional: inputs that `check --validate`
                                      must refuse
    JURY/data/valid_output/           optional: NAME.in, NAME.out (and NAME.ans):
    JURY/data/invalid_output/         outputs the checker must accept, or reject
    JURY/data/test_group.yaml         optional: the checker's options, as the
                                      format passes them to an output validator:
                                      output_validator_args: [--lang=en, --partial=0.5]
    JURY/submissions/VERDICT/FILE     optional: solutions by the verdict they
                                      must get: accepted, wrong_answer,
                                      time_limit_exceeded, run_time_error
    JURY/README.md                    optional, for the jury; not packaged

What data/ holds (which files are tests, answers and cases, and what is
refused there) is check's to decide, written once in check
(src/jury/jury_folder.h): the command reads data/ through one `check
--manifest JURY`, which validates every input, verifies every answer, makes
every missing one and judges every output case in one process, and lists
them (docs/jury.md, "--manifest"); `check --verify JURY` says the same of
the same folder.  The problem's short name (the judges' id) is
the folder's name, as in the format: a-z and 0-9.

problem.yaml holds the format's keys:

    problem_format_version: 2025-09
    type: pass-fail                  # optional; scoring with test groups in data/secret/
    name:                            # a map by language, or a string (English)
      en: Parentheses for the maximum
      ru: Скобки для максимума
    uuid: 8f4e2b1c-...               # kept from build to build
    license: cc by-sa                # unknown (the default), public domain, cc0,
                                     # cc by, cc by-sa, educational, permission
    rights_owner: ...                # needed, or credits or source, unless the
    credits:                         # license is unknown or public domain; credits
      authors: [A. Author, ...]      # is a string (the author) or a map of roles
    source: ...                      # a string, or name: and url:
    limits:
      time_limit: 1                  # seconds
      memory: 256                    # MiB

read(folder, check) checks all of it (data/ by check --manifest, the rest
here) and returns a Problem; a missing or faulty part raises JuryError
naming the file (as check shows names: screen_text.py).  It only reads the
folder: every file it reads is a regular file inside it (a symbolic link
that leads out of it is refused), of a bounded size.
"""

import dataclasses
import os
import pathlib
import re
import stat
import subprocess
import uuid as uuid_module

import jury_yaml
import screen_text
import statement_pandoc

FORMAT_VERSION = "2025-09"
LICENCES = ("unknown", "public domain", "cc0", "cc by", "cc by-sa", "educational", "permission")
VERDICTS = ("accepted", "wrong_answer", "time_limit_exceeded", "run_time_error")
PROBLEM_KEYS = ("problem_format_version", "type", "name", "uuid", "credits", "source", "license",
                "rights_owner", "limits")
LIMIT_KEYS = ("time_limit", "memory")
CREDIT_ROLES = ("authors", "contributors", "testers", "packagers", "acknowledgements")
TOP_PARTS = ("problem.yaml", "statement", "data", "submissions", "README.md")
# The checker's native exit codes: accepted, and the rejections (wrong
# answer, presentation error, partial credit); 5 is its failure.
NATIVE_ACCEPTED = 0
NATIVE_REJECTED = {1: "wrong answer", 2: "presentation error", 6: "partially correct"}
# The largest file of the folder that is read: a test's input is one line of
# at most 255 characters, so 1 MiB is already far beyond any; a statement,
# the metadata and a solution are text of a few kilobytes.
MAX_FILE_BYTES = 1 << 20
# check's --partial values: 0, 1, or 0. and 1 to 9 digits.
PARTIAL = re.compile(r"0|1|0\.[0-9]{1,9}")


class JuryError(Exception):
    """A missing or faulty part of the jury's folder, naming the file."""


@dataclasses.dataclass
class Test:
    name: str            # NAME of NAME.in
    given: bytes         # the input
    answer: bytes        # the answer file as the packages hold it
    source: str          # where the input came from, for messages
    solved: bool = False  # the answer was made by check --solve
    group: str = ""      # its group of data/secret/, "" outside one


@dataclasses.dataclass
class Group:
    """A test group of data/secret/ as check --manifest lists it."""
    name: str
    points: int          # its max_score
    aggregation: str     # pass-fail, sum or min (test_group.yaml's score_aggregation)


@dataclasses.dataclass
class Output:
    name: str
    given: bytes
    answer: bytes
    output: bytes


@dataclasses.dataclass
class Problem:
    folder: pathlib.Path
    id: str
    uuid: str
    scoring: bool         # problem.yaml's type: scoring (a problem with test groups)
    names: dict           # language -> name, in the file's order
    licence: str
    rights_owner: str
    credits: dict         # role (CREDIT_ROLES) -> [person], in the file's order
    source: str
    source_url: str
    time_limit: float     # seconds
    memory_limit: int     # MiB
    checker_language: str
    partial: str          # check's --partial, or "" for its default
    validator_args: list  # output_validator_args as the jury wrote them
    statements: dict      # language -> (Markdown text, its headings)
    samples: list
    tests: list
    groups: list          # Group, by name; empty when the tests have none
    invalid_inputs: list  # (name, bytes)
    valid_outputs: list
    invalid_outputs: list
    solutions: dict       # verdict -> [(file name, bytes)]
    notes: list           # what the command tells the jury besides errors

    @property
    def languages(self):
        return list(self.names)

    @property
    def authors(self):
        return self.credits.get("authors", [])

    @property
    def time_limit_text(self):
        """The time limit as the shortest decimal: 1, 2.5."""
        return format_number(self.time_limit)


def format_number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".")


def shown(path):
    return screen_text.shown(path)


class Reader:
    """The jury's folder FOLDER, read only where it lies: every path is
    resolved and must stay inside it."""

    def __init__(self, folder, progress=None):
        self.folder = folder
        self.root = folder.resolve()
        self.progress = progress or (lambda text: None)

    def relative(self, path):
        return path.relative_to(self.folder).as_posix()

    def real(self, path):
        """PATH resolved, inside the folder; a JuryError otherwise."""
        try:
            real = path.resolve(strict=True)
        except FileNotFoundError:
            if path.is_symlink():
                raise JuryError(f"{shown(path)}: a symbolic link to nothing ({shown(os.readlink(path))})")
            raise JuryError(f"{shown(path)}: missing")
        except RuntimeError:
            raise JuryError(f"{shown(path)}: a loop of symbolic links")
        except OSError as error:
            if error.errno == 40:  # ELOOP
                raise JuryError(f"{shown(path)}: a loop of symbolic links")
            raise JuryError(f"{shown(path)}: cannot be read ({error.strerror})")
        if real != self.root and self.root not in real.parents:
            raise JuryError(f"{shown(path)}: a symbolic link that leads out of the jury's folder "
                            f"(to {shown(real)}); keep the file inside the folder")
        return real

    def is_dir(self, path):
        return stat.S_ISDIR(os.stat(self.real(path)).st_mode)

    def exists(self, path):
        return os.path.lexists(path)

    def entries(self, directory):
        """The files and folders of DIRECTORY in name order, without hidden
        ones (.gitignore and the like)."""
        real = self.real(directory)
        if not stat.S_ISDIR(os.stat(real).st_mode):
            raise JuryError(f"{shown(directory)}: not a folder")
        try:
            names = sorted(os.listdir(real))
        except OSError as error:
            raise JuryError(f"{shown(directory)}: cannot be read ({error.strerror})")
        return [directory / name for name in names if not name.startswith(".")]

    def read(self, path, limit=MAX_FILE_BYTES):
        """The bytes of the regular file PATH, of at most LIMIT bytes (a
        larger one is refused by its size, before it is read)."""
        real = self.real(path)
        info = os.stat(real)
        if not stat.S_ISREG(info.st_mode):
            raise JuryError(f"{shown(path)}: not a regular file")
        if info.st_size > limit:
            raise JuryError(f"{shown(path)}: {info.st_size} bytes, more than the {limit} that a file "
                            "of a jury's folder may hold")
        try:
            with open(real, "rb") as file:
                data = file.read(limit + 1)
        except OSError as error:
            raise JuryError(f"{shown(path)}: cannot be read ({error.strerror})")
        if len(data) > limit:
            raise JuryError(f"{shown(path)}: more than the {limit} bytes that a file of a jury's folder may hold")
        return data

    def text(self, path):
        data = self.read(path)
        try:
            return data.decode("utf-8")
        except UnicodeDecodeError as error:
            raise JuryError(f"{shown(path)}: not UTF-8 ({error})")

    def yaml(self, path):
        try:
            return jury_yaml.parse(self.text(path), shown(path))
        except jury_yaml.YamlError as error:
            raise JuryError(str(error))


def one_line(value, where, field, plain=False):
    """VALUE of FIELD as one line of text; refused by field otherwise."""
    if not isinstance(value, str):
        raise JuryError(f"{where}: {field}: a text, not a {'list' if isinstance(value, list) else 'map'}")
    bad = jury_yaml.control_character(value)
    if bad is not None:
        what = "a line break" if bad in "\n\r\u2028\u2029" else f"a control character (U+{ord(bad):04X})"
        raise JuryError(f"{where}: {field}: {what}; the value is one line of text")
    value = value.strip()
    if not value:
        raise JuryError(f"{where}: {field} is empty")
    if plain and (any(c in value for c in "\"\\{}$#%&^_~<>|`") or value != " ".join(value.split())):
        raise JuryError(f"{where}: {field}: {shown(value)}: a name of plain words, without "
                        "\" \\ { } $ # % & ^ _ ~ < > | `")
    return value


def people(value, where, field):
    """A person or a list of persons."""
    items = value if isinstance(value, list) else [value]
    return [one_line(item, where, f"{field}[{number}]" if isinstance(value, list) else field)
            for number, item in enumerate(items)]


def read_metadata(reader):
    folder = reader.folder
    path = folder / "problem.yaml"
    where = shown(path)
    if not reader.exists(path):
        raise JuryError(f"{where}: missing: the problem's metadata (problem_format_version, name, uuid, "
                        "license, limits)")
    data = reader.yaml(path)
    for key in data:
        if key not in PROBLEM_KEYS:
            raise JuryError(f"{where}: the key '{key}', which check-package does not read; the keys are "
                            + ", ".join(PROBLEM_KEYS))
    version = data.get("problem_format_version")
    if version != FORMAT_VERSION:
        raise JuryError(f"{where}: problem_format_version: {FORMAT_VERSION}, the format the folder is laid "
                        f"out in" + (f" (not {shown(version)})" if isinstance(version, str) else ""))
    kind = data.get("type", "pass-fail")
    if kind not in ("pass-fail", "scoring"):
        raise JuryError(f"{where}: type: pass-fail, or scoring with test groups in data/secret/ "
                        f"(not {shown(kind)})")
    identifier = reader.root.name
    if not re.fullmatch(r"[a-z0-9]{1,32}", identifier):
        raise JuryError(f"{shown(folder)}: the folder's name '{shown(identifier)}' is the problem's short "
                        "name (the judges' id): a-z and 0-9 only, at most 32")

    if "uuid" not in data:
        raise JuryError(f"{where}: no uuid; a fresh one: uuid: {uuid_module.uuid4()} "
                        "(keep it from build to build)")
    uuid = one_line(data["uuid"], where, "uuid")
    try:
        if str(uuid_module.UUID(uuid)) != uuid.lower():
            raise ValueError
    except ValueError:
        raise JuryError(f"{where}: uuid '{shown(uuid)}' is not written as a UUID (8-4-4-4-12 "
                        "hexadecimal digits)")

    if "name" not in data:
        raise JuryError(f"{where}: no name: the problem's name, a map by language (en: ...)")
    given = data["name"]
    if isinstance(given, str):
        given = {"en": given}
    if not isinstance(given, dict) or not given:
        raise JuryError(f"{where}: name: the problem's name, a map by language (en: ...)")
    names = {}
    for key, value in given.items():
        if not re.fullmatch(r"[a-z]{2}", key):
            raise JuryError(f"{where}: name.{key}: a two-letter language code (en, ru)")
        names[key] = one_line(value, where, f"name.{key}", plain=True)

    licence = one_line(data.get("license", "unknown"), where, "license")
    if licence not in LICENCES:
        raise JuryError(f"{where}: license '{shown(licence)}': one of " + ", ".join(LICENCES))
    rights_owner = one_line(data["rights_owner"], where, "rights_owner") if "rights_owner" in data else ""
    credits = {}
    if "credits" in data:
        value = data["credits"]
        if isinstance(value, dict):
            for role, persons in value.items():
                if role not in CREDIT_ROLES:
                    raise JuryError(f"{where}: credits.{role}, which check-package does not read; the roles "
                                    "are " + ", ".join(CREDIT_ROLES))
                credits[role] = people(persons, where, f"credits.{role}")
        else:
            credits["authors"] = people(value, where, "credits")
    source, source_url = "", ""
    if "source" in data:
        value = data["source"]
        if isinstance(value, dict):
            for key in value:
                if key not in ("name", "url"):
                    raise JuryError(f"{where}: source.{key}: the source is a text, or name: and url:")
            if "name" not in value:
                raise JuryError(f"{where}: source: no name")
            source = one_line(value["name"], where, "source.name")
            source_url = one_line(value["url"], where, "source.url") if "url" in value else ""
        else:
            source = one_line(value, where, "source")
    if licence not in ("unknown", "public domain") and not (rights_owner or credits.get("authors") or source):
        raise JuryError(f"{where}: license '{licence}' needs a rights_owner (or credits.authors or source)")

    limits = data.get("limits")
    if not isinstance(limits, dict):
        raise JuryError(f"{where}: no limits: time_limit (seconds) and memory (MiB), which the judges with "
                        "a fixed limit need")
    for key in limits:
        if key not in LIMIT_KEYS:
            raise JuryError(f"{where}: limits.{key}, which check-package does not read; the limits are "
                            + ", ".join(LIMIT_KEYS))
    text = limits.get("time_limit")
    try:
        time_limit = float(one_line(text, where, "limits.time_limit")) if text is not None else None
        if time_limit is None or not 0 < time_limit <= 60 or round(time_limit, 3) != time_limit:
            raise ValueError
    except ValueError:
        raise JuryError(f"{where}: limits.time_limit" + (f" '{shown(text)}'" if isinstance(text, str) else "")
                        + ": seconds, above 0 and at most 60, in thousandths at most (1, 0.5)")
    memory = limits.get("memory")
    if not isinstance(memory, str) or not re.fullmatch(r"[1-9][0-9]{0,5}", memory) \
            or not 16 <= int(memory) <= 65536:
        raise JuryError(f"{where}: limits.memory" + (f" '{shown(memory)}'" if isinstance(memory, str) else "")
                        + ": an integer number of MiB from 16 to 65536")
    return dict(id=identifier, uuid=uuid.lower(), scoring=kind == "scoring", names=names, licence=licence,
                rights_owner=rights_owner, credits=credits, source=source, source_url=source_url,
                time_limit=time_limit, memory_limit=int(memory))


def read_checker_options(reader):
    """The checker's options: output_validator_args of data/test_group.yaml,
    as check takes them (--lang=ru|en, --partial=P)."""
    path = reader.folder / "data" / "test_group.yaml"
    options = dict(checker_language="ru", partial="", validator_args=[])
    if not reader.exists(path):
        return options
    where = shown(path)
    data = reader.yaml(path)
    for key in data:
        if key != "output_validator_args":
            raise JuryError(f"{where}: the key '{key}', which check-package does not read; the key is "
                            "output_validator_args (the checker's options)")
    args = data.get("output_validator_args", [])
    if isinstance(args, str):
        raise JuryError(f"{where}: output_validator_args: a list, e.g. [--lang=en]")
    seen = set()
    for arg in args:
        if not isinstance(arg, str):
            raise JuryError(f"{where}: output_validator_args: a list of texts")
        option, _, value = arg.partition("=")
        if option in seen:
            raise JuryError(f"{where}: output_validator_args: {option} twice")
        seen.add(option)
        if option == "--lang" and value in ("ru", "en"):
            options["checker_language"] = value
        elif option == "--partial" and PARTIAL.fullmatch(value):
            options["partial"] = value
        else:
            raise JuryError(f"{where}: output_validator_args: '{shown(arg)}'; the checker's options are "
                            "--lang=ru|en and --partial=P (0, 1, or 0. and 1 to 9 digits)")
    options["validator_args"] = list(args)
    return options


def read_statements(reader, names):
    directory = reader.folder / "statement"
    if not reader.exists(directory):
        raise JuryError(f"{shown(directory)}: missing: the statement, problem.LANG.md for each language "
                        "of name")
    statements = {}
    listed = reader.entries(directory)
    for language in names:
        path = directory / f"problem.{language}.md"
        if path not in listed:
            raise JuryError(f"{shown(path)}: missing: the statement in the language of name.{language}")
        text = reader.text(path)
        try:
            headings = statement_pandoc.outline(text, shown(path))
        except statement_pandoc.StatementError as error:
            raise JuryError(str(error))
        for level, title, line in headings:
            if title.strip().lower() in {name.lower() for name in names.values()}:
                raise JuryError(f"{shown(path)} line {line}: a heading holds the problem's name, which the "
                                "judge prints itself")
        statements[language] = (text, headings)
    for path in listed:
        match = re.fullmatch(r"problem\.([a-z]{2})\.md", path.name)
        if not match or match.group(1) not in names:
            raise JuryError(f"{shown(path)}: not a statement of a language of name "
                            f"(statement/ holds problem.LANG.md for {', '.join(names)})")
    return statements


def run(command, stdin=None):
    """COMMAND's result; a list among its parts (the check program with its
    options) stands for its items."""
    parts = []
    for part in command:
        parts += [str(item) for item in part] if isinstance(part, list) else [str(part)]
    return subprocess.run(parts, input=stdin, capture_output=True)


def said(result):
    """What check said of a fault: its message (standard error), else what
    it wrote, on one line."""
    text = (result.stderr.strip() or result.stdout.strip()).decode("utf-8", "replace")
    return " / ".join(line.strip() for line in text.splitlines() if line.strip())


MANIFEST_FIELDS = ("place", "name", "input", "answer", "output", "verdict", "file", "comment", "fix", "solution",
                   "group")
ESCAPES = {"\\": "\\", "t": "\t", "n": "\n", "r": "\r"}


def unescape(field):
    """A field of check --manifest as it was: \\\\ \\t \\n \\r and \\xHH undone."""
    out, k = bytearray(), 0
    while k < len(field):
        byte = field[k]
        if byte == 0x5C and k + 1 < len(field):
            letter = chr(field[k + 1])
            if letter == "x":
                out.append(int(field[k + 2:k + 4], 16))
                k += 4
                continue
            out += ESCAPES[letter].encode()
            k += 2
            continue
        out.append(byte)
        k += 1
    return bytes(out)


def manifest(output):
    """The groups and tests that check --manifest listed: a list of Group,
    and a list of dicts of MANIFEST_FIELDS each, bytes."""
    lines = output.split(b"\n")
    if not lines or lines[0] != b"check-manifest 2" or lines[-1] != b"" or not lines[-2].startswith(b"end\t"):
        raise JuryError("check --manifest: not a listing of tests: " + output[:200].decode("utf-8", "replace"))
    groups, tests = [], []
    for line in lines[1:-2]:
        fields = line.split(b"\t")
        if fields[0] == b"group" and len(fields) == 4 and not tests:
            groups.append(Group(os.fsdecode(unescape(fields[1])), int(fields[2]), fields[3].decode()))
            continue
        if fields[0] != b"test" or len(fields) != 1 + len(MANIFEST_FIELDS):
            raise JuryError("check --manifest: not a test's line: " + line.decode("utf-8", "replace"))
        tests.append(dict(zip(MANIFEST_FIELDS, map(unescape, fields[1:]))))
    if int(lines[-2][4:]) != len(tests):
        raise JuryError("check --manifest: the listing is cut short")
    return groups, tests


def read_data(reader, check, notes):
    """The tests and cases of data/ as one `check --manifest` of the folder
    finds and judges them (check decides which files are tests, answers and
    cases, and what is refused): a dict of samples, tests, invalid_inputs,
    valid_outputs and invalid_outputs.  A refusal, or the first test that
    does not hold, is the JuryError, naming the file."""
    reader.progress("checking data/")
    result = run([check, "--manifest", str(reader.folder)])
    # check joins the folder "." to a name as "./NAME", which the command
    # shows as NAME.
    dotted = str(reader.folder) == "."
    if result.returncode != 0:
        fault = said(result)
        for word in ("ОШИБКА ", "FAIL "):
            fault = fault[len(word):] if fault.startswith(word) else fault
        raise JuryError(fault[2:] if dotted and fault.startswith("./") else fault)
    data = dict(samples=[], tests=[], invalid_inputs=[], valid_outputs=[], invalid_outputs=[])
    lists = dict(sample="samples", secret="tests", invalid_input="invalid_inputs",
                 valid_output="valid_outputs", invalid_output="invalid_outputs")
    data["groups"], listed = manifest(result.stdout)
    for test in listed:
        if test["verdict"] != b"ok":
            raise JuryError(f"{shown(pathlib.Path(os.fsdecode(test['file'])))}: "
                            f"{test['comment'].decode('utf-8')}")
        path = pathlib.Path(os.fsdecode(test["input"]))
        name = os.fsdecode(test["name"])
        given = path.read_bytes()
        place = test["place"].decode()
        if place == "invalid_input":
            data["invalid_inputs"].append((name, given))
            continue
        answer = test["solution"]
        answer_path = pathlib.Path(os.fsdecode(test["answer"])) if test["answer"] else None
        if answer_path and not answer:
            answer = answer_path.read_bytes()
        if place in ("valid_output", "invalid_output"):
            output = pathlib.Path(os.fsdecode(test["output"])).read_bytes()
            data[lists[place]].append(Output(name, given, answer, output))
            continue
        if answer_path and test["solution"]:
            notes.append(f"{shown(reader.relative(answer_path))} holds the value alone: the packages hold "
                         "check --solve's answer (the value and an expression), since the judges' tools check "
                         "every answer file as an output too")
        data[lists[place]].append(Test(name, given, answer, reader.relative(path), not answer_path,
                                       os.fsdecode(test["group"])))
    return data


def read_solutions(reader):
    directory = reader.folder / "submissions"
    solutions = {}
    if not reader.exists(directory):
        return solutions
    for path in reader.entries(directory):
        if path.name not in VERDICTS or not reader.is_dir(path):
            raise JuryError(f"{shown(path)}: submissions/ holds folders named by verdict: " + ", ".join(VERDICTS))
        files = []
        for source in reader.entries(path):
            if reader.is_dir(source) or not re.fullmatch(r"[A-Za-z0-9][A-Za-z0-9_.-]*\.[A-Za-z0-9+]+",
                                                         source.name):
                raise JuryError(f"{shown(source)}: a submission is one source file named NAME.EXT "
                                "(letters, digits, _ . -)")
            files.append((source.name, reader.read(source)))
        if files:
            solutions[path.name] = files
    return solutions


def check_parts(reader, directory, parts, what):
    for path in reader.entries(directory):
        if path.name not in parts:
            raise JuryError(f"{shown(path)}: not a part of {what} ("
                            + ", ".join(p if "." in p else p + "/" for p in parts) + ")")


def read(folder, check, language="ru", progress=None):
    """The problem of the jury's FOLDER, every part checked with CHECK, whose
    messages are in LANGUAGE; PROGRESS(text), where given, hears of each
    file as it is checked."""
    folder = pathlib.Path(folder)
    if not folder.is_dir():
        raise JuryError(f"{shown(folder)}: not a folder")
    check = [check, f"--lang={language}"]
    reader = Reader(folder, progress)
    check_parts(reader, folder, TOP_PARTS, "a jury's folder")
    meta = read_metadata(reader)
    meta.update(read_checker_options(reader))
    statements = read_statements(reader, meta["names"])
    notes = []
    if not reader.exists(folder / "data"):
        raise JuryError(f"{shown(folder / 'data')}: missing: the tests (data/secret/NAME.in, with NAME.ans)")
    data = read_data(reader, check, notes)
    if meta["scoring"] != bool(data["groups"]):
        raise JuryError(f"{shown(folder / 'problem.yaml')}: type: scoring is a problem with test groups in "
                        "data/secret/, and pass-fail one without: "
                        + ("data/secret/ has none" if meta["scoring"] else "data/secret/ has groups"))
    solutions = read_solutions(reader)
    if not solutions.get("accepted"):
        notes.append("no submissions/accepted/: problemtools refuses a problem without an accepted "
                     "submission, and sets the legacy format's time limit from it")
    if meta["licence"] == "unknown":
        notes.append("problem.yaml: license unknown: the judges' tools warn that such a problem "
                     "cannot be used; name its license")
    return Problem(folder=folder, statements=statements, solutions=solutions, notes=notes, **data, **meta)
