"""What the package tests share: running programs (side by side, safely),
the list of failed checks, and a cache of compiled programs.

The cache keeps each program compiled once for the same compile line and the
same sources (the file and every C++ file beside it, which it may include),
across the tests of one build, with what the compiler printed, which a later
compile of the same prints again: the packages hold the same checker sources
many times over, and each compile of them takes seconds.  A build script
compiles through it too: `cache_bin` is a folder whose `c++` and `g++` are
the cache, put first on the PATH of the script.  So does the build's compile
of each judge's source with the judge's own line (single-file/judge-line/),
which fills it before the tests run:

    judge_tools.py --cache DIR --compiler G++ [--record FILE --line LINE] -- ARGUMENTS

--record writes LINE (the judge's line as tools/compile_matrix.py lists it)
and then what the compiler printed into FILE, which the compiler matrix
reads as that line's cell.
"""

import hashlib
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading

FAILURES = []
NOTES = []
LOCK = threading.Lock()
# A program started while another thread writes an executable file could
# inherit that file's descriptor between its fork and its exec, and the file
# would then fail to start ("text file busy"): files that are run are
# written, and programs started, under this lock.
SPAWN_LOCK = threading.Lock()


def expect(condition, what):
    if not condition:
        with LOCK:
            FAILURES.append(what)
    return condition


def note(what):
    with LOCK:
        NOTES.append(what)


def finish(success):
    """Prints the notes, then each failed check, then their count or
    SUCCESS, and exits 1 when any check failed."""
    for line in NOTES:
        print(f"note: {line}")
    for failure in FAILURES:
        print(failure)
    print(f"{len(FAILURES)} failed checks" if FAILURES else success)
    sys.exit(1 if FAILURES else 0)


def report(failures, success):
    """Prints each of a test's failed checks `failures`, then their count or
    `success`, and exits 1 when any check failed: the end of a test that
    keeps its own list."""
    for failure in failures:
        print(failure)
    print(f"{len(failures)} failed checks" if failures else success)
    sys.exit(1 if failures else 0)


def run(command, cwd, stdin=None, env=None, timeout=60):
    """Runs COMMAND in CWD; STDIN is a path, bytes or None (nothing).  A
    program still running after TIMEOUT seconds is killed (None: no limit,
    for the compiles and build scripts, which a loaded machine of two cores
    may take minutes over; the test's own limit stands above them)."""
    command = [str(part) for part in command]
    source = subprocess.DEVNULL
    data = None
    opened = None
    if isinstance(stdin, (bytes, bytearray)):
        source, data = subprocess.PIPE, stdin
    elif stdin is not None:
        opened = open(stdin, "rb")
        source = opened
    try:
        with SPAWN_LOCK:
            process = subprocess.Popen(command, cwd=cwd, stdin=source, env=env,
                                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            stdout, stderr = process.communicate(data, timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.communicate()
            return subprocess.CompletedProcess(command, None, b"", b"timed out")
        return subprocess.CompletedProcess(command, process.returncode, stdout, stderr)
    finally:
        if opened:
            opened.close()


def copy_executable(source, target):
    with SPAWN_LOCK:
        shutil.copyfile(source, target)
        os.chmod(target, 0o755)


def as_other_user(command):
    """COMMAND (a list) as another local user runs it: nobody, through
    setpriv, with no groups; None where this process cannot switch users
    (it is not root, or there is no setpriv)."""
    setpriv = shutil.which("setpriv")
    if os.geteuid() != 0 or setpriv is None:
        return None
    return [setpriv, "--reuid=65534", "--regid=65534", "--clear-groups", "--"] + list(command)


class CompileCache:
    def __init__(self, directory):
        self.directory = pathlib.Path(directory).resolve()
        self.directory.mkdir(parents=True, exist_ok=True)
        self.bin = pathlib.Path(tempfile.mkdtemp(prefix="compile-cache-bin-"))
        real = shutil.which("c++") or shutil.which("g++")
        for name in ("c++", "g++"):
            wrapper = self.bin / name
            wrapper.write_text(f"#!/bin/sh\nexec {sys.executable} {pathlib.Path(__file__).resolve()} "
                               f"--cache {self.directory} --compiler {real} -- \"$@\"\n")
            wrapper.chmod(0o755)

    def env(self):
        """The environment of a build script that compiles through the cache."""
        return dict(os.environ, PATH=f"{self.bin}{os.pathsep}{os.environ['PATH']}")

    def compile(self, line, source, output, cwd):
        """Runs the compile LINE (a list, without the source and -o) on
        SOURCE into OUTPUT, or copies the program it made before."""
        return compile_cached(self.directory, line + [str(source), "-o", str(output)], cwd)

    def close(self):
        shutil.rmtree(self.bin, ignore_errors=True)


def compile_cached(directory, command, cwd):
    """Runs the compiler COMMAND (its -o names the output) through the cache
    DIRECTORY."""
    directory = pathlib.Path(directory)
    directory.mkdir(parents=True, exist_ok=True)
    arguments = command[1:]
    if "-o" not in arguments:
        return run(command, cwd, timeout=None)
    output = pathlib.Path(cwd, arguments[arguments.index("-o") + 1])
    key = hashlib.sha256()
    key.update(pathlib.Path(command[0]).name.encode())
    for position, argument in enumerate(arguments):
        if position and arguments[position - 1] == "-o":
            continue
        path = pathlib.Path(cwd, argument)
        if path.suffix in (".cpp", ".cc", ".c") and path.is_file():
            # The source by its content, wherever it lies and whatever its
            # name, and the files beside it that it includes by theirs.
            data = path.read_bytes()
            key.update(b"\0source\0" + data)
            for name in re.findall(rb'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', data, re.M):
                included = path.parent / name.decode()
                if included.is_file():
                    key.update(b"\0" + name + b"\0" + included.read_bytes())
        else:
            key.update(b"\0" + argument.encode())
    cached = directory / key.hexdigest()
    printed = directory / (key.hexdigest() + ".printed")
    if cached.is_file() and printed.is_file():
        copy_executable(cached, output)
        stdout, _, stderr = printed.read_bytes().partition(b"\0")
        return subprocess.CompletedProcess(command, 0, stdout, stderr)
    result = run(command, cwd, timeout=None)
    if result.returncode == 0 and output.is_file():
        # (the program, then what the compiler printed: a reader that finds
        # the second finds the first)
        fresh = directory / f".{key.hexdigest()}.{os.getpid()}.{threading.get_ident()}"
        shutil.copyfile(output, fresh)
        os.replace(fresh, cached)
        fresh.write_bytes(result.stdout.replace(b"\0", b"") + b"\0" + result.stderr)
        os.replace(fresh, printed)
    return result


if __name__ == "__main__":
    # The c++ of a build script, or the build's compile with a judge's line:
    # --cache DIR --compiler REAL [--record FILE --line LINE] -- ARGUMENTS.
    end = sys.argv.index("--")
    options, rest = sys.argv[1:end], sys.argv[end + 1:]

    def option(name):
        return options[options.index(name) + 1] if name in options else None

    done = compile_cached(option("--cache"), [option("--compiler")] + rest, os.getcwd())
    sys.stdout.buffer.write(done.stdout)
    sys.stderr.buffer.write(done.stderr)
    if option("--record") and done.returncode == 0:
        with open(option("--record"), "wb") as record:
            record.write(option("--line").encode() + b"\n" + done.stdout + done.stderr)
    sys.exit(done.returncode)


def is_static_elf(path):
    """True when PATH is an ELF executable without a program interpreter."""
    data = path.read_bytes()
    if data[:4] != b"\x7fELF":
        return False
    is64 = data[4] == 2
    order = "<" if data[5] == 1 else ">"
    if is64:
        phoff, = struct.unpack_from(order + "Q", data, 0x20)
        phentsize, phnum = struct.unpack_from(order + "HH", data, 0x36)
    else:
        phoff, = struct.unpack_from(order + "I", data, 0x1C)
        phentsize, phnum = struct.unpack_from(order + "HH", data, 0x2A)
    for i in range(phnum):
        kind, = struct.unpack_from(order + "I", data, phoff + i * phentsize)
        if kind == 3:  # PT_INTERP: loaded by a dynamic linker
            return False
    return True
