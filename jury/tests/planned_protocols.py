#!/usr/bin/env python3
"""The DMOJ and Hydro packages, written and checked with stand-ins for the
single-file sources of the protocols that the checker does not speak yet.

    jury/tests/planned_protocols.py --check CHECK --sources DIR [--cache DIR]

check-package writes DMOJ's package from check-dmoj.cpp and Hydro's from
check-lemon.cpp; until the checker has those protocols the sources are not
there and the packages are not written.  This test gives check-package a
copy of the sources with two stand-ins: check-dmoj.cpp is check-polygon.cpp
(the same arguments, input output answer, and exit 0 for an accepted
output, as DMOJ's bridged checker of type coci), check-lemon.cpp a small
program that writes FULL to the score file when the output is the answer
byte for byte (arguments input output answer FULL score message).  The
packages are then checked as run_problem_package.py checks them (init.yml,
the zip's problem.yaml, statements and testdata/config.yaml, each checker
built by the judge's line and run on every test).  Once the sources exist,
problem_package_holds checks the real packages and this test is the same
check on stand-ins.
"""

import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import jury_faults  # noqa: E402
import judge_tools  # noqa: E402
import run_problem_package  # noqa: E402

LEMON_STAND_IN = """// A stand-in for check-lemon.cpp in the package tests: FULL into the score
// file when the output is the answer byte for byte, 0 otherwise.
#include <fstream>
#include <iterator>
#include <string>

static std::string bytes(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int main(int argc, char** argv) {
  if (argc != 7) return 1;
  const bool same = bytes(argv[2]) == bytes(argv[3]);
  std::ofstream(argv[5]) << (same ? argv[4] : "0") << "\\n";
  std::ofstream(argv[6]) << (same ? "ok" : "wrong answer") << "\\n";
  return 0;
}
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", required=True)
    parser.add_argument("--sources", required=True, type=pathlib.Path)
    parser.add_argument("--cache", type=pathlib.Path)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as temp:
        temp = pathlib.Path(temp)
        sources = temp / "sources"
        shutil.copytree(args.sources, sources, ignore=shutil.ignore_patterns("bin"))
        for language, folder, suffix in (("ru", sources, ""), ("en", sources / "english", "-en")):
            if (folder / f"check-dmoj{suffix}.cpp").exists():
                judge_tools.note("check-dmoj.cpp is among the sources now: this test's stand-in is not needed")
            shutil.copy(folder / f"check-polygon{suffix}.cpp", folder / f"check-dmoj{suffix}.cpp")
            (folder / f"check-lemon{suffix}.cpp").write_text(LEMON_STAND_IN, encoding="utf-8")
        jury = temp / "sum"
        jury_faults.make_folder(jury)
        out = temp / "packages"
        made = subprocess.run([sys.executable, str(jury_faults.TOOL), "--check", args.check,
                               "--sources", str(sources), "--out", str(out), str(jury)], capture_output=True)
        judge_tools.expect(made.returncode == 0, f"check-package: {made.stderr.decode()}")
        for line in made.stdout.decode().splitlines():
            judge_tools.expect(not line.startswith("without the whole package"), f"check-package: {line}")
        if made.returncode == 0:
            facts = run_problem_package.Jury(jury)
            cache = judge_tools.CompileCache(args.cache or temp / "cache")
            for name, step in (("dmoj", lambda w: run_problem_package.check_dmoj(out / "dmoj" / "sum", facts, w, cache)),
                               ("hydro", lambda w: run_problem_package.check_hydro(out / "hydro" / "sum.zip", facts, w, cache))):
                work = temp / name
                work.mkdir()
                step(work)
            cache.close()
    judge_tools.finish("the DMOJ and Hydro packages hold, with stand-ins for their protocols' sources")


if __name__ == "__main__":
    main()
