"""The test groups of data/secret/ (subtasks) as each judge scores them.

A group has its points and one of three aggregations (test_group.yaml's
score_aggregation): pass-fail (the points when every test is accepted
whole), min (the points times the least share the checker gave a test) and
sum (the points times the mean share).  Each function here takes the
problem's groups and the package's numbered tests ((number, test, sample),
samples first) and gives that judge's configuration; a judge that scores one
test at a time alone gets the groups flattened, with the note
flattened_note() for its README.

The judge's scoring each follows (read from its code):
- CMS: one score type per task.  GroupMin (cms/grading/scoretypes/GroupMin.py,
  abc.py compute_score) scores a subtask min(outcomes) x its points, the
  subtask's testcases given as a list of codenames ("%03d" of the test's
  index, cmscontrib/loaders/italy_yaml.py); a min group is one subtask, a
  pass-fail group too (the same score when the checker's partial share is
  0, since every outcome is then 0 or 1), and a sum group a subtask of
  points/N per test (min of one outcome is that outcome).  The samples are
  in no subtask: they score nothing.
- DMOJ: a batch (init.yml's test_cases: {batched: [...], points: P}) is
  judged case by case and stops at its first failed case
  (dmoj/judge.py); the site scores it by its least case.  Points are
  relative weights (integers, dmoj/problem.py): a min or pass-fail group is
  a batch of P x L points, each test of a sum group a case of P x L / N
  points, L the least common multiple of the sum groups' sizes.  The
  samples come last with 0 points: a failed 0-point case stops the cases
  after it.
- Hydro: testdata/config.yaml's subtasks (packages/common/subtask.ts,
  packages/hydrojudge/src/flow.ts): a min subtask starts at its score and
  takes the least case's score (its cases cancelled once it is 0), a sum
  subtask adds its cases' scores, which split its score in integers
  (getScore: floor, the remainder one point each to the last cases); the
  lemon checker's score is an integer (floored).  A min or pass-fail group
  is a min subtask, a sum group a sum subtask; the samples a sum subtask
  of 0 points where the groups' points make 100 (else Hydro would give it
  the rest), left out otherwise.
- UOJ: problem.conf's subtasks (judger/uoj_judger/builtin/judger/judger.cpp):
  subtask t holds the tests after subtask_end_(t-1) up to subtask_end_t,
  worth subtask_score_t (an integer); a packed one gives its points when
  every test scores 100 and stops at the first that does not, a min one
  its points times the least test's score / 100 (scale_score, integers).
  A pass-fail group is packed, a min group min, each test of a sum group a
  min subtask of its integer share; the samples (the first tests) a min
  subtask of 0 points.
- LibreOJ: judge-info.yml's subtasks (lyrio-dev/judge
  src/task/submission/common.ts): a Sum subtask adds its tests' scores
  (each worth 100 / N percent of it), a GroupMin one takes the least
  (and skips the rest once it is 0), each worth its points; the total is
  rounded to an integer, and the lemon checker's score is floor(100 P).
  A min or pass-fail group is GroupMin, a sum group Sum; the samples a Sum
  subtask of 0 points.
- Kattis' legacy format: a group's testdata.yaml (problemtools'
  support/default_grader/default_grader aggregates a group's results by
  grader_flags, sum or min; an accepted test scores accept_score, a
  rejected one reject_score, 0): accept_score the group's points and min
  for a min or pass-fail group, points / N and sum for a sum group;
  data/secret/ adds the groups' scores.
- Judgels: the engine BatchWithSubtasks (judgels-grader-engines
  BatchWithSubtasksGradingEngine, MinAggregator): subtask k (1 up) is worth
  subtaskPoints[k - 1] times the least share of its tests (a test scored by
  a percentage, OK; in full, accepted), 0 once one is rejected.  A min or
  pass-fail group is one subtask, each test of a sum group one of points /
  N; the samples are subtask 0's alone, which scores nothing.
- Polygon (no code of it here: its problem.xml as its packages write it):
  a test's group and points, a group's points-policy complete-group (its
  points when every test passes) or each-test (the sum of its tests'
  points).  Polygon's checker gives partial credit as a wrong answer, so a
  min group is a complete-group one, as a pass-fail group is.
"""

import math

# The judges whose packages carry the groups; the rest get them flattened.
GROUPED = ("kattis", "kattis-legacy", "cms", "dmoj", "hydro", "uoj", "libreoj", "polygon", "judgels")

# data/secret/testdata.yaml of the legacy package: the groups' scores added,
# every group judged whole.
LEGACY_SECRET = "on_reject: continue\ngrader_flags: sum\n"


def grouped(problem, numbered):
    """The groups in their order, each with its tests' (number, test)."""
    by_group = {group.name: [] for group in problem.groups}
    for number, test, sample in numbered:
        if not sample:
            by_group[test.group].append((number, test))
    return [(group, by_group[group.name]) for group in problem.groups]


def cms_scoring(problem, numbered):
    """task.yaml's lines score_type and score_type_parameters (GroupMin),
    with score_precision 2; [] without groups."""
    if not problem.groups:
        return []
    subtasks = []
    for group, tests in grouped(problem, numbered):
        codes = [f'"{number - 1:03d}"' for number, _ in tests]
        if group.aggregation == "sum":
            share = group.points / len(tests)
            subtasks += [f"[{share!r}, [{code}]]" for code in codes]
        else:
            subtasks.append(f"[{group.points}, [{', '.join(codes)}]]")
    return ["score_type: GroupMin", f"score_type_parameters: [{', '.join(subtasks)}]",
            "score_precision: 2"]


def dmoj_cases(problem, numbered, name):
    """init.yml's lines under test_cases: (name(number) is a test's file
    name without its extension): batches and cases by the groups."""
    sizes = [len(tests) for group, tests in grouped(problem, numbered) if group.aggregation == "sum"]
    scale = math.lcm(*sizes) if sizes else 1
    lines = []
    for group, tests in grouped(problem, numbered):
        if group.aggregation == "sum":
            for number, _ in tests:
                lines.append(f"  - {{in: {name(number)}.in, out: {name(number)}.ans, "
                             f"points: {group.points * scale // len(tests)}}}")
        else:
            lines.append("  - batched:")
            lines += [f"      - {{in: {name(number)}.in, out: {name(number)}.ans}}" for number, _ in tests]
            lines.append(f"    points: {group.points * scale}")
    for number, test, sample in numbered:
        if sample:
            lines.append(f"  - {{in: {name(number)}.in, out: {name(number)}.ans, points: 0}}")
    return lines


def hydro_subtasks(problem, numbered, name):
    """testdata/config.yaml's lines under subtasks: a subtask per group,
    type min (a pass-fail group too) or sum, of the group's points, and
    the samples a sum subtask of 0 points."""
    lines = []
    parts = [(group.points, "sum" if group.aggregation == "sum" else "min", [number for number, _ in tests])
             for group, tests in grouped(problem, numbered)]
    samples = [number for number, test, sample in numbered if sample]
    # Points short of 100 would go to a subtask without its own.
    if samples and sum(group.points for group in problem.groups) == 100:
        parts.append((0, "sum", samples))
    for points, kind, numbers in parts:
        lines += [f"  - score: {points}", f"    type: {kind}", "    cases:"]
        lines += [f"      - input: {name(number)}.in\n        output: {name(number)}.ans" for number in numbers]
    return lines


def integer_shares(points, count):
    """POINTS in COUNT integers, the first ones one more."""
    base, extra = divmod(points, count)
    return [base + (1 if k < extra else 0) for k in range(count)]


def uoj_subtasks(problem, numbered):
    """problem.conf's subtask lines: the samples (the first tests) a min
    subtask of 0 points, then a packed subtask per pass-fail group, a min
    subtask per min group, and a min subtask of one test per test of a sum
    group, its points split in integers (UOJ's points are)."""
    parts = []
    samples = [number for number, test, sample in numbered if sample]
    if samples:
        parts.append((samples[-1], 0, "min"))
    for group, tests in grouped(problem, numbered):
        if group.aggregation == "sum":
            for (number, _), points in zip(tests, integer_shares(group.points, len(tests))):
                parts.append((number, points, "min"))
        else:
            parts.append((tests[-1][0], group.points, "packed" if group.aggregation == "pass-fail" else "min"))
    lines = [f"n_subtasks {len(parts)}"]
    for index, (end, points, kind) in enumerate(parts, 1):
        lines += [f"subtask_end_{index} {end}", f"subtask_score_{index} {points}", f"subtask_type_{index} {kind}"]
    return lines


def libreoj_subtasks(problem, numbered, name):
    """judge-info.yml's lines under subtasks: a GroupMin subtask per min or
    pass-fail group, a Sum subtask per sum group, each of the group's
    points; the samples a Sum subtask of 0 points."""
    parts = [(group.points, "Sum" if group.aggregation == "sum" else "GroupMin", [number for number, _ in tests])
             for group, tests in grouped(problem, numbered)]
    samples = [number for number, test, sample in numbered if sample]
    if samples:
        parts.append((0, "Sum", samples))
    lines = []
    for points, kind, numbers in parts:
        lines += [f"  - scoringType: {kind}", f"    points: {points}", "    testcases:"]
        for number in numbers:
            lines += [f"      - inputFile: {name(number)}.in", f"        outputFile: {name(number)}.ans"]
    return lines


def polygon_testset(problem, numbered):
    """problem.xml's <test> lines and its <groups> element: each test with
    its group and points, a group per test group (points-policy
    complete-group, the group's points, for a min or pass-fail group;
    each-test, its tests P / N each in integers, for a sum group), the samples a group
    "samples" of 0 points."""
    group_of, points = {}, {}
    for group, tests in grouped(problem, numbered):
        shares = integer_shares(group.points, len(tests))
        for (number, _), share in zip(tests, shares):
            group_of[number] = group.name
            points[number] = share if group.aggregation == "sum" else 0
    tests = []
    for number, test, sample in numbered:
        name = "samples" if sample else group_of[number]
        tests.append(f'        <test method="manual" group="{name}" points="{points.get(number, 0)}"'
                     + (' sample="true"' if sample else "") + "/>")
    groups = ["      <groups>"]
    if any(sample for _, _, sample in numbered):
        groups.append('        <group feedback-policy="complete" name="samples" points="0" points-policy="each-test"/>')
    for group in problem.groups:
        policy = "each-test" if group.aggregation == "sum" else "complete-group"
        groups.append(f'        <group feedback-policy="complete" name="{group.name}" '
                      f'points="{group.points}" points-policy="{policy}"/>')
    groups.append("      </groups>")
    return "\n".join(tests), "\n".join(groups)


def legacy_testdata_yaml(group, count):
    """A group's testdata.yaml in the legacy package: an accepted test
    worth the group's points (min, for a min or pass-fail group) or
    points / N (sum), a rejected one 0 (reject_score's default), every test
    judged (on_reject: continue)."""
    if group.aggregation == "sum":
        return f"on_reject: continue\ngrader_flags: sum\naccept_score: {group.points / count!r}\n"
    return f"on_reject: continue\ngrader_flags: min\naccept_score: {group.points}\n"


def judgels_subtasks(problem, numbered, name):
    """config.json's testData and subtaskPoints for the engine
    BatchWithSubtasks: the samples test group 0 (in subtask 0, the
    samples'), then a test group per group whose tests are in one subtask
    of its points (min, pass-fail) or each in a subtask of its own of
    points / N (sum)."""
    samples = [{"input": f"{name(number)}.in", "output": f"{name(number)}.out", "subtaskIds": [0]}
               for number, test, sample in numbered if sample]
    test_data, points = [{"id": 0, "testCases": samples}], []
    for index, (group, tests) in enumerate(grouped(problem, numbered), 1):
        cases = []
        for number, _ in tests:
            if group.aggregation == "sum" or not cases:
                points.append(group.points / len(tests) if group.aggregation == "sum" else group.points)
            cases.append({"input": f"{name(number)}.in", "output": f"{name(number)}.out",
                          "subtaskIds": [len(points)]})
        test_data.append({"id": index, "testCases": cases})
    return test_data, points


# Why a judge's package has the groups flattened, where more is known than
# that its package scores tests alone.
FLATTENED_WHY = {
    "domjudge": "DOMjudge judges a problem pass-fail",
    "ejudge": "ejudge scores groups only through a valuer program of the problem's, which this package has not",
}


def flattened_note(problem, judge):
    """The README's note where `judge` gets the groups flattened."""
    listed = "; ".join(f"{group.name}: {group.points} points, {group.aggregation}" for group in problem.groups)
    why = FLATTENED_WHY.get(judge, "the package scores each test alone")
    return (f"The tests' groups of data/secret/ ({listed}) are flattened here, every test with the same "
            f"weight: {why}")


def inexact_pass_fail(problem):
    """Why a judge that scores a group by its least test gives a pass-fail
    group more than 0 for partial credit, or "": only with a partial share
    above 0 (the jury's --partial) does the checker give a test a share
    between 0 and 1."""
    if not any(group.aggregation == "pass-fail" for group in problem.groups):
        return ""
    if problem.partial in ("", "0") or not problem.partial.strip("0."):
        return ""
    return (f"scored by the least test's share, as min groups are: a test with partial credit gives its "
            f"group {problem.partial} of its points, where a pass-fail group gives 0")


def kattis_group_yaml(problem, group):
    """A group's test_group.yaml in the 2025-09 package: its points and
    aggregation, and the jury's checker options (those of
    data/test_group.yaml) again."""
    lines = [f"max_score: {group.points}", f"score_aggregation: {group.aggregation}"]
    if problem.validator_args:
        lines.append("output_validator_args:")
        lines += ['  - "' + arg.replace("\\", "\\\\").replace('"', '\\"') + '"' for arg in problem.validator_args]
    return "\n".join(lines) + "\n"
