#!/usr/bin/env python3
"""check-jury import, end to end, on the packages this build writes of the
project's own problem: its legacy Kattis folder, its Polygon package and
that package zipped are each imported and packaged again by check-package,
and the new packages hold the original's tests and answers byte for byte
(the legacy data/ tree, Polygon's tests/), its solutions by verdict and its
statements (their text as pandoc reads it); what a package holds beyond
the jury's folder is listed, line by line, on standard output and in the
folder's README.md; each unsafe or faulty source is refused with its
message, exit 1, and nothing written: not the folder, not outside it.

    jury_import_test.py --check BIN --sources DIR --packages DIR
"""

import argparse
import pathlib
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import zipfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
JURY = ROOT / "problem" / "parentheses"
COMMAND = [sys.executable, str(ROOT / "jury" / "jury_command.py")]
PACKAGE = [sys.executable, str(ROOT / "jury" / "problem_package.py")]

failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)
        print(f"FAIL: {what}")


def files(root):
    """relative path -> bytes of every file under ROOT."""
    return {p.relative_to(root).as_posix(): p.read_bytes() for p in sorted(root.rglob("*")) if p.is_file()}


def run(args, check, *rest):
    result = subprocess.run(COMMAND + ["import", "--check", str(check)] + [str(r) for r in rest],
                            capture_output=True)
    return result.returncode, result.stdout.decode(), result.stderr.decode()


def plain(path):
    return subprocess.run(["pandoc", "-t", "plain", str(path)], capture_output=True).stdout


LEGACY_LEFT = [
    "problem.yaml: no time limit (problemtools sets it from the accepted solutions): limits.time_limit is 1 s; "
    "set the problem's own",
    "problem.yaml: name: one for every language (en, ru): write each language's own",
    "input_validators/: replaced by this task's check --validate",
    "output_validators/: replaced by this task's checker",
]
POLYGON_LEFT = [
    "the checker files/check.cpp (testlib): replaced by this task's checker; its own options and rules are not "
    "carried over",
    "the validators: replaced by check --validate",
    "problem.yaml: a fresh uuid (keep it from build to build)",
    "problem.yaml: license unknown: name the problem's license",
]


def round_trip(args, work, label, source, left, compare):
    """SOURCE imported, packaged again; COMPARE(new packages) checks them."""
    folder = work / label / "parentheses"
    folder.parent.mkdir()
    code, out, err = run(args, args.check, source, folder)
    expect(code == 0 and err == "", f"{label}: exit {code}, {err!r}")
    if code:
        return
    lines = out.splitlines()
    kind = "Polygon package" if "polygon" in label else "legacy Kattis folder"
    expect(lines[0] == f"{source}: a {kind}, written as the jury's folder {folder}: 3 samples, 51 tests, "
           "8 solutions", f"{label}: first line {lines[0]!r}")
    expect(lines[1:-1] == [f"not carried over: {line}" for line in left], f"{label}: listed {lines[1:-1]}")
    expect(lines[-1] == f"wrote {folder}/ (120 files; README.md lists the above)", f"{label}: {lines[-1]!r}")
    readme = (folder / "README.md").read_text()
    expect(all(f"- {line}\n" in readme for line in left), f"{label}: README.md {readme!r}")
    expect(files(folder / "submissions") == files(JURY / "submissions"), f"{label}: the solutions")
    if shutil.which("pandoc"):
        for language in ("en", "ru"):
            expect(plain(folder / "statement" / f"problem.{language}.md")
                   == plain(JURY / "statement" / f"problem.{language}.md"), f"{label}: the {language} statement")
    out = work / label / "packages"
    result = subprocess.run(PACKAGE + ["--check", str(args.check), "--sources", str(args.sources),
                                       "--out", str(out), str(folder)], capture_output=True)
    expect(result.returncode == 0, f"{label}: check-package: {result.stderr.decode()}")
    compare(out)


def polygon_tests(args, label):
    def compare(out):
        expect(files(out / "polygon" / "parentheses" / "tests")
               == files(args.packages / "polygon" / "parentheses" / "tests"), f"{label}: Polygon's tests/")
        # Numbered here, named in the legacy folder: the same files.
        expect(sorted(files(out / "kattis-legacy" / "parentheses" / "data").values())
               == sorted(files(args.packages / "kattis-legacy" / "parentheses" / "data").values()),
               f"{label}: legacy data/")
    return compare


def legacy_tests(args, label):
    def compare(out):
        expect(files(out / "kattis-legacy" / "parentheses" / "data")
               == files(args.packages / "kattis-legacy" / "parentheses" / "data"), f"{label}: legacy data/")
        expect(files(out / "polygon" / "parentheses" / "tests")
               == files(args.packages / "polygon" / "parentheses" / "tests"), f"{label}: Polygon's tests/")
    return compare


def zipped(folder, target, prefix="parentheses/"):
    with zipfile.ZipFile(target, "w") as archive:
        for path in sorted(folder.rglob("*")):
            if path.is_file():
                archive.write(path, prefix + path.relative_to(folder).as_posix())
    return target


def edited(text, old, new):
    assert old in text, old
    return text.replace(old, new, 1)


def listed(args, work):
    """A Polygon package and a legacy folder with what the jury's folder
    cannot hold: each listed, the rest carried over."""
    polygon = work / "listed-polygon"
    shutil.copytree(args.packages / "polygon" / "parentheses", polygon)
    xml = (polygon / "problem.xml").read_text()
    xml = edited(xml, '<judging input-file="" output-file="">', '<judging input-file="input.txt" output-file="">')
    xml = edited(xml, "<memory-limit>268435456", "<memory-limit>268435457")
    xml = edited(xml, '<test method="manual"/>', '<test method="generated" cmd="gen 7" group="1" points="5"/>')
    xml = edited(xml, '<test method="manual"/>\n        <test method="manual"/>',
                 '<test method="manual"/>\n        <test method="generated" cmd="gen 8"/>')
    xml = re.sub(r'<solution tag="wrong-answer">(\s*<source path="solutions/unparenthesised.cpp")',
                 r'<solution tag="rejected">\1', xml)
    (polygon / "tests" / "04").unlink()
    (polygon / "tests" / "05.a").unlink()
    (polygon / "problem.xml").write_text(xml)
    (polygon / "statement-sections" / "english" / "tutorial.tex").write_text("Greedy fails.\n")
    folder = work / "listed" / "listedpolygon"
    folder.parent.mkdir()
    code, out, err = run(args, args.check, polygon, folder)
    expect(code == 0, f"listed Polygon: exit {code}, {err}")
    expected = [
        "problem.xml: input-file input.txt: the jury's folder reads and writes the standard streams",
        "problem.xml: memory-limit 268435457 bytes: 256 MiB, rounded down",
        "test 4: generated by 'gen 7', which is not run here, and not in the package: left out",
        "test 5: no answer in the package: made by check --solve",
        "1 generated test (6): taken as the package holds them; their generators are not carried over",
        "problem.xml: the test groups and points: not carried over (every test weighs the same)",
        "statement-sections/english/tutorial.tex: not carried over",
        "the checker files/check.cpp (testlib): replaced by this task's checker; its own options and rules are "
        "not carried over",
        "the validators: replaced by check --validate",
        "solutions/unparenthesised.cpp: its tag rejected is no verdict of the jury's folder: left out",
    ]
    lines = out.splitlines()
    expect(lines[1:-1] == [f"not carried over: {line}" for line in expected] + [
        "not carried over: problem.yaml: a fresh uuid (keep it from build to build)",
        "not carried over: problem.yaml: license unknown: name the problem's license"],
        f"listed Polygon: {lines}")
    expect(lines[0].endswith("3 samples, 50 tests, 7 solutions"), f"listed Polygon: {lines[0]}")
    expect(not (folder / "data" / "secret" / "04.in").exists() and (folder / "data" / "secret" / "05.in").exists()
           and not (folder / "data" / "secret" / "05.ans").exists(), "listed Polygon: tests 4 and 5")

    legacy = work / "listed-legacy"
    shutil.copytree(args.packages / "kattis-legacy" / "parentheses", legacy)
    yaml = (legacy / "problem.yaml").read_text()
    yaml = edited(yaml, "validation: custom", "validation: custom\nvalidator_flags: --lang=en --partial=0.5")
    (legacy / "problem.yaml").write_text(yaml)
    (legacy / ".timelimit").write_text("2.5\n")
    group = legacy / "data" / "secret" / "hand"
    group.mkdir()
    for path in sorted((legacy / "data" / "secret").glob("hand-*")):
        path.rename(group / path.name[5:].replace("_", " "))
    folder = work / "listed" / "listedlegacy"
    code, out, err = run(args, args.check, legacy, folder)
    expect(code == 0, f"listed legacy: exit {code}, {err}")
    lines = out.splitlines()
    expect("not carried over: data/secret/hand/: a test group, flattened (its tests named hand-NAME); groups are "
           "not carried over" in lines and "not carried over: data/secret/hand/one number.in: named hand-one-number "
           "(a test's name is letters, digits, - and _)" in lines, f"listed legacy: {lines}")
    expect("limits:\n  time_limit: 2.5\n  memory: 256\n" in (folder / "problem.yaml").read_text(),
           "listed legacy: .timelimit")
    expect((folder / "data" / "test_group.yaml").read_text()
           == "output_validator_args:\n  - --lang=en\n  - --partial=0.5\n", "listed legacy: validator_flags")
    expect((folder / "data" / "secret" / "hand-one-number.in").read_bytes()
           == (JURY / "data" / "secret" / "hand-one_number.in").read_bytes(), "listed legacy: the group's test")
    (legacy / "problem.yaml").write_text(edited(yaml, "validation: custom\nvalidator_flags: --lang=en --partial=0.5",
                                                "validator_flags: float_tolerance 1e-6"))
    code, out, err = run(args, args.check, legacy, work / "listed" / "listedlegacy2")
    expect(code == 0 and "not carried over: problem.yaml: validator_flags float_tolerance 1e-6: the default "
           "validator's options, not carried over" in out.splitlines(), f"listed legacy flags: {out} {err}")


def faults(args, work):
    """(what, how the source is spoilt, the message's end): each refused."""
    base = work / "faults"
    base.mkdir()
    polygon = args.packages / "polygon" / "parentheses"
    legacy = args.packages / "kattis-legacy" / "parentheses"
    outside = work / "outside.txt"
    outside.write_bytes(b"2 + 3\n")

    def copy(source):
        def make(folder):
            shutil.copytree(source, folder, symlinks=True)
            return folder
        return make

    def link_out(folder):
        copy(legacy)(folder)
        target = folder / "data" / "secret" / "longest-1.in"
        target.unlink()
        target.symlink_to(outside)
        return folder

    def huge(folder):
        copy(legacy)(folder)
        (folder / "data" / "secret" / "longest-1.in").write_bytes(b"1" * (3 << 20))
        return folder

    def control_name(folder):
        copy(legacy)(folder)
        (folder / "data" / "secret" / "bad\x1b]0;x\x07.in").write_bytes(b"1\n")
        return folder

    def control_metadata(folder):
        copy(polygon)(folder)
        xml = (folder / "problem.xml").read_text()
        (folder / "problem.xml").write_text(edited(xml, 'value="Parentheses', 'value="Paren\u0085theses'))
        return folder

    def entity(folder):
        copy(polygon)(folder)
        xml = (folder / "problem.xml").read_text()
        (folder / "problem.xml").write_text(edited(xml, "<problem ", '<!DOCTYPE p [<!ENTITY e SYSTEM '
                                                   '"file:///etc/passwd">]>\n<problem '))
        return folder

    def pattern_out(folder):
        copy(polygon)(folder)
        xml = (folder / "problem.xml").read_text()
        (folder / "problem.xml").write_text(edited(xml, "tests/%02d<", "../%02d<"))
        return folder

    def slip(folder):
        target = zipped(polygon, folder.with_suffix(".zip"))
        with zipfile.ZipFile(target, "a") as archive:
            archive.writestr("parentheses/../../slipped.txt", b"out\n")
        return target

    def zip_link(folder):
        target = zipped(polygon, folder.with_suffix(".zip"))
        with zipfile.ZipFile(target, "a") as archive:
            info = zipfile.ZipInfo("parentheses/tests/99")
            info.external_attr = (stat.S_IFLNK | 0o777) << 16
            archive.writestr(info, "/etc/passwd")
        return target

    def wrong_answer(folder):
        copy(polygon)(folder)
        (folder / "tests" / "10.a").write_bytes(b"1\n1\n")
        return folder

    cases = [
        ("a link out", link_out, "data/secret/longest-1.in: a symbolic link that leads out of the jury's folder"),
        ("a huge file", huge, "longest-1.in: 3145728 bytes, more than the 1048576 that a file of a jury's folder "
         "may hold"),
        ("a control character in a name", control_name, "data/secret/bad←]0;x•.in: a control character in the "
         "name"),
        ("a control character in the name", control_metadata, "problem.xml: name en: a control character "
         "(U+0085); the value is one line of text"),
        ("an entity", entity, "problem.xml: a document type or entity declaration, which is not read"),
        ("a pattern out", pattern_out, "problem.xml: the path '../01' is not a path inside the package"),
        ("a zip slip", slip, "the entry 'parentheses/../../slipped.txt', which would be written outside the "
         "package's folder or has a control character in its name"),
        ("a link in a zip", zip_link, "the entry 'parentheses/tests/99' is not a file nor a folder (a symbolic "
         "link?)"),
        ("an answer check refuses", wrong_answer, "written as a jury's folder, does not hold: "),
    ]
    for number, (what, make, message) in enumerate(cases):
        source = make(base / f"source{number}")
        folder = base / f"out{number}" / "imported"
        folder.parent.mkdir()
        code, out, err = run(args, args.check, source, folder)
        expect(code == 1 and message in err and out == "", f"{what}: exit {code}, {err!r}")
        expect(not folder.exists(), f"{what}: the folder is written")
    expect(not (work / "slipped.txt").exists() and not (base / "slipped.txt").exists(), "a zip slip: written")
    existing = base / "existing"
    existing.mkdir()
    code, out, err = run(args, args.check, polygon, existing)
    expect(code == 1 and err == f"check-jury: {existing}: exists; import writes a folder that does not\n",
           f"an existing folder: {code} {err!r}")
    code, out, err = run(args, args.check, polygon, base / "Bad_Name")
    expect(code == 1 and "the folder's name is the problem's short name" in err, f"a bad name: {err!r}")
    code, out, err = run(args, args.check, JURY, base / "again")
    expect(code == 1 and "already the jury's folder's format: check-jury package reads it as it is" in err,
           f"a jury's folder: {err!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", type=pathlib.Path, required=True)
    parser.add_argument("--sources", type=pathlib.Path, required=True)
    parser.add_argument("--packages", type=pathlib.Path, required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="jury-import-test-") as temp:
        work = pathlib.Path(temp)
        round_trip(args, work, "legacy", args.packages / "kattis-legacy" / "parentheses", LEGACY_LEFT,
                   legacy_tests(args, "legacy"))
        round_trip(args, work, "polygon", args.packages / "polygon" / "parentheses", POLYGON_LEFT,
                   polygon_tests(args, "polygon"))
        archive = zipped(args.packages / "polygon" / "parentheses", work / "parentheses.zip")
        round_trip(args, work, "polygon-zip", archive, POLYGON_LEFT, polygon_tests(args, "polygon-zip"))
        listed(args, work)
        faults(args, work)
    if failures:
        print(f"{len(failures)} failures")
        return 1
    print("check-jury import: every case holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
