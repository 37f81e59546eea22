"""CMS: the manager of a Batch task.

    cms-LANG/   checker, the manager (a static binary of the build's
                target), and its source check-cms.cpp, the build's checker
                package
    cms/ID/     check-package's problem package: the task folder that
                cmsImportTask imports
"""

import shutil

import judge_groups
import packages
import problem_formats
from judges import Line

LINES = [
    Line("CMS (Polygon loader)", "g++ -x c++ -O2 -static -DCMS", ("cms",)),
]


def checker_package(out, single_file, cms_checker, std, language):
    folder = out / f"cms-{language}"
    folder.mkdir(parents=True)
    shutil.copyfile(cms_checker / f"cms-{language}" / "checker", folder / "checker")
    (folder / "checker").chmod(0o755)
    shutil.copyfile(packages.source(single_file, "cms", language), folder / "check-cms.cpp")
    packages.write(folder / "README.md", f"""# check: CMS manager ({packages.LANGUAGES[language]})

- Upload `checker` as the manager of a Batch task whose output is judged by a
  checker. It is a static binary for the workers' architecture (the build's
  target: the `aarch64` preset gives the aarch64 one).
- CMS runs it as `checker input.txt correct_output.txt <contestant's file>`:
  the outcome on standard output, `translate:success`, `translate:wrong` or
  `translate:partial` on standard error, then an `ADMIN_MESSAGE:` line with
  the verdict's message for the administrators.
- Partial credit is a wrong answer (outcome `0.0`) here. For partial credit
  worth P, compile its source `check-cms.cpp` (beside it) with
  `g++ -std={std} -O2 -static -DCHECK_PARTIAL_SCORE=P check-cms.cpp -o checker`.
- Messages: {packages.MESSAGES[language]}; a failure writes its line on standard error
  and no outcome, so CMS marks the evaluation failed for the administrators.
""")


def checker_packages(build):
    """Both languages' managers, copied from the build's CMS managers
    (build.cms_checker/cms-LANG/checker)."""
    for language in packages.LANGUAGES:
        checker_package(build.out, build.single_file, build.cms_checker, build.std, language)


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


def problem_package(package):
    """The task folder of CMS's Italian format (task.yaml), as cmsImportTask
    imports it."""
    problem = package.problem
    root = package.out / "cms" / problem.id
    numbered = package.numbered()
    public = ",".join(str(number - 1) for number, test, sample in numbered if sample)
    title = problem.names[package.main_language]
    packages.write(root / "task.yaml", "\n".join([
        f"name: {problem.id}",
        f"title: {problem_formats.yaml_string(title)}",
        f"time_limit: {problem.time_limit_text}",
        f"memory_limit: {problem.memory_limit}",
        f"n_input: {len(numbered)}",
        'infile: ""',
        'outfile: ""',
    ] + ([f"public_testcases: {problem_formats.yaml_string(public)}"] if public else []) + [
        f"primary_language: {package.main_language}",
        # Tokens off, in the format the loader takes without a warning.
        "token_mode: disabled",
    ] + judge_groups.cms_scoring(problem, numbered)) + "\n")
    if judge_groups.inexact_pass_fail(problem):
        package.missing.append(("cms", "pass-fail test groups", judge_groups.inexact_pass_fail(problem)))
    for number, test, sample in numbered:
        problem_formats.write_bytes(root / "input" / f"input{number - 1}.txt", test.given)
        problem_formats.write_bytes(root / "output" / f"output{number - 1}.txt", test.answer)
    if package.cms_checker is not None:
        problem_formats.write_bytes(root / "check" / "checker", package.cms_checker, executable=True)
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
            problem_formats.write_bytes(root / "statement" / f"{name}.pdf", package.pdfs[language])
        else:
            package.missing.append(("cms", f"statement/{name}.pdf", package.pdf_why[language]))
    for name, data in problem.solutions.get("accepted", []):
        problem_formats.write_bytes(root / "sol" / name, data)


WRITERS = {"cms": problem_package}

# Its section of the problem packages' README.md ({id}: the problem's id,
# {std}: the C++ standard of the build lines).
READMES = {
    "cms": """## `cms/{id}/`: CMS

`cmsImportTask cms/{id}` (the Italian format: `task.yaml`, `input/`,
`output/`, `check/checker`, a static manager compiled here from
`check-cms.cpp` with `-std={std} -O2 -static`, `statement/LANGUAGE.pdf` for
each language, `sol/`). Every test is worth the same (the loader's default); the samples
are public.""",
}

