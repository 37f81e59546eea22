"""Kattis (problemtools, BAPCtools and the ICPC problem package format): the
output and input validators.

    kattis-LANG/          output_validator/ and input_validators/ of the
                          2025-09 format, the build's checker package
    kattis-legacy-LANG/   output_validators/check/, input_validators/ and
                          problem.yaml of the legacy format, the build's
                          checker package
    kattis/ID/            check-package's problem package: the Kattis
                          problem package format 2025-09
    kattis-legacy/ID/     check-package's problem package: the legacy
                          format (problemtools)

The legacy format's tree (legacy_tree) is DOMjudge's package too.
"""

import re
import shutil

import judge_groups
import packages
import problem_formats
import statement_documents
from judges import Line

LINES = [
    Line("problemtools", "g++ -g -O2 -std=gnu++23 -static", ("kattis", "validate")),
    Line("problemtools 2019-2024", "g++ -g -O2 -std=gnu++17 -static", ("kattis", "validate")),
]


def validators(folder, validator, single_file, std, language):
    """The output validator, its source and build script, in the folder
    `validator`, and the input validator in FOLDER/input_validators/."""
    validator.mkdir(parents=True)
    shutil.copyfile(packages.source(single_file, "kattis", language), validator / "check.cpp")
    packages.write(validator / "build", packages.build_script(std, "run", "the output validator"), executable=True)
    inputs = folder / "input_validators"
    inputs.mkdir()
    (inputs / "validate.cpp").write_bytes(packages.validator_source(single_file, "kattis", language))


def modern_checker_package(out, single_file, std, language):
    folder = out / f"kattis-{language}"
    validators(folder, folder / "output_validator", single_file, std, language)
    packages.write(folder / "README.md", f"""# check: output and input validators, Kattis problem package format 2025-09 ({packages.LANGUAGES[language]})

- Copy `output_validator/` and `input_validators/` into the problem's
  directory. `problem.yaml` needs no `validation:` key in this format: the
  directory is the validator. `input_validators/validate.cpp` is the input
  validator (the test on standard input, exit 42 when valid, 43 otherwise
  with the fault on standard error); the judge compiles it.
- The judge runs `output_validator/build` (static link, or dynamic where the
  static libraries are missing; it prints which), which leaves the program `run`.
  Without the build script, problemtools' own line also builds `check.cpp`:
  `{LINES[0].line}`.
- Flags key: `output_validator_args` in the test group's `test_group.yaml`
  (`data/test_group.yaml` for every test): `--lang=ru|en` (the
  messages' language) and `--partial=P` (what partial credit is worth, 0 by
  default; with P > 0 a problem of `type: scoring` gets 42 and
  `score_multiplier.txt` holding P); any other flag is a failure that names it.
- Messages: {packages.MESSAGES[language]}, in `judgemessage.txt` of the feedback directory.
""")


def legacy_checker_package(out, single_file, std, language):
    folder = out / f"kattis-legacy-{language}"
    validators(folder, folder / "output_validators" / "check", single_file, std, language)
    packages.write(folder / "problem.yaml", "validation: custom\n")
    packages.write(folder / "README.md", f"""# check: output and input validators, legacy Kattis problem package format ({packages.LANGUAGES[language]})

- Copy `output_validators/` and `input_validators/` into the
  problem's directory and put the line `validation: custom` (here in
  `problem.yaml`) into the problem's `problem.yaml`. DOMjudge imports this
  format too. `input_validators/validate.cpp` is the input validator
  (the test on standard input, exit 42 when valid).
- The judge runs `output_validators/check/build` (static link, or dynamic where
  the static libraries are missing; it prints which), which leaves the program
  `run`. DOMjudge builds it in its chroot and runs it on the host: hence the
  static link.
- Flags key: `validator_flags` in `problem.yaml` (the key problemtools reads):
  `--lang=ru|en` (the messages' language) and `--partial=P` (what partial
  credit is worth, 0 by default; with P > 0 it gets 42 and
  `score_multiplier.txt` holding P); any other flag is a failure that names it.
- Messages: {packages.MESSAGES[language]}, in `judgemessage.txt` of the feedback directory.
""")


def checker_package(out, single_file, std, language):
    modern_checker_package(out, single_file, std, language)
    legacy_checker_package(out, single_file, std, language)


def statement_tex(package, label, root, name, head, language):
    """The LaTeX statement in LANGUAGE at ROOT/NAME, HEAD before its body;
    without pandoc's LaTeX, LABEL's package goes without it and says why."""
    if language in package.latex:
        packages.write(root / name, head + package.latex[language])
    else:
        package.missing.append((label, name, package.statement_why))


def output_validator(folder, package):
    problem_formats.write_bytes(folder / "check.cpp", package.checker("kattis"))
    packages.write(folder / "build", packages.build_script(problem_formats.CXX_STANDARD, "run", "the output validator"),
                   executable=True)


def write_tests(folder, tests, answer=".ans"):
    for test in tests:
        problem_formats.write_bytes(folder / f"{test.name}.in", test.given)
        problem_formats.write_bytes(folder / f"{test.name}{answer}", test.answer)


def write_outputs(folder, outputs):
    for case in outputs:
        problem_formats.write_bytes(folder / f"{case.name}.in", case.given)
        problem_formats.write_bytes(folder / f"{case.name}.ans", case.answer)
        problem_formats.write_bytes(folder / f"{case.name}.out", case.output)


def write_submissions(folder, problem):
    for verdict, files in problem.solutions.items():
        for name, data in files:
            problem_formats.write_bytes(folder / verdict / name, data)


def kattis_yaml(problem, modern):
    lines = []
    if modern:
        lines.append("problem_format_version: 2025-09")
    lines.append("type: scoring" if problem.groups and modern else "type: pass-fail")
    if modern:
        lines.append("name:")
        lines += [f"  {language}: {problem_formats.yaml_string(name)}" for language, name in problem.names.items()]
    else:
        # The legacy format's name is one string: the first language's.
        lines.append(f"name: {problem_formats.yaml_string(problem.names[problem.languages[0]])}")
    lines.append(f"uuid: {problem.uuid}")
    if problem.credits:
        if modern:
            lines.append("credits:")
            for role, persons in problem.credits.items():
                lines.append(f"  {role}:")
                lines += [f"    - {problem_formats.yaml_string(person)}" for person in persons]
        elif problem.authors:
            lines.append(f"author: {problem_formats.yaml_string(', '.join(problem.authors))}")
    if problem.source:
        if modern and problem.source_url:
            lines += ["source:", f"  name: {problem_formats.yaml_string(problem.source)}",
                      f"  url: {problem_formats.yaml_string(problem.source_url)}"]
        else:
            lines.append(f"source: {problem_formats.yaml_string(problem.source)}")
            if problem.source_url:
                lines.append(f"source_url: {problem_formats.yaml_string(problem.source_url)}")
    lines.append(f"license: {problem.licence}")
    if problem.rights_owner:
        lines.append(f"rights_owner: {problem_formats.yaml_string(problem.rights_owner)}")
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
    return "output_validator_args:\n" + "".join(f"  - {problem_formats.yaml_string(arg)}\n" for arg in problem.validator_args)


def problem_package(package):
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
        problem_formats.write_bytes(root / "data" / "invalid_input" / f"{name}.in", given)
    write_outputs(root / "data" / "valid_output", problem.valid_outputs)
    write_outputs(root / "data" / "invalid_output", problem.invalid_outputs)
    problem_formats.write_bytes(root / "input_validators" / "validate.cpp",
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


def legacy_tree(package, root, label, grouped=False):
    """The legacy format's tree; with GROUPED, a scoring problem with the
    test groups (kattis-legacy's, not DOMjudge's)."""
    problem = package.problem
    yaml = kattis_yaml(problem, False)
    if grouped and problem.groups:
        yaml = yaml.replace("type: pass-fail\n", "type: scoring\n", 1)
    packages.write(root / "problem.yaml", yaml)
    for language in problem.languages:
        name = legacy_cyrillic(statement_documents.latex_text(problem.names[language]))
        path = f"problem_statement/problem.{language}.tex"
        if language in package.latex:
            packages.write(root / path, f"\\problemname{{{name}}}\n\n" + legacy_cyrillic(package.latex[language]))
        else:
            package.missing.append((label, path, package.statement_why))
    write_tests(root / "data" / "sample", problem.samples)
    if grouped and problem.groups:
        packages.write(root / "data" / "secret" / "testdata.yaml", judge_groups.LEGACY_SECRET)
        for group in problem.groups:
            folder = root / "data" / "secret" / group.name
            tests = [test for test in problem.tests if test.group == group.name]
            write_tests(folder, tests)
            packages.write(folder / "testdata.yaml", judge_groups.legacy_testdata_yaml(group, len(tests)))
    else:
        write_tests(root / "data" / "secret", problem.tests)
    problem_formats.write_bytes(root / "input_validators" / "validate.cpp",
                package.sources.validator("kattis", package.language))
    write_submissions(root / "submissions", problem)


def legacy_problem_package(package):
    """The legacy Kattis format, as problemtools reads it."""
    root = package.out / "kattis-legacy" / package.problem.id
    legacy_tree(package, root, "kattis-legacy", grouped=True)
    output_validator(root / "output_validators" / "check", package)


WRITERS = {"kattis": problem_package, "kattis-legacy": legacy_problem_package}

# Its section of the problem packages' README.md ({id}: the problem's id,
# {std}: the C++ standard of the build lines).
READMES = {
    "kattis": """## `kattis/{id}/`: Kattis, problem package format 2025-09

For BAPCtools (`bt validate`, `bt run`) and a judge that reads 2025-09
(problemtools' newest release reads only `legacy` and `2023-07-draft`: use
`kattis-legacy/` there). `problem.yaml` holds only the format's keys; the
statements are `statement/problem.LANG.tex` with an empty `\\problemname{{}}`
(BAPCtools wants it, and sets the name there); `input_validators/validate.cpp`; `output_validator/` with its
`build` script; `data/sample`, `secret`, `invalid_input`, `valid_output`,
`invalid_output`, and `data/test_group.yaml` with the jury's checker options
(`output_validator_args`) where the jury gave any; `submissions/` by
verdict.""",
    "kattis-legacy": """## `kattis-legacy/{id}/`: Kattis, legacy format

For problemtools (`verifyproblem kattis-legacy/{id}`): `name` in
`problem.yaml` as one string (the first language's: the legacy format's
`name` is a string), statements `problem_statement/problem.LANG.tex` with
`\\problemname`, the input
validator in `input_validators/` (the folder's name that problemtools
reads), the output validator in
`output_validators/check/` (`validation: custom`). The legacy format has no
fixed time limit: problemtools sets it from the accepted submissions.""",
}

