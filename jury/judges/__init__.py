"""The packaging of each judge, one module a judge, and their list.

A judge's module judges/NAME.py holds all that the jury's commands and the
build write for that judge alone:

    LINES                the judge's own compile lines (Line), which the
                         compiler matrix (tools/compile_matrix.py) and the
                         test build compile the single-file sources with,
                         and which its READMEs name
    checker_package(out, single_file, std, language)
                         writes the build's checker package NAME-LANGUAGE/
                         under `out` with its administrator's README, from
                         the single-file sources in `single_file` (the
                         packages target, jury/packages.py); or
    checker_packages(build)
                         all of them, for a judge that needs more of the
                         build (Build: the CMS managers, the examples)
    WRITERS              {package: writer(package)}, the problem packages
                         that check-package writes from the jury's folder
                         (jury/problem_formats.py's Package and helpers)
    READMES              {package: its section of the problem packages'
                         README.md}
    TARGETS              {package: where it is written}, where not
                         NAME/{id}/

each where the judge has one.  A new judge is its module and its name in
NAMES; the order of NAMES is the order of the compiler matrix's lines and
of check-package's packages.
"""

import importlib
from typing import NamedTuple

NAMES = ["kattis", "domjudge", "cms", "polygon", "ejudge", "dmoj", "hydro", "libreoj", "lemonlime", "uoj", "qduoj",
         "hustoj", "judgels", "syzoj", "sio2", "boca", "toph", "luogu"]


class Line(NamedTuple):
    """A judge's compile line, exactly as the judge runs it.  A line that
    holds {source} and {binary} has them there; otherwise the source, "-o"
    and the binary follow it.  `default` names the standard the judge's
    compiler takes when the line names none, which the matrix names so that
    its compilers compile as the judge's does; `matrix` is false for a line
    that this machine cannot build (the libraries it links are missing)."""
    label: str
    line: str
    sources: tuple
    default: str = ""
    matrix: bool = True

    def matrix_line(self):
        """The line as the compiler matrix runs it."""
        if not self.default:
            return self.line
        compiler, rest = self.line.split(" ", 1)
        return f"{compiler} -std={self.default} {rest}"

    def built(self, source, binary):
        """The line with its judge's own names of the source and the
        program, as the judge's README shows it."""
        if "{source}" in self.line:
            return self.line.replace("{source}", source).replace("{binary}", binary)
        return f"{self.line} {source} -o {binary}"


def modules():
    """Every judge's module, in the order of NAMES."""
    return [importlib.import_module(f"judges.{name}") for name in NAMES]


def lines():
    """Every judge's compile lines, in the order of NAMES."""
    return [line for module in modules() for line in getattr(module, "LINES", [])]


class Build(NamedTuple):
    """What the build's checker packages are written from: the folder to
    write (one that exists), the single-file sources, the C++ standard of
    the packages' build lines, the CMS managers (DIR/cms-LANG/checker) and
    the bundled examples."""
    out: object
    single_file: object
    std: str
    cms_checker: object
    examples: object


def checker_packages(build):
    """Writes every judge's checker package: checker_package() for each
    language, in Russian (-ru) and in English (-en), or the module's own
    checker_packages(build) where it needs more of the build."""
    import packages
    for language in packages.LANGUAGES:
        for module in modules():
            if hasattr(module, "checker_package") and not hasattr(module, "checker_packages"):
                module.checker_package(build.out, build.single_file, build.std, language)
    for module in modules():
        if hasattr(module, "checker_packages"):
            module.checker_packages(build)


def problem_writers():
    """The problem packages' writers of check-package, in their order."""
    writers = {}
    for module in modules():
        writers.update(getattr(module, "WRITERS", {}))
    return writers


def problem_readmes():
    """Each problem package's section of the packages' README.md, in their
    order."""
    readmes = {}
    for module in modules():
        readmes.update(getattr(module, "READMES", {}))
    return readmes


def problem_targets():
    """Where a problem package is written, for those not at NAME/{id}/."""
    targets = {}
    for module in modules():
        targets.update(getattr(module, "TARGETS", {}))
    return targets
