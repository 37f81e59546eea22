"""What the judges' problem packages share: the Package that every writer
of check-package takes (the problem, the sources, the folder to write and
the list of what could not be made), written from a checked jury's folder
(jury_folder.Problem) and the checker's single-file sources; the writing of
files and zips; the C++ standard the packages name; the CMS manager's
compile and its cache.  Each judge's writers are in its module,
judges/NAME.py (WRITERS).

Where a part needs what is not here (pdflatex for a PDF, a C++ compiler for
the CMS manager, a protocol's source), the package is written without it
and the reason goes to Package.missing.
"""

import dataclasses
import hashlib
import os
import pathlib
import shutil
import stat
import subprocess
import tempfile
import zipfile

import packages

# The C++ standard that the packages' build lines name for the single-file
# sources (the one constant: the build's checker packages take it from here
# too, cmake/packages.cmake; each judge's name for a compiler of that
# standard is in its module, judges/NAME.py).
CXX_STANDARD = "gnu++17"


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


def zip_tree(root, target, prefix=""):
    """Every file under ROOT into the zip TARGET, names in order, with fixed
    times; scripts keep their execute bits."""
    with zipfile.ZipFile(target, "w") as archive:
        for path in sorted(root.rglob("*")):
            if path.is_file():
                name = prefix + path.relative_to(root).as_posix()
                mode = 0o755 if path.stat().st_mode & 0o100 else 0o644
                packages.zip_entry(archive, name, path.read_bytes(), mode)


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
