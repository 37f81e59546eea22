"""The jury's folder: one problem as its jury keeps it, read and checked.

    JURY/problem.ini            the metadata (below)
    JURY/statement/problem.LANG.md
                                the statement in Markdown, one file per
                                language of [name] (statement_markdown.py)
    JURY/tests/                 the tests: NN with its answer NN.a, or
                                NAME.in with NAME.ans; a missing answer is
                                made by `check --solve`
    JURY/samples/               optional: the samples, in the same forms; the
                                statements show them and they are judged first
    JURY/solutions/VERDICT/     optional: solutions by the verdict they must
                                get: accepted, wrong_answer,
                                time_limit_exceeded, run_time_error
    JURY/invalid_inputs/        optional: NAME.in that `check --validate`
                                must refuse
    JURY/valid_outputs/         optional: NAME.in, NAME.out (and NAME.ans,
    JURY/invalid_outputs/       or it is solved): outputs the checker must
                                accept, or reject

problem.ini:

    [problem]
    id = parentheses            # a-z and 0-9, the judges' short name
    uuid = 8f4e2b1c-...         # kept from build to build
    licence = cc by-sa          # unknown, public domain, cc0, cc by,
                                # cc by-sa, educational or permission
    rights owner = ...          # who holds the rights (needed unless the
    authors = A. Author, ...    # licence is unknown or public domain: the
    source = ...                # rights owner, the authors or the source)
    time limit = 1              # seconds
    memory limit = 256          # MiB
    checker language = ru       # optional: the checker's messages, ru or en

    [name]
    en = Parentheses for the maximum
    ru = Скобки для максимума

read(folder, check) checks all of it (every input through `check
--validate`, every answer through `check --verify`, the outputs through the
checker) and returns a Problem; a missing or faulty part raises JuryError
naming the file.  It reads the folder and never writes there.
"""

import configparser
import dataclasses
import pathlib
import re
import subprocess
import tempfile
import uuid as uuid_module

import statement_markdown

LICENCES = ("unknown", "public domain", "cc0", "cc by", "cc by-sa", "educational", "permission")
VERDICTS = ("accepted", "wrong_answer", "time_limit_exceeded", "run_time_error")
PROBLEM_KEYS = {"id", "uuid", "licence", "rights owner", "authors", "source", "time limit",
                "memory limit", "checker language"}
OPTIONAL_FOLDERS = ("samples", "solutions", "invalid_inputs", "valid_outputs", "invalid_outputs")
# The checker's native exit codes: accepted, and the rejections (wrong
# answer, presentation error, partial credit); 5 is its failure.
NATIVE_ACCEPTED = 0
NATIVE_REJECTED = {1: "wrong answer", 2: "presentation error", 6: "partially correct"}
TEST_NAME = re.compile(r"^[A-Za-z0-9][A-Za-z0-9_-]{0,63}$")


class JuryError(Exception):
    """A missing or faulty part of the jury's folder, naming the file."""


@dataclasses.dataclass
class Test:
    name: str            # the jury's name: NN, or NAME of NAME.in
    given: bytes         # the input
    answer: bytes        # the answer file as the packages hold it
    source: str          # where the input came from, for messages
    solved: bool = False  # the answer was made by check --solve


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
    names: dict           # language -> name, in the file's order
    licence: str
    rights_owner: str
    authors: list
    source: str
    time_limit: float     # seconds
    memory_limit: int     # MiB
    checker_language: str
    statements: dict      # language -> (markdown text, blocks)
    samples: list
    tests: list
    invalid_inputs: list  # (name, bytes)
    valid_outputs: list
    invalid_outputs: list
    solutions: dict       # verdict -> [(file name, bytes)]
    notes: list           # what the command tells the jury besides errors

    @property
    def languages(self):
        return list(self.names)

    @property
    def time_limit_text(self):
        """The time limit as the shortest decimal: 1, 2.5."""
        return format_number(self.time_limit)


def format_number(value):
    text = f"{value:.3f}".rstrip("0").rstrip(".")
    return text


def entries(directory):
    """The files and folders of DIRECTORY in name order, without hidden ones
    (.gitignore and the like)."""
    return [path for path in sorted(directory.iterdir()) if not path.name.startswith(".")]


def relative(folder, path):
    return str(path.relative_to(folder))


def read_metadata(folder):
    path = folder / "problem.ini"
    if not path.is_file():
        raise JuryError(f"{path}: missing: the problem's metadata (id, uuid, licence, limits, names)")
    parser = configparser.ConfigParser(interpolation=None, comment_prefixes=("#", ";"),
                                       inline_comment_prefixes=("#", ";"))
    parser.optionxform = str
    try:
        text = path.read_text(encoding="utf-8")
        parser.read_string(text, str(path))
    except UnicodeDecodeError as error:
        raise JuryError(f"{path}: not UTF-8 ({error})")
    except configparser.Error as error:
        raise JuryError(f"{path}: {error}".replace("\n", " "))
    sections = parser.sections()
    for section in sections:
        if section not in ("problem", "name"):
            raise JuryError(f"{path}: unknown section [{section}]; the sections are [problem] and [name]")
    if "problem" not in sections:
        raise JuryError(f"{path}: no section [problem]")
    if "name" not in sections or not parser["name"]:
        raise JuryError(f"{path}: no section [name] with the problem's name per language (en = ...)")
    problem = parser["problem"]
    for key in problem:
        if key not in PROBLEM_KEYS:
            raise JuryError(f"{path}: unknown key '{key}' in [problem]; the keys are "
                            + ", ".join(sorted(PROBLEM_KEYS)))

    def need(key):
        value = problem.get(key, "").strip()
        if not value:
            raise JuryError(f"{path}: [problem] has no '{key}'" + (
                f"; a fresh one: uuid = {uuid_module.uuid4()} (keep it from build to build)"
                if key == "uuid" else ""))
        return value

    identifier = need("id")
    if not re.fullmatch(r"[a-z0-9]{1,32}", identifier):
        raise JuryError(f"{path}: id '{identifier}': only a-z and 0-9, at most 32 (the judges' short name)")
    uuid = need("uuid")
    try:
        if str(uuid_module.UUID(uuid)) != uuid.lower():
            raise ValueError
    except ValueError:
        raise JuryError(f"{path}: uuid '{uuid}' is not written as a UUID (8-4-4-4-12 hexadecimal digits)")
    licence = need("licence")
    if licence not in LICENCES:
        raise JuryError(f"{path}: licence '{licence}': one of " + ", ".join(LICENCES))
    rights_owner = problem.get("rights owner", "").strip()
    authors = [a.strip() for a in problem.get("authors", "").split(",") if a.strip()]
    source = problem.get("source", "").strip()
    if licence not in ("unknown", "public domain") and not (rights_owner or authors or source):
        raise JuryError(f"{path}: licence '{licence}' needs a 'rights owner' (or 'authors' or 'source')")
    try:
        time_limit = float(need("time limit"))
        if not 0 < time_limit <= 60 or round(time_limit, 3) != time_limit:
            raise ValueError
    except ValueError:
        raise JuryError(f"{path}: time limit '{problem.get('time limit')}': seconds, above 0 and at most 60, "
                        "in thousandths at most (1, 0.5)")
    memory = need("memory limit")
    if not re.fullmatch(r"[1-9][0-9]{0,5}", memory) or not 16 <= int(memory) <= 65536:
        raise JuryError(f"{path}: memory limit '{memory}': an integer number of MiB from 16 to 65536")
    language = problem.get("checker language", "ru").strip()
    if language not in ("ru", "en"):
        raise JuryError(f"{path}: checker language '{language}': ru or en")
    names = {}
    for key, value in parser["name"].items():
        if not re.fullmatch(r"[a-z]{2}", key):
            raise JuryError(f"{path}: [name] key '{key}': a two-letter language code (en, ru)")
        value = value.strip()
        if not value:
            raise JuryError(f"{path}: [name] {key} is empty")
        if any(c in value for c in "\"\\{}$#%&^_~<>|`") or value != " ".join(value.split()):
            raise JuryError(f"{path}: [name] {key} = {value}: a name of plain words, without \" \\ {{ }} $ # % & ^ _ ~ < > | `")
        names[key] = value
    return dict(id=identifier, uuid=uuid.lower(), names=names, licence=licence,
                rights_owner=rights_owner, authors=authors, source=source,
                time_limit=time_limit, memory_limit=int(memory), checker_language=language)


def read_statements(folder, names):
    directory = folder / "statement"
    if not directory.is_dir():
        raise JuryError(f"{directory}: missing: the statement, problem.LANG.md for each language of [name]")
    statements = {}
    for language in names:
        path = directory / f"problem.{language}.md"
        if not path.is_file():
            raise JuryError(f"{path}: missing: the statement in the language of [name] {language}")
        try:
            text = path.read_bytes().decode("utf-8")
        except UnicodeDecodeError as error:
            raise JuryError(f"{path}: not UTF-8 ({error})")
        try:
            blocks = statement_markdown.parse(text, str(path))
        except statement_markdown.StatementError as error:
            raise JuryError(str(error))
        for block in blocks:
            if block[0] == "heading":
                title = statement_markdown.plain(block[2]).strip().lower()
                if title in {name.lower() for name in names.values()}:
                    raise JuryError(f"{path}: a heading holds the problem's name, which the judge prints itself")
        statements[language] = (text, blocks)
    for path in entries(directory):
        match = re.fullmatch(r"problem\.([a-z]{2})\.md", path.name)
        if not match or match.group(1) not in names:
            raise JuryError(f"{path}: not a statement of a language of [name] "
                            f"(statement/ holds problem.LANG.md for {', '.join(names)})")
    return statements


def test_files(directory, folder):
    """(name, input path, answer path or None) of every test in DIRECTORY,
    in name order; a file that is neither form is an error."""
    found = {}
    answers = set()
    for path in entries(directory):
        name = path.name
        if path.is_dir():
            raise JuryError(f"{path}: a folder among the tests")
        if re.fullmatch(r"\d+", name):
            found[name] = (path, directory / f"{name}.a")
        elif re.fullmatch(r"\d+\.a", name) or name.endswith(".ans"):
            answers.add(name)
        elif name.endswith(".in"):
            found[name[:-3]] = (path, directory / f"{name[:-3]}.ans")
        else:
            raise JuryError(f"{path}: not a test: tests are NN with the answer NN.a, or NAME.in with NAME.ans")
    for name in sorted(answers):
        stem = name[:-2] if name.endswith(".a") else name[:-4]
        if stem not in found or found[stem][1].name != name:
            raise JuryError(f"{directory / name}: an answer without its input")
    tests = []
    for name, (given, answer) in sorted(found.items()):
        if not TEST_NAME.fullmatch(name):
            raise JuryError(f"{given}: the name '{name}': letters, digits, - and _, at most 64")
        tests.append((name, given, answer if answer.exists() else None))
    return tests


def run(command, stdin=None):
    return subprocess.run([str(part) for part in command], input=stdin, capture_output=True)


def said(result):
    """What check said of a fault: its message (standard error), else what
    it wrote, on one line."""
    text = (result.stderr.strip() or result.stdout.strip()).decode("utf-8", "replace")
    return " / ".join(line.strip() for line in text.splitlines() if line.strip())


def read_tests(folder, directory, check, notes):
    tests = []
    for name, given_path, answer_path in test_files(directory, folder):
        where = relative(folder, given_path)
        given = given_path.read_bytes()
        result = run([check, "--validate", given_path])
        if result.returncode != 0:
            raise JuryError(f"{given_path}: check --validate refuses it: {said(result)}")
        solved = False
        if answer_path is None:
            result = run([check, "--solve", given_path])
            if result.returncode != 0:
                raise JuryError(f"{given_path}: check --solve fails: {said(result)}")
            answer = result.stdout
            solved = True
        else:
            result = run([check, "--verify", given_path, answer_path])
            if result.returncode != 0:
                raise JuryError(f"{answer_path}: check --verify refuses it: {said(result)}")
            answer = answer_path.read_bytes()
            if len(answer.split()) == 1:
                # The value alone: the judges' tools validate every answer
                # file as an output too, so the packages hold check
                # --solve's answer, the same value with an expression.
                result = run([check, "--solve", given_path])
                if result.returncode != 0:
                    raise JuryError(f"{given_path}: check --solve fails: {said(result)}")
                answer = result.stdout
                notes.append(f"{relative(folder, answer_path)} holds the value alone: the packages hold "
                             "check --solve's answer (the value and an expression), since the judges' "
                             "tools check every answer file as an output too")
        tests.append(Test(name, given, answer, where, solved))
    return tests


def read_outputs(folder, directory, check, accept, work):
    outputs = []
    names = sorted({p.name.rsplit(".", 1)[0] for p in entries(directory)})
    for name in names:
        given_path, answer_path, output_path = (directory / f"{name}{s}" for s in (".in", ".ans", ".out"))
        for path in directory.glob(f"{name}.*"):
            if path.suffix not in (".in", ".ans", ".out"):
                raise JuryError(f"{path}: not part of an output case: NAME.in, NAME.out and NAME.ans (optional)")
        if not given_path.is_file():
            raise JuryError(f"{given_path}: missing: the input of the output case {name}")
        if not output_path.is_file():
            raise JuryError(f"{output_path}: missing: the output of the case {name}")
        if not TEST_NAME.fullmatch(name):
            raise JuryError(f"{given_path}: the name '{name}': letters, digits, - and _, at most 64")
        result = run([check, "--validate", given_path])
        if result.returncode != 0:
            raise JuryError(f"{given_path}: check --validate refuses it: {said(result)}")
        if answer_path.is_file():
            result = run([check, "--verify", given_path, answer_path])
            if result.returncode != 0:
                raise JuryError(f"{answer_path}: check --verify refuses it: {said(result)}")
            answer = answer_path.read_bytes()
            answer_file = answer_path
        else:
            result = run([check, "--solve", given_path])
            if result.returncode != 0:
                raise JuryError(f"{given_path}: check --solve fails: {said(result)}")
            answer = result.stdout
            answer_file = work / f"{name}.ans"
            answer_file.write_bytes(answer)
        if len(answer.split()) == 1:
            result = run([check, "--solve", given_path])
            answer = result.stdout
            answer_file = work / f"{name}.ans"
            answer_file.write_bytes(answer)
        result = run([check, given_path, output_path, answer_file])
        code = result.returncode
        if accept and code != NATIVE_ACCEPTED:
            raise JuryError(f"{output_path}: the checker does not accept it (exit {code}): {said(result)}")
        if not accept and code not in NATIVE_REJECTED:
            what = "accepts it" if code == NATIVE_ACCEPTED else f"fails on it (exit {code})"
            raise JuryError(f"{output_path}: the checker {what}, and an invalid output must be "
                            f"rejected: {said(result)}")
        outputs.append(Output(name, given_path.read_bytes(), answer, output_path.read_bytes()))
    return outputs


def read_solutions(folder):
    directory = folder / "solutions"
    solutions = {}
    if not directory.exists():
        return solutions
    for path in entries(directory):
        if not path.is_dir() or path.name not in VERDICTS:
            raise JuryError(f"{path}: solutions/ holds folders named by verdict: " + ", ".join(VERDICTS))
        files = []
        for source in entries(path):
            if not source.is_file() or not re.fullmatch(r"[A-Za-z0-9][A-Za-z0-9_.-]*\.[A-Za-z0-9+]+", source.name):
                raise JuryError(f"{source}: a solution is one source file named NAME.EXT (letters, digits, _ . -)")
            files.append((source.name, source.read_bytes()))
        if files:
            solutions[path.name] = files
    return solutions


def read(folder, check):
    """The problem of the jury's FOLDER, every part checked with CHECK."""
    folder = pathlib.Path(folder)
    if not folder.is_dir():
        raise JuryError(f"{folder}: not a folder")
    for path in sorted(folder.iterdir()):
        if path.name.startswith("."):
            continue
        if path.name not in ("problem.ini", "statement", "tests", "README.md") + OPTIONAL_FOLDERS:
            raise JuryError(f"{path}: not a part of a jury's folder (problem.ini, statement/, tests/, "
                            + "/, ".join(OPTIONAL_FOLDERS) + "/, README.md)")
    meta = read_metadata(folder)
    statements = read_statements(folder, meta["names"])
    notes = []
    tests_dir = folder / "tests"
    if not tests_dir.is_dir():
        raise JuryError(f"{tests_dir}: missing: the tests (NN and NN.a, or NAME.in and NAME.ans)")
    samples = read_tests(folder, folder / "samples", check, notes) if (folder / "samples").is_dir() else []
    tests = read_tests(folder, tests_dir, check, notes)
    if not tests:
        raise JuryError(f"{tests_dir}: no test")
    seen = {}
    for test in samples + tests:
        if test.given in seen:
            raise JuryError(f"{folder / test.source}: the same input as {seen[test.given]}; the judges "
                            "warn about a test twice: keep one")
        seen[test.given] = test.source
    invalid_inputs = []
    directory = folder / "invalid_inputs"
    if directory.is_dir():
        for path in entries(directory):
            if not path.name.endswith(".in") or not TEST_NAME.fullmatch(path.name[:-3]):
                raise JuryError(f"{path}: invalid_inputs/ holds NAME.in files")
            result = run([check, "--validate", path])
            if result.returncode == 0:
                raise JuryError(f"{path}: check --validate accepts it, and an invalid input must be refused")
            invalid_inputs.append((path.name[:-3], path.read_bytes()))
    with tempfile.TemporaryDirectory(prefix="check-package-") as temp:
        work = pathlib.Path(temp)
        valid_outputs = (read_outputs(folder, folder / "valid_outputs", check, True, work)
                         if (folder / "valid_outputs").is_dir() else [])
        invalid_outputs = (read_outputs(folder, folder / "invalid_outputs", check, False, work)
                           if (folder / "invalid_outputs").is_dir() else [])
    solutions = read_solutions(folder)
    if meta["licence"] == "unknown":
        notes.append("problem.ini: licence unknown: the judges' tools warn that such a problem "
                     "cannot be used; name its licence")
    return Problem(folder=folder, statements=statements, samples=samples, tests=tests,
                   invalid_inputs=invalid_inputs, valid_outputs=valid_outputs,
                   invalid_outputs=invalid_outputs, solutions=solutions, notes=notes, **meta)
