#!/usr/bin/env python3
"""check-package on a jury's folder with three test groups of different
aggregations: each judge's package carries them as that judge scores them,
or flattened with a note in the README.

    tests/packages/groups_test.py --check CHECK --sources DIR

The folder: a sample, then data/secret/all/ (pass-fail, 20 points, 2
tests), data/secret/least/ (min, 30 points, 2 tests) and data/secret/mean/
(sum, 50 points, 3 tests).  For a table of submissions (each test's share:
1 accepted, 0 rejected, between them partial credit), the score of the
2025-09 format's rules (the points when a pass-fail group's tests are all
accepted, the points times the least share for min, times the mean share
for sum) must be the score that each judge gives by its package, computed
as its code does:
- the Kattis package: data/secret/GROUP/ with its test_group.yaml, read back
  and scored by the 2025-09 rules, and problem.yaml's type: scoring;
- CMS's task.yaml: score_type GroupMin, each subtask min(outcomes) times its
  points over the codenames it lists (cms/grading/scoretypes/abc.py
  compute_score, GroupMin.py reduce);
- DMOJ's init.yml: the cases in order, a batch stopped at its first
  rejected case (dmoj/judge.py), a batch worth its least case's share of
  its points, each case's points a weight of the problem's 100.
- Hydro's testdata/config.yaml: its subtasks as hydrojudge scores them
  (hydro_score below), within a point of the 2025-09 score (Hydro's points
  are integers).
- UOJ's problem.conf: its subtasks as judger.cpp scores them (uoj_score
  below), within a point of the 2025-09 score.
- LibreOJ's judge-info.yml: its subtasks as its judge scores them
  (libreoj_score below), the 2025-09 score rounded.
- the legacy Kattis package: each group's testdata.yaml graded as
  problemtools' default grader does (legacy_score below), partial credit a
  rejected test there;
- Judgels' config.json (engine BatchWithSubtasks): its subtasks as its
  MinAggregator scores them (judgels_score below);
- Polygon's problem.xml: its groups by their points-policy (polygon_score
  below), partial credit a wrong answer there.
Every other judge's README names the groups as flattened.  Prints one line
per failed check.
"""

import argparse
import json
import pathlib
import re
import subprocess
import sys
import tempfile
import zipfile
from xml.etree import ElementTree

TOOL = pathlib.Path(__file__).resolve().parents[1] / "problem_package.py"

FOLDER = {
    "problem.yaml": """problem_format_version: 2025-09
type: scoring
name:
  en: Sum
uuid: 0d6c8f3e-1b2a-4c5d-9e8f-7a6b5c4d3e2f
license: cc by
rights_owner: The jury
limits:
  time_limit: 1
  memory: 256
""",
    "statement/problem.en.md": "Put parentheses.\n\n## Input\n\nOne line.\n\n## Output\n\nThe value.\n",
    "data/sample/01.in": "2 + 3 * 4\n",
    "data/secret/all/a1.in": "1-2*3-4\n",
    "data/secret/all/a2.in": "1+2\n",
    "data/secret/all/test_group.yaml": "max_score: 20\n",
    "data/secret/least/l1.in": "1+3\n",
    "data/secret/least/l2.in": "1+4\n",
    "data/secret/least/test_group.yaml": "max_score: 30\nscore_aggregation: min\n",
    "data/secret/mean/m1.in": "1+5\n",
    "data/secret/mean/m2.in": "1+6\n",
    "data/secret/mean/m3.in": "1+7\n",
    "data/secret/mean/test_group.yaml": "# each test a third\nmax_score: 50\nscore_aggregation: sum\n",
}

GROUPS = {"all": (20, "pass-fail", ["a1", "a2"]), "least": (30, "min", ["l1", "l2"]),
          "mean": (50, "sum", ["m1", "m2", "m3"])}

# Submissions: each secret test's share (the sample's is 1 unless given).
SUBMISSIONS = [
    {},
    {"a2": 0},
    {"l1": 0.5},
    {"l2": 0, "m1": 0.5},
    {"m1": 0, "m3": 0.25, "a1": 0},
    {"01": 0},
    {"a1": 0, "a2": 0, "l1": 0, "l2": 0, "m1": 0, "m2": 0, "m3": 0},
]

FAILURES = []


def expect(condition, what):
    if not condition:
        FAILURES.append(what)


def share(submission, name):
    return submission.get(name, 1)


def reference(submission):
    """The score by the 2025-09 format's rules."""
    total = 0.0
    for points, aggregation, names in GROUPS.values():
        shares = [share(submission, name) for name in names]
        if aggregation == "pass-fail":
            total += points if all(s == 1 for s in shares) else 0
        elif aggregation == "min":
            total += points * min(shares)
        else:
            total += sum(points / len(names) * s for s in shares)
    return total


def kattis_score(root, submission):
    """Data/secret/ of the Kattis package read back and scored by the
    2025-09 rules."""
    secret = root / "data" / "secret"
    expect(not list(secret.glob("*.in")), "kattis: a test directly in data/secret/")
    total = 0.0
    for folder in sorted(p for p in secret.iterdir() if p.is_dir()):
        settings = dict(line.split(": ", 1) for line in (folder / "test_group.yaml").read_text().splitlines()
                        if ": " in line and not line.startswith(" "))
        points, aggregation = int(settings["max_score"]), settings["score_aggregation"]
        shares = [share(submission, test.stem) for test in sorted(folder.glob("*.in"))]
        if aggregation == "pass-fail":
            total += points if all(s == 1 for s in shares) else 0
        elif aggregation == "min":
            total += points * min(shares)
        else:
            total += sum(points / len(shares) * s for s in shares)
    return total


def numbered_names(root, suffix):
    """The package's test files (NN.in) by the jury's names, by their bytes."""
    by_bytes = {}
    for name, text in FOLDER.items():
        if name.endswith(".in"):
            by_bytes[text.encode()] = pathlib.PurePosixPath(name).stem
    return {path.name: by_bytes[path.read_bytes()] for path in root.glob(suffix)}


def cms_score(root, submission):
    task = dict(line.split(": ", 1) for line in (root / "task.yaml").read_text().splitlines())
    expect(task.get("score_type") == "GroupMin", f"cms: score_type {task.get('score_type')}")
    number = re.compile(r"input(\d+)\.txt")
    names = {"%03d" % int(number.fullmatch(path).group(1)): jury
             for path, jury in numbered_names(root / "input", "input*.txt").items()}
    outcome = {code: share(submission, jury) for code, jury in names.items()}
    total = 0.0
    for points, codes in json.loads(task["score_type_parameters"]):
        total += min(outcome[code] for code in codes) * points
    return total


def dmoj_score(root, submission):
    lines = (root / "init.yml").read_text().splitlines()
    names = {path[:-3]: jury for path, jury in numbered_names(root, "*.in").items()}
    cases, batch = [], None  # (points, [file names]) each; a case alone is a batch of None
    for line in lines[lines.index("test_cases:") + 1:]:
        alone = re.fullmatch(r"  - \{in: (\w+)\.in, out: \1\.ans, points: (\d+)\}", line)
        inside = re.fullmatch(r"      - \{in: (\w+)\.in, out: \1\.ans\}", line)
        points = re.fullmatch(r"    points: (\d+)", line)
        if alone:
            cases.append((int(alone.group(2)), [alone.group(1)], False))
        elif line == "  - batched:":
            batch = []
        elif inside:
            batch.append(inside.group(1))
        elif points:
            cases.append((int(points.group(1)), batch, True))
            batch = None
        else:
            expect(False, f"dmoj: init.yml line {line!r}")
    expect(sorted(n for _, files, _ in cases for n in files) == sorted(names), "dmoj: not every test judged")
    # dmoj/judge.py: a rejected case stops its batch (its cases inherit
    # the batch's points, dmoj/config.py), and a rejected 0-point case every
    # case after it.
    earned, worth = 0.0, 0
    stopping, stopped = False, False
    for points, files, batched in cases:
        worth += points
        shares = []
        for name in files:
            got = 0 if stopped else share(submission, names[name])
            shares.append(got)
            if not stopped and got == 0:
                stopping |= points == 0
                stopped |= batched or stopping
        earned += points * min(shares)
        if batched:
            stopped &= stopping
    return earned / worth * 100


def hydro_score(config, names, submission):
    """config.yaml's subtasks scored as hydrojudge does: each case's score
    by getScore (packages/common/subtask.ts), the lemon checker's integer
    (floored) share of it, a min subtask from its score down to its least
    case, a sum subtask the sum of its cases (src/flow.ts)."""
    def split(total, count):
        base, extra = total // count, count - total % count
        return [base + 1 if i >= extra else base for i in range(count)]
    subtasks, current = [], None
    for line in config.splitlines()[config.splitlines().index("subtasks:") + 1:]:
        if line.startswith("  - score: "):
            current = [int(line[len("  - score: "):]), None, []]
            subtasks.append(current)
        elif line.startswith("    type: "):
            current[1] = line[len("    type: "):]
        elif line.startswith("      - input: "):
            current[2].append(line[len("      - input: "):-len(".in")])
    total = 0
    for points, kind, files in subtasks:
        scores = split(points, len(files)) if kind == "sum" else [points] * len(files)
        got = [int(share(submission, names[f]) * s) for f, s in zip(files, scores)]
        total += sum(got) if kind == "sum" else min([points] + got)
    return total


def uoj_score(conf, names, submission):
    """problem.conf's subtasks scored as UOJ's judger.cpp does: a test's
    score is floor(100 share + 0.5); a packed subtask its points when every
    test scores 100, a min one the least of its points and each test's
    score * points / 100 (integers)."""
    keys = dict(line.split(" ", 1) for line in conf.splitlines())
    total, start = 0, 1
    for t in range(1, int(keys["n_subtasks"]) + 1):
        end, full, kind = int(keys[f"subtask_end_{t}"]), int(keys[f"subtask_score_{t}"]), keys[f"subtask_type_{t}"]
        scores = [int(100 * share(submission, names[i]) + 0.5) for i in range(start, end + 1)]
        if kind == "packed":
            total += full if all(score == 100 for score in scores) else 0
        else:
            total += min([full] + [score * full // 100 for score in scores])
        start = end + 1
    expect(start == int(keys["n_tests"]) + 1, "uoj: the subtasks do not end at the last test")
    return total


def libreoj_score(info, names, submission):
    """judge-info.yml's subtasks scored as LibreOJ's judge does
    (src/task/submission/common.ts): the lemon checker's score
    floor(100 share); a Sum subtask the sum of score x (100 / N) / 100, a
    GroupMin one the least score; each times its points / 100; the total
    rounded."""
    subtasks, current = [], None
    for line in info.splitlines()[info.splitlines().index("subtasks:") + 1:]:
        if line.startswith("  - scoringType: "):
            current = [line[len("  - scoringType: "):], None, []]
            subtasks.append(current)
        elif line.startswith("    points: "):
            current[1] = int(line[len("    points: "):])
        elif line.startswith("      - inputFile: "):
            current[2].append(line[len("      - inputFile: "):-len(".in")])
        elif not line.startswith(" "):
            break
    total = 0.0
    for kind, points, files in subtasks:
        scores = [int(100 * share(submission, names[f])) for f in files]
        score = sum(s * (100 / len(files)) / 100 for s in scores) if kind == "Sum" else min([100] + scores)
        total += score * points / 100
    return 100 if total > 100 else round(total)


def polygon_score(xml, submission):
    """problem.xml's groups scored by their points-policy: complete-group
    its points when every test passes, each-test the sum of the passed
    tests' points; Polygon's checker gives partial credit as a wrong
    answer."""
    testset = ElementTree.fromstring(xml).find("judging/testset")
    tests = testset.find("tests").findall("test")
    names = [n for n in ["01"] + [n for g in GROUPS.values() for n in g[2]]]
    expect(len(tests) == len(names), "polygon: not every test listed")
    total = 0.0
    for group in testset.find("groups").findall("group"):
        mine = [(names[k], float(t.get("points"))) for k, t in enumerate(tests) if t.get("group") == group.get("name")]
        passed = [share(submission, n) == 1 for n, _ in mine]
        if group.get("points-policy") == "complete-group":
            total += float(group.get("points")) if all(passed) else 0
        else:
            total += sum(p for (n, p), ok in zip(mine, passed) if ok)
    return total


def legacy_score(root, submission):
    """The legacy package's data/secret/ graded as problemtools' default
    grader does: a group's accepted tests score its accept_score, rejected
    ones 0, aggregated by its grader_flags (sum or min), data/secret/ the sum
    of its groups; partial credit is not an accepted test here."""
    secret = root / "data" / "secret"
    expect((secret / "testdata.yaml").read_text() == "on_reject: continue\ngrader_flags: sum\n",
           "kattis-legacy: data/secret/testdata.yaml")
    total = 0.0
    for folder in sorted(p for p in secret.iterdir() if p.is_dir()):
        keys = dict(line.split(": ", 1) for line in (folder / "testdata.yaml").read_text().splitlines())
        expect(keys["on_reject"] == "continue", f"kattis-legacy: {folder.name} breaks at a rejected test")
        scores = [float(keys["accept_score"]) if share(submission, t.stem) == 1 else 0.0
                  for t in sorted(folder.glob("*.in"))]
        total += min(scores) if keys["grader_flags"] == "min" else sum(scores)
    return total


def judgels_score(config, names, submission):
    """config.json's subtasks scored as Judgels' MinAggregator does: each
    subtask its points times the least share of its tests, 0 once one is
    rejected; subtask 0 (the samples') scores nothing."""
    points = config["subtaskPoints"]
    total = 0.0
    for subtask, full in enumerate(points, 1):
        shares = [share(submission, names[case["input"][:-3]]) for group in config["testData"]
                  for case in group["testCases"] if subtask in case["subtaskIds"]]
        expect(shares, f"judgels: subtask {subtask} without a test")
        total += 0.0 if 0 in shares else full * min(shares)
    return total


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", required=True)
    parser.add_argument("--sources", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="check-groups-") as temp:
        jury = pathlib.Path(temp) / "groups"
        for name, text in FOLDER.items():
            (jury / name).parent.mkdir(parents=True, exist_ok=True)
            (jury / name).write_text(text, encoding="utf-8")
        out = pathlib.Path(temp) / "out"
        result = subprocess.run([sys.executable, str(TOOL), "--lang=en", "--check", args.check,
                                 "--sources", args.sources, "--out", str(out), str(jury)], capture_output=True)
        if result.returncode != 0:
            print(f"check-package: exit {result.returncode}: {result.stderr.decode()[:2000]}")
            return 1
        kattis = out / "kattis" / "groups"
        expect("type: scoring\n" in (kattis / "problem.yaml").read_text(), "kattis: problem.yaml not type: scoring")
        for group, (points, aggregation, names) in GROUPS.items():
            expect((kattis / "data/secret" / group / "test_group.yaml").read_text()
                   == f"max_score: {points}\nscore_aggregation: {aggregation}\n", f"kattis: {group}'s test_group.yaml")
            expect(sorted(p.stem for p in (kattis / "data/secret" / group).glob("*.in")) == names,
                   f"kattis: {group}'s tests")
        for submission in SUBMISSIONS:
            wanted = reference(submission)
            for judge, score in (("kattis", kattis_score(kattis, submission)),
                                 ("cms", cms_score(out / "cms" / "groups", submission)),
                                 ("dmoj", dmoj_score(out / "dmoj" / "groups", submission))):
                expect(abs(score - wanted) < 1e-9, f"{judge}: {submission}: {score}, not {wanted}")
        with zipfile.ZipFile(out / "hydro" / "groups.zip") as archive:
            config = archive.read("groups/testdata/config.yaml").decode()
            by_bytes = {text.encode(): pathlib.PurePosixPath(name).stem for name, text in FOLDER.items()
                        if name.endswith(".in")}
            names = {pathlib.PurePosixPath(n).stem: by_bytes[archive.read(n)] for n in archive.namelist()
                     if n.endswith(".in")}
        for submission in SUBMISSIONS:
            # Hydro's points are integers: the sum group's 50 are 16, 17
            # and 17, and a partial share is floored.
            wanted = reference(submission)
            score = hydro_score(config, names, submission)
            expect(abs(score - wanted) <= 1, f"hydro: {submission}: {score}, not about {wanted}")
        expect(hydro_score(config, names, {}) == 100, "hydro: all accepted is not 100")
        expect(hydro_score(config, names, {"m1": 0}) == 84, "hydro: m1 rejected is not 84 (50 - 16 of 100)")
        expect(hydro_score(config, names, {"l1": 0.5, "a2": 0}) == 65, "hydro: 0.5 in least, a2 rejected is not 65")
        with zipfile.ZipFile(out / "uoj" / "groups.zip") as archive:
            conf = archive.read("problem.conf").decode()
            names = {int(re.fullmatch(r"input(\d+)\.txt", n).group(1)): by_bytes[archive.read(n)]
                     for n in archive.namelist() if re.fullmatch(r"input\d+\.txt", n)}
        for submission in SUBMISSIONS:
            wanted = reference(submission)
            score = uoj_score(conf, names, submission)
            expect(abs(score - wanted) <= 1, f"uoj: {submission}: {score}, not about {wanted}")
        expect(uoj_score(conf, names, {}) == 100, "uoj: all accepted is not 100")
        expect(uoj_score(conf, names, {"m3": 0}) == 84, "uoj: m3 rejected is not 84 (50 - 16 of 100)")
        expect(uoj_score(conf, names, {"l1": 0.5, "a2": 0}) == 65, "uoj: 0.5 in least, a2 rejected is not 65")
        libreoj = out / "libreoj" / "groups"
        names = {p.stem: by_bytes[p.read_bytes()] for p in (libreoj / "testdata").glob("*.in")}
        info = (libreoj / "judge-info.yml").read_text()
        for submission in SUBMISSIONS:
            wanted = reference(submission)
            score = libreoj_score(info, names, submission)
            expect(abs(score - wanted) <= 0.5, f"libreoj: {submission}: {score}, not {wanted} rounded")
        legacy = out / "kattis-legacy" / "groups"
        expect("type: scoring\n" in (legacy / "problem.yaml").read_text(), "kattis-legacy: not type: scoring")
        for submission in SUBMISSIONS:
            whole = {name: (1 if s == 1 else 0) for name, s in submission.items()}
            score = legacy_score(legacy, submission)
            expect(abs(score - reference(whole)) < 1e-9, f"kattis-legacy: {submission}: {score}, not {reference(whole)}")
        judgels = out / "judgels" / "groups" / "grading"
        expect((judgels / "engine.txt").read_text() == "BatchWithSubtasks\n", "judgels: engine.txt")
        config = json.loads((judgels / "config.json").read_text())
        names = {p.stem: by_bytes[p.read_bytes()] for p in (judgels / "testdata").glob("*.in")}
        for submission in SUBMISSIONS:
            score = judgels_score(config, names, submission)
            expect(abs(score - reference(submission)) < 1e-9, f"judgels: {submission}: {score}, not {reference(submission)}")
        xml = (out / "polygon" / "groups" / "problem.xml").read_text()
        for submission in SUBMISSIONS:
            # Partial credit is a wrong answer on Polygon: a share below 1 is 0.
            whole = {name: (1 if s == 1 else 0) for name, s in submission.items()}
            wanted = reference(whole)
            score = polygon_score(xml, submission)
            expect(abs(score - wanted) <= 1, f"polygon: {submission}: {score}, not about {wanted}")
        expect(polygon_score(xml, {"m3": 0}) == 84, "polygon: m3 rejected is not 84 (50 - 16 of 100)")
        readme = (out / "README.md").read_text()
        for judge in ("domjudge", "ejudge", "qduoj", "hustoj", "boca"):
            expect(f"- {judge}: the test groups: The tests' groups of data/secret/ (all: 20 points, pass-fail; "
                   "least: 30 points, min; mean: 50 points, sum) are flattened here, every test with the same "
                   "weight: " in readme,
                   f"README: no note of {judge}'s flattened groups")
        for judge in ("kattis", "kattis-legacy", "cms", "dmoj", "hydro", "uoj", "libreoj", "polygon", "judgels"):
            expect(f"- {judge}: the test groups" not in readme, f"README: {judge}'s groups named flattened")
        # With a partial share above 0, the judges that score a pass-fail
        # group by its least test say so; the groups' test_group.yaml keep
        # the checker's options.
        (jury / "data" / "test_group.yaml").write_text("output_validator_args: [--partial=0.5]\n")
        again = pathlib.Path(temp) / "again"
        result = subprocess.run([sys.executable, str(TOOL), "--lang=en", "--check", args.check,
                                 "--sources", args.sources, "--out", str(again), str(jury)], capture_output=True)
        expect(result.returncode == 0, f"check-package with --partial=0.5: {result.stderr.decode()[:500]}")
        if result.returncode == 0:
            readme = (again / "README.md").read_text()
            for judge in ("cms", "dmoj", "hydro", "libreoj", "judgels"):
                expect(f"- {judge}: pass-fail test groups: scored by the least test's share, as min groups are: "
                       "a test with partial credit gives its group 0.5 of its points, where a pass-fail group "
                       "gives 0." in readme, f"README: no note of {judge}'s pass-fail groups")
            expect("- uoj: pass-fail" not in readme, "README: UOJ's packed subtasks named inexact")
            expect((again / "kattis/groups/data/secret/least/test_group.yaml").read_text()
                   == 'max_score: 30\nscore_aggregation: min\noutput_validator_args:\n  - "--partial=0.5"\n',
                   "kattis: a group's test_group.yaml without the checker's options")
    for failure in FAILURES:
        print(failure)
    print(f"{len(FAILURES)} failed checks" if FAILURES else "SUCCESS")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
