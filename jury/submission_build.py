"""The jury's solutions compiled as the ICPC format's tools compile them
(problemtools' languages: the same compiler lines), once for each content.

    build(name, source, work) -> Program     never raises for the solution's
                                             own fault: a compile error is
                                             Program.error, with the
                                             compiler's first lines

Languages by the file's extension:

    C        .c                          gcc -g -O2 -std=gnu17 -static -o BIN FILE -lm
    C++      .cc .C .cpp .cxx .c++       g++ -g -O2 -std=gnu++23 -static -o BIN FILE -lrt
                                         -Wl,--whole-archive -lpthread -Wl,--no-whole-archive
    Python 3 .py .py3                    pypy3 -m py_compile FILE, run as pypy3 FILE;
                                         python3 where pypy3 is not installed
    Java     .java                       javac -encoding UTF-8 -d DIR FILE, run as java
                                         -Dfile.encoding=UTF-8 -XX:+UseSerialGC -Xss64m
                                         -Xms{memory}m -Xmx{memory}m -cp DIR CLASS;
                                         only where a JDK (javac) is installed, and
                                         with the JDK's own -source (problemtools
                                         asks for 21)

A C or C++ binary is kept in the cache folder ~/.cache/check-jury/
($XDG_CACHE_HOME/check-jury/), named by the hash of the compiler, its
version, the line and the source: the CACHE_KEPT newest and no more.  The
folder is private (mode 700) and taken only when it is a folder of this
user's that no one else can write into, not a symbolic link
(problem_formats.open_cache).  Python and Java are checked or compiled on
every run (a Python file is its own program; a Java class folder is not
kept).
"""

import dataclasses
import hashlib
import os
import pathlib
import shutil
import subprocess

import problem_formats

CACHE_NAME = "check-jury"
CACHE_PREFIX = "solution-"
# The binaries the cache keeps: a static binary with debugging data is 2 to
# 3 MB, so some 100 MB at most.
CACHE_KEPT = 40
# The compiler's lines shown with a compile error.
ERROR_LINES = 5

C_LINE = ["gcc", "-g", "-O2", "-std=gnu17", "-static", "-o", "{binary}", "{file}", "-lm"]
CXX_LINE = ["g++", "-g", "-O2", "-std=gnu++23", "-static", "-o", "{binary}", "{file}", "-lrt",
            "-Wl,--whole-archive", "-lpthread", "-Wl,--no-whole-archive"]
LANGUAGES = {".c": "C", ".cc": "C++", ".C": "C++", ".cpp": "C++", ".cxx": "C++", ".c++": "C++",
             ".py": "Python 3", ".py3": "Python 3", ".java": "Java"}


@dataclasses.dataclass
class Program:
    name: str              # as the folder names it: accepted/right.cpp
    language: str
    command: list = None   # the command line that runs it, or None
    error: str = ""        # why it cannot run: the compiler's first lines
    java: bool = False     # a JVM: its memory is bounded by -Xmx, not the address space
    cached: bool = False   # taken from the cache, not compiled now


def language(file_name):
    """The language of FILE_NAME by its extension, or None."""
    return LANGUAGES.get(pathlib.PurePath(file_name).suffix)


def first_lines(result):
    text = (result.stderr or result.stdout).decode("utf-8", "replace")
    lines = [line.rstrip() for line in text.splitlines() if line.strip()]
    return "\n".join(lines[:ERROR_LINES]) or f"exit {result.returncode}"


def compiled(line, source_path, binary, name, kind):
    """The binary of a C or C++ SOURCE_PATH at BINARY, from the cache or
    compiled now: (cached, error)."""
    compiler = shutil.which(line[0])
    if compiler is None:
        return False, f"no {line[0]} here to compile {kind}"
    command = [part.format(binary=binary, file=source_path) for part in line]
    version = subprocess.run([compiler, "--version"], capture_output=True, stdin=subprocess.DEVNULL).stdout
    key = hashlib.sha256(b"\0".join([os.path.realpath(compiler).encode(), version,
                                      " ".join(line).encode(), source_path.read_bytes()])).hexdigest()
    entry = CACHE_PREFIX + key
    cache = problem_formats.open_cache(CACHE_NAME)
    try:
        data = problem_formats.read_cached(cache, entry) if cache is not None else None
        if data is not None:
            binary.write_bytes(data)
            binary.chmod(0o700)
            try:
                os.utime(entry, dir_fd=cache, follow_symlinks=False)
            except OSError:
                pass
            return True, ""
        result = subprocess.run(command, capture_output=True, stdin=subprocess.DEVNULL)
        if result.returncode != 0 or not binary.is_file():
            return False, first_lines(result)
        if cache is not None:
            problem_formats.write_cached(cache, entry, binary.read_bytes())
            problem_formats.prune_cache(cache, CACHE_PREFIX, CACHE_KEPT)
        return False, ""
    finally:
        if cache is not None:
            os.close(cache)


def build(name, source, work, memory_mib=256):
    """The Program of the solution NAME (its file name shows the language)
    whose bytes are SOURCE, built in the private folder WORK."""
    kind = language(name)
    if kind is None:
        return Program(name, "?", error="not a language here (C .c, C++ .cpp, Python 3 .py, Java .java)")
    folder = pathlib.Path(work)
    folder.mkdir(mode=0o700, parents=True, exist_ok=True)
    file_name = pathlib.PurePath(name).name
    source_path = folder / file_name
    source_path.write_bytes(source)
    if kind in ("C", "C++"):
        binary = folder / "solution"
        cached, error = compiled(C_LINE if kind == "C" else CXX_LINE, source_path, binary, name, kind)
        return Program(name, kind, None if error else [str(binary)], error, cached=cached)
    if kind == "Python 3":
        python = shutil.which("pypy3") or shutil.which("python3")
        result = subprocess.run([python, "-m", "py_compile", str(source_path)], capture_output=True,
                                stdin=subprocess.DEVNULL, env=dict(os.environ, PYTHONPYCACHEPREFIX=str(folder)))
        if result.returncode != 0:
            return Program(name, kind, error=first_lines(result))
        return Program(name, kind, [python, str(source_path)])
    javac, java = shutil.which("javac"), shutil.which("java")
    if javac is None or java is None:
        return Program(name, kind, error="no JDK (javac) here")
    result = subprocess.run([javac, "-encoding", "UTF-8", "-sourcepath", str(folder), "-d", str(folder),
                             str(source_path)], capture_output=True, stdin=subprocess.DEVNULL)
    if result.returncode != 0:
        return Program(name, kind, error=first_lines(result))
    main_class = pathlib.PurePath(file_name).stem
    return Program(name, kind, [java, "-Dfile.encoding=UTF-8", "-XX:+UseSerialGC", "-Xss64m",
                                f"-Xms{memory_mib}m", f"-Xmx{memory_mib}m", "-cp", str(folder), main_class],
                   java=True)
