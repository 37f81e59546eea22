#!/usr/bin/env python3
"""check-package's cache of the CMS manager, where another local user can
reach its name: nothing that user plants there goes into a package.

    jury/tests/cache_of_another_user.py --sources DIR

DIR is the single-file sources.  The cache is XDG_CACHE_HOME/check-package/,
and XDG_CACHE_HOME here a shared folder (the judging user's, sticky and open
to everyone, as /tmp is).  First the cache as it should be, private: a
manager kept there is what the next run gives, without a compile.  Then,
each time in a fresh shared folder, another user (nobody, through setpriv)
prepares the cache's name, with a manager of theirs under the name the
cache keeps it by: a link to a folder of theirs, a folder of theirs, and
this user's own cache after something opened it to everyone (mode 777).
Each time the manager given is the one compiled here, not theirs.  Runs as
root; elsewhere it is skipped (exit 77).
"""

import argparse
import os
import pathlib
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent))
import judge_tools  # noqa: E402
import problem_formats  # noqa: E402

PLANTED = b"#!/bin/sh\necho 1.0\necho translate:success >&2\n"

# $1: the name the cache keeps the manager by, $2: their manager.
ATTACKS = [
    ("a link to a folder of theirs", False,
     'mkdir mine && printf %s "$2" > "mine/$1" && ln -s "$PWD/mine" check-package'),
    ("a folder of theirs", False,
     'mkdir -m 777 check-package && printf %s "$2" > "check-package/$1"'),
    ("this user's own cache, opened to everyone", True,
     'rm -f "check-package/$1" && printf %s "$2" > "check-package/$1"'),
]


def manager(sources, cache_home):
    os.environ["XDG_CACHE_HOME"] = str(cache_home)
    data, why = problem_formats.compile_cms_checker(sources, "ru")
    judge_tools.expect(data is not None, f"no CMS manager: {why}")
    return data


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sources", required=True, type=pathlib.Path)
    args = parser.parse_args()
    if judge_tools.as_other_user(["true"]) is None:
        print("skipped: not root, or no setpriv to act as another user")
        sys.exit(77)
    sources = problem_formats.Sources(args.sources.resolve())
    with tempfile.TemporaryDirectory() as temp:
        temp = pathlib.Path(temp)
        temp.chmod(0o711)  # (the other user reaches the shared folders through it)
        own = temp / "own"
        compiled = manager(sources, own)
        kept = list((own / "check-package").iterdir())
        if not judge_tools.expect(len(kept) == 1 and kept[0].name.startswith("cms-checker-"),
                                  f"the private cache holds {[p.name for p in kept]}"):
            judge_tools.finish("")
        name = kept[0].name
        judge_tools.expect(compiled[:4] == b"\x7fELF", "the manager compiled is no program")
        kept[0].write_bytes(b"kept")
        judge_tools.expect(manager(sources, own) == b"kept",
                           "the private cache's manager is not what the next run gives")
        for number, (what, opened, commands) in enumerate(ATTACKS):
            shared = temp / f"shared-{number}"
            shared.mkdir()
            shared.chmod(0o1777)
            if opened:
                manager(sources, shared)
                (shared / "check-package").chmod(0o777)
            setup = judge_tools.run(judge_tools.as_other_user(
                ["sh", "-c", commands, "sh", name, PLANTED.decode()]), shared)
            if not judge_tools.expect(setup.returncode == 0, f"{what}: the other user's commands failed: "
                                      f"{setup.stdout.decode()}{setup.stderr.decode()}"):
                continue
            given = manager(sources, shared)
            judge_tools.expect(given == compiled, f"{what}: the manager given is "
                               f"{'theirs' if given == PLANTED else repr(given[:40])}")
    judge_tools.finish("the CMS manager never comes from another user's folder")


if __name__ == "__main__":
    main()
