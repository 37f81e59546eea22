#!/usr/bin/env python3
"""The problem packages of the judges that take no Kattis or Polygon
package, each opened and checked as its judge's own import code does it,
step by step, beside run_problem_package.py (which checks the others):

    uoj/ID.zip    UOJ: web/app/controllers/problem_data_manage.php (the zip
                  unpacked into the upload folder as it is), then
                  web/app/libs/uoj-data-lib.php SyncProblemDataHandler::handle
                  (problem.conf read by getUOJConf of uoj-judger-lib.php,
                  every input and output named by getUOJProblemInputFileName
                  and its kin, chk.cpp compiled by compile_at_prepare), then
                  the judger (judger/uoj_judger/include/uoj_judger.h: the
                  checker run as `chk input output answer`, its standard
                  error's first word ok; builtin/judger/judger.cpp: each
                  test's point_score)
    boca/ID.zip   BOCA: src/private/autojudging.php (the zip unpacked,
                  description/problem.info by parse_ini_file with its
                  basename, every limits/ script run for four numbers, the
                  inputs as the entries under input/, compile/LANG SOURCE
                  BASENAME TL MEM, run/LANG BASENAME INPUT TL REPS MEM OUT in
                  a fresh tmp/ with the program, compare/LANG TEAM OUTPUT
                  INPUT: 4 yes, 5 presentation, 6 wrong, the run's 3 the time
                  limit, as frun.php's exitmsg reads it)
    qduoj/ID.zip  QDUOJ: problem/views/admin.py ImportProblemAPI.post (each
                  N/problem.json through ImportProblemSerializer of
                  problem/serializers.py, its fields and bounds; the test
                  cases by TestCaseZipProcessor.filter_name_list: with a
                  special judge 1.in, 2.in, ... while they last), the special
                  judge compiled with judge/languages.py's line and run as
                  JudgeServer runs it, `spj input output` with the input on
                  standard input: 0 accepted, 1 wrong (each test's output is
                  Polygon's answer of the same number, beside it)
    hustoj/ID.xml HUSTOJ: trunk/web/admin/problem_import_xml.php import_fps
                  (each /fps/item: time_limit in s or ms, memory_limit in mb,
                  the first sample_input and sample_output as sample.in and
                  .out, each test_input and test_output as NAME.in and .out
                  by its name attribute, CR LF as LF, spj language C++ as
                  spj.cc), the spj compiled as the administrator does (g++ -o
                  spj spj.cc) and run as judge_client.cc runs it, `spj input
                  answer output`: 0 accepted
    judgels/ID/   Judgels: the grading folder as ProgrammingProblemStore
                  keeps it (engine.txt, config.json as BatchGradingConfig
                  reads it: timeLimit, memoryLimit, testData's groups and
                  their test cases, customScorer a file of helpers/), the
                  scorer compiled as CustomScorer does (C++17) and run as it
                  runs it, `scorer input answer output`, its first line read
                  as TestCaseVerdictParser reads it: AC
    libreoj/ID/   LibreOJ (lyrio-dev/judge): judge-info.yml as
                  JudgeInfoTraditional (traditional/judgeInfo.ts) and
                  validateJudgeInfo read it (a subtask's every test case's
                  files in the test data, validateJudgeInfoSubtasks of
                  common.ts; the custom checker's file; its interface one of
                  checkers/custom/index.ts), the checker compiled with
                  languages/cpp.ts's line and run as checkers/custom/lemon.ts
                  runs it (input output answer 100 score message; the score
                  parseInt of its first 10 bytes, 0 to 100)

    run_new_judge_packages.py --packages DIR --jury FOLDER [--cache DIR]
"""

import argparse
import json
import pathlib
import re
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import judge_tools  # noqa: E402
from judge_tools import expect, run  # noqa: E402
from run_problem_package import Jury, read_yaml  # noqa: E402


def uoj_conf(text):
    """problem.conf as getUOJConf reads it: whitespace-separated key and
    value, pairs until an empty key; a key twice is its syntax error (-2)."""
    words = text.split()
    conf = {}
    for key, value in zip(words[0::2], words[1::2]):
        if key in conf:
            return None
        conf[key] = value
    return conf


def unsigned(text):
    """validateUInt: digits, no leading zero but 0 itself."""
    return bool(re.fullmatch(r"0|[1-9][0-9]{0,8}", text or ""))


def check_uoj(archive_path, jury, work, cache):
    label = f"uoj {archive_path.name}"
    with zipfile.ZipFile(archive_path) as archive:
        names = archive.namelist()
        expect(all("/" not in name for name in names), f"{label}: the zip unpacks into the upload folder itself")
        archive.extractall(work / "upload")
    upload = work / "upload"
    conf = uoj_conf((upload / "problem.conf").read_text())
    if not expect(conf is not None, f"{label}: problem.conf: a key twice"):
        return
    expect(conf.get("use_builtin_judger") == "on", f"{label}: use_builtin_judger on")
    n_tests = conf.get("n_tests", "10")
    if not expect(unsigned(n_tests) and int(n_tests) > 0, f"{label}: n_tests {n_tests}"):
        return
    n_tests = int(n_tests)
    expect(n_tests == jury.samples + jury.tests, f"{label}: {n_tests} tests")

    def name(kind, number, extra=False):
        pre = conf.get(f"{kind}_pre", kind)
        return ("ex_" if extra else "") + f"{pre}{number}.{conf.get(f'{kind}_suf', 'txt')}"
    files = set(names)
    for number in range(1, n_tests + 1):
        expect(name("input", number) in files and name("output", number) in files,
               f"{label}: test {number}: not found")
    n_ex = conf.get("n_ex_tests", "0")
    n_sample = conf.get("n_sample_tests", str(n_tests))
    expect(unsigned(n_ex) and unsigned(n_sample) and int(n_sample) <= int(n_ex),
           f"{label}: n_ex_tests {n_ex}, n_sample_tests {n_sample}")
    for number in range(1, int(n_ex) + 1):
        expect(name("input", number, True) in files and name("output", number, True) in files,
               f"{label}: extra test {number}: not found")
        expect((upload / name("input", number, True)).read_bytes() == jury.sample_inputs[number - 1],
               f"{label}: extra test {number} is sample {number}")
    expect(int(n_sample) == jury.samples, f"{label}: n_sample_tests")
    # The judger's limits and points (conf_int: integers).
    for key in ("time_limit", "memory_limit", "output_limit"):
        expect(unsigned(conf.get(key)), f"{label}: {key} {conf.get(key)}")
    expect(int(conf.get("memory_limit", 0)) == jury.memory_limit, f"{label}: memory_limit")
    scores = [int(conf.get(f"point_score_{number}", 100 // n_tests)) for number in range(1, n_tests + 1)]
    expect(sum(scores) == 100, f"{label}: the points add up to {sum(scores)}")
    expect("use_builtin_checker" not in conf and "interaction_mode" not in conf, f"{label}: the checker chk.cpp")
    include = work / "include"
    include.mkdir()
    binary = work / "chk"
    made = cache.compile(["g++", f"-I{include}", "-lm", "-O2", "-DONLINE_JUDGE"], upload / "chk.cpp", binary, work)
    if not expect(made.returncode == 0, f"{label}: chk: compile error {made.stderr.decode()[:500]}"):
        return
    for number in range(1, n_tests + 1):
        given, answer = upload / name("input", number), upload / name("output", number)
        result = run([binary, given, answer, answer], work)
        words = result.stderr.split()
        expect(words[:1] == [b"ok"], f"{label}: test {number}: its answer as the output: {result.stderr[:200]!r}")
    wrong = work / "wrong.txt"
    wrong.write_bytes(b"1\n1\n")
    result = run([binary, upload / name("input", n_tests), wrong, upload / name("output", n_tests)], work)
    words = result.stderr.split()
    expect(words[:1] not in ([b"ok"], [b"points"]), f"{label}: a wrong output scores: {result.stderr[:200]!r}")


def ini(text):
    """description/problem.info as parse_ini_file reads its plain lines."""
    values = {}
    for line in text.splitlines():
        key, equals, value = line.partition("=")
        if equals and key.strip() and not key.strip().startswith(";"):
            values[key.strip()] = value.strip().strip('"')
    return values


SLOW = b"#include <stdio.h>\nint main(void) { volatile unsigned long n = 0; for (;;) n++; }\n"


def check_boca(archive_path, jury, work, env):
    label = f"boca {archive_path.name}"
    with zipfile.ZipFile(archive_path) as archive:
        names = archive.namelist()
        archive.extractall(work / "problemdata")
        for info in archive.infolist():
            path = work / "problemdata" / info.filename
            if info.external_attr >> 16 & 0o100:
                path.chmod(0o755)
    data = work / "problemdata"
    info = ini((data / "description" / "problem.info").read_text())
    expect(info.get("basename") == jury.id and info.get("fullname") == jury.names[jury.languages[0]],
           f"{label}: problem.info {info}")
    expect("descfile" not in info or (data / "description" / info["descfile"]).is_file(),
           f"{label}: descfile {info.get('descfile')}")
    limits = {}
    for script in sorted((data / "limits").iterdir()):
        result = run([script], data / "limits")
        lines = [line for line in result.stdout.decode().splitlines() if line]
        expect(result.returncode == 0 and len(lines) >= 4 and all(re.fullmatch(r"[0-9.]+", x) for x in lines[:4]),
               f"{label}: limits/{script.name}: {result.returncode} {lines}")
        limits[script.name] = lines[:4]
    # The inputs: each entry whose folder's name ends in "input"; the
    # output of the same name.
    inputs = sorted(pathlib.PurePosixPath(name).name for name in names
                    if pathlib.PurePosixPath(name).parent.name.endswith("input") and not name.endswith("/"))
    expect(len(inputs) == jury.samples + jury.tests, f"{label}: {len(inputs)} inputs")
    for name in inputs:
        expect(f"output/{name}" in names, f"{label}: output/{name} missing")
    expect(limits.get("cpp", [None])[0] == str(max(1, -int(-jury.time_limit // 1))), f"{label}: the time limit")
    for language in limits:
        for part in ("compile", "run", "compare"):
            expect((data / part / language).is_file(), f"{label}: {part}/{language} missing")

    def judge(source, language, expected):
        """The autojudge's steps for one submission: the answer it gives."""
        box = work / f"judge-{language}-{source.name}"
        box.mkdir()
        (box / source.name).write_bytes(source.read_bytes())
        tl, reps, memory, output = limits[language]
        made = run([data / "compile" / language, source.name, jury.id, tl, memory], box, env=env, timeout=None)
        if made.returncode != 0:
            return "compile error"
        for name in inputs:
            tmp = box / "tmp"
            shutil.rmtree(tmp, ignore_errors=True)
            tmp.mkdir()
            shutil.copy(box / jury.id, tmp / jury.id)
            if (box / "run.jar").exists():
                shutil.copy(box / "run.jar", tmp / "run.jar")
            ran = run([data / "run" / language, jury.id, data / "input" / name, tl, reps, memory, output], tmp,
                      env=env, timeout=None)
            if ran.returncode != 0:
                return {3: "time limit", 2: "runtime error"}.get(ran.returncode, f"run exit {ran.returncode}")
            team = box / "team"
            team.write_bytes(ran.stdout)
            compared = run([data / "compare" / language, team, data / "output" / name, data / "input" / name],
                           box, env=env, timeout=None)
            if compared.returncode != 4:
                return {5: "presentation error", 6: "wrong answer"}.get(compared.returncode,
                                                                         f"contact staff {compared.returncode}")
        return "yes"
    submissions = jury.folder / "submissions"
    right = submissions / "accepted" / "right.cpp"
    cases = [(right, "cpp", "yes")] if right.is_file() else []
    slow = work / "slow.c"
    slow.write_bytes(SLOW)
    cases += [(submissions / "wrong_answer" / "max_only.cpp", "cpp", "wrong answer"),
              (submissions / "wrong_answer" / "wrong_format.cpp", "cc", "presentation error"),
              (slow, "c", "time limit")]
    for source, language, expected in cases:
        if source.is_file():
            got = judge(source, language, expected)
            expect(got == expected, f"{label}: {source.name} as {language}: {got}, not {expected}")


QDUOJ_LINE = ["g++", "-DONLINE_JUDGE", "-O2", "-w", "-fmax-errors=3", "-std=c++20"]
QDUOJ_TEXT = ("display_id", "title", "rule_type")


def check_qduoj(archive_path, jury, work, cache, polygon):
    label = f"qduoj {archive_path.name}"
    with zipfile.ZipFile(archive_path) as archive:
        names = archive.namelist()
        count = sum("/problem.json" in name for name in names)
        expect(count == 1, f"{label}: {count} problems")
        info = json.loads(archive.read("1/problem.json"))
        archive.extractall(work / "zip")
    # ImportProblemSerializer's fields.
    expect(all(isinstance(info.get(key), str) and 0 < len(info[key]) <= 128 for key in QDUOJ_TEXT),
           f"{label}: the texts {[info.get(k) for k in QDUOJ_TEXT]}")
    expect(info.get("display_id") == jury.id and info.get("title") == jury.names[jury.languages[0]],
           f"{label}: display_id and title")
    for key in ("description", "input_description", "output_description", "hint"):
        part = info.get(key)
        expect(isinstance(part, dict) and part.get("format") in ("html", "markdown")
               and isinstance(part.get("value"), str), f"{label}: {key} {part!r:.80}")
    expect(info["description"]["value"] and info["input_description"]["value"]
           and info["output_description"]["value"], f"{label}: an empty part of the statement")
    expect(isinstance(info.get("time_limit"), int) and 1 <= info["time_limit"] <= 60000
           and info["time_limit"] == round(jury.time_limit * 1000), f"{label}: time_limit {info.get('time_limit')}")
    expect(info.get("memory_limit") == jury.memory_limit and 1 <= jury.memory_limit <= 10240, f"{label}: memory_limit")
    expect(info.get("rule_type") in ("ACM", "OI"), f"{label}: rule_type")
    expect(isinstance(info.get("test_case_score"), list) and isinstance(info.get("template"), dict)
           and isinstance(info.get("tags"), list) and isinstance(info.get("answers"), list), f"{label}: the lists")
    samples = info.get("samples") or []
    expect(len(samples) == jury.samples and all(s.get("input") and s.get("output") for s in samples),
           f"{label}: samples")
    expect([s["input"].encode() for s in samples] == jury.sample_inputs, f"{label}: the samples' inputs")
    spj = info.get("spj") or {}
    expect(spj.get("language") in ("C", "C++") and spj.get("code"), f"{label}: spj")
    # filter_name_list with spj: 1.in, 2.in, ... while they last.
    inputs = []
    while f"1/testcase/{len(inputs) + 1}.in" in names:
        inputs.append(f"1/testcase/{len(inputs) + 1}.in")
    expect(len(inputs) == jury.samples + jury.tests, f"{label}: {len(inputs)} test cases")
    expect(not any(name.endswith(".out") for name in names), f"{label}: a special judge's test set has outputs")
    source = work / "spj.cpp"
    source.write_text(spj.get("code", ""))
    binary = work / "spj"
    made = cache.compile(QDUOJ_LINE, source, binary, work)
    if not expect(made.returncode == 0, f"{label}: spj: {made.stderr.decode()[:500]}"):
        return
    for number, name in enumerate(inputs, 1):
        given = work / "zip" / name
        output = polygon / "tests" / f"{number:02d}.a"
        result = run([binary, given, output], work, stdin=given)
        expect(result.returncode == 0, f"{label}: test {number}: the answer as the output: exit {result.returncode}")
    wrong = work / "wrong.txt"
    wrong.write_bytes(b"1\n1\n")
    given = work / "zip" / inputs[-1]
    result = run([binary, given, wrong], work, stdin=given)
    expect(result.returncode == 1, f"{label}: a wrong output: exit {result.returncode}")


def check_hustoj(path, jury, work, cache):
    label = f"hustoj {path.name}"
    root = ElementTree.parse(path).getroot()
    expect(root.tag == "fps" and root.get("version") in ("1.1", "1.2"), f"{label}: the root")
    items = root.findall("item")
    if not expect(len(items) == 1, f"{label}: {len(items)} items"):
        return
    item = items[0]
    expect(item.findtext("title") == jury.names[jury.languages[0]], f"{label}: title")
    time_limit = item.find("time_limit")
    seconds = float(time_limit.text) / (1000 if time_limit.get("unit") == "ms" else 1)
    expect(seconds == jury.time_limit, f"{label}: time_limit {seconds}")
    memory = item.find("memory_limit")
    expect(int(memory.text) / (1024 if memory.get("unit") == "kb" else 1) == jury.memory_limit, f"{label}: memory")
    for tag in ("description", "input", "output"):
        expect(bool((item.findtext(tag) or "").strip()), f"{label}: {tag} is empty")
    # The data folder as mkdata writes it.
    data = work / "data"
    data.mkdir()
    files = {}

    def make(name, text):
        files[name] = text.replace("\r\n", "\n").encode()
        (data / name).write_bytes(files[name])
    if item.find("sample_input") is not None:
        make("sample.in", item.findtext("sample_input"))
        make("sample.out", item.findtext("sample_output"))
    for kind, suffix in (("test_input", ".in"), ("test_output", ".out")):
        for number, node in enumerate(item.findall(kind)):
            make((node.get("name") or f"test{number}") + suffix, node.text or "")
    inputs = sorted(name for name in files if name.endswith(".in"))
    expect(len(inputs) == jury.samples + jury.tests, f"{label}: {len(inputs)} tests")
    expect(files.get("sample.in") == (jury.sample_inputs[:1] or [None])[0], f"{label}: sample.in")
    expect(all(name[:-3] + ".out" in files for name in inputs), f"{label}: an input without its output")
    spj = item.find("spj")
    if not expect(spj is not None and spj.get("language") == "C++", f"{label}: spj"):
        return
    (data / "spj.cc").write_text(spj.text)
    binary = data / "spj"
    made = cache.compile(["g++"], data / "spj.cc", binary, data)
    if not expect(made.returncode == 0, f"{label}: spj: {made.stderr.decode()[:500]}"):
        return
    for name in inputs:
        answer = data / (name[:-3] + ".out")
        result = run([binary, data / name, answer, answer], data)
        expect(result.returncode == 0, f"{label}: {name}: its answer as the output: exit {result.returncode}")
    wrong = work / "wrong.txt"
    wrong.write_bytes(b"1\n1\n")
    result = run([binary, data / inputs[-1], data / (inputs[-1][:-3] + ".out"), wrong], data)
    expect(result.returncode not in (0, None), f"{label}: a wrong output is accepted")


JUDGELS_LINE = ["g++", "-std=c++17", "-O2", "-lm"]


def check_judgels(root, jury, work, cache):
    label = f"judgels {root.name}"
    grading = root / "grading"
    expect((grading / "engine.txt").read_text().strip() == "Batch", f"{label}: engine.txt")
    config = json.loads((grading / "config.json").read_text())
    expect(set(config) <= {"timeLimit", "memoryLimit", "testData", "customScorer", "sourceFileFieldKeys"},
           f"{label}: the keys {sorted(config)}")
    expect(config.get("timeLimit") == round(jury.time_limit * 1000)
           and config.get("memoryLimit") == jury.memory_limit * 1024, f"{label}: the limits")
    groups = config.get("testData") or []
    expect([g.get("id") for g in groups] == [0, -1], f"{label}: the groups {[g.get('id') for g in groups]}")
    cases = [(g["id"], c) for g in groups for c in g.get("testCases", [])]
    expect(len(cases) == jury.samples + jury.tests
           and sum(1 for group, c in cases if group == 0) == jury.samples, f"{label}: {len(cases)} test cases")
    testdata = grading / "testdata"
    for group, case in cases:
        expect(case.get("subtaskIds") == [group] and (testdata / case["input"]).is_file()
               and (testdata / case["output"]).is_file(), f"{label}: {case}")
    with zipfile.ZipFile(root / "testdata.zip") as archive:
        expect({n: archive.read(n) for n in archive.namelist()}
               == {p.name: p.read_bytes() for p in testdata.iterdir()}, f"{label}: testdata.zip")
    scorer = grading / "helpers" / str(config.get("customScorer"))
    if not expect(scorer.is_file(), f"{label}: the custom scorer {scorer.name}"):
        return
    binary = work / "scorer"
    made = cache.compile(JUDGELS_LINE, scorer, binary, work)
    if not expect(made.returncode == 0, f"{label}: scorer: {made.stderr.decode()[:500]}"):
        return
    for group, case in cases:
        given, answer = testdata / case["input"], testdata / case["output"]
        result = run([binary, given, answer, answer], work)
        expect(result.stdout.split(b"\n")[0].strip() == b"AC", f"{label}: {case['output']}: {result.stdout[:100]!r}")
    wrong = work / "wrong.txt"
    wrong.write_bytes(b"1\n1\n")
    given, answer = testdata / cases[-1][1]["input"], testdata / cases[-1][1]["output"]
    result = run([binary, given, answer, wrong], work)
    expect(result.stdout.split(b"\n")[0].strip() == b"WA", f"{label}: a wrong output: {result.stdout[:100]!r}")


def libreoj_cpp_line(options):
    """languages/cpp.ts's compile line (the source, main.cpp, last)."""
    return ["g++", f"-std={options['std']}", f"-O{options['O']}", "-fdiagnostics-color=always", "-DONLINE_JUDGE",
            "-Wall", "-Wextra", "-Wno-unused-result", f"-m{options['m']}", "-march=native"]


def check_libreoj(root, jury, work, cache):
    label = f"libreoj {root.name}"
    info = read_yaml(root / "judge-info.yml", label)
    testdata = {p.name for p in (root / "testdata").iterdir()}
    expect(str(info.get("timeLimit")) == str(round(jury.time_limit * 1000))
           and str(info.get("memoryLimit")) == str(jury.memory_limit), f"{label}: the limits")
    subtasks = info.get("subtasks") or []
    if not expect(subtasks and all(s.get("testcases") for s in subtasks), f"{label}: No testcases."):
        return
    cases = [c for s in subtasks for c in s["testcases"]]
    for subtask in subtasks:
        expect(subtask.get("scoringType") in ("Sum", "GroupMin", "GroupMul"), f"{label}: {subtask.get('scoringType')}")
    expect(sum(int(s.get("points", 0)) for s in subtasks) == 100, f"{label}: the points")
    for case in cases:
        expect(case.get("inputFile") in testdata and case.get("outputFile") in testdata, f"{label}: {case}")
    expect(len(cases) == jury.samples + jury.tests, f"{label}: {len(cases)} test cases")
    checker = info.get("checker") or {}
    expect(checker.get("type") == "custom" and checker.get("interface") == "lemon" and checker.get("language") == "cpp",
           f"{label}: the checker {checker}")
    if not expect(checker.get("filename") in testdata,
                  f"{label}: Custom checker {checker.get('filename')} doesn't exist."):
        return
    source = work / "main.cpp"
    source.write_bytes((root / "testdata" / checker["filename"]).read_bytes())
    binary = work / "a.out"
    made = cache.compile(libreoj_cpp_line(checker.get("compileAndRunOptions") or {}), source, binary, work)
    if not expect(made.returncode == 0, f"{label}: {made.stderr.decode()[:500]}"):
        return

    def score(given, output, answer):
        for name in ("score", "message"):
            (work / name).unlink(missing_ok=True)
        result = run([binary, given, output, answer, "100", work / "score", work / "message"], work)
        text = (work / "score").read_bytes()[:10].decode() if (work / "score").exists() else ""
        found = re.match(r"\s*[+-]?\d+", text)
        return int(found.group()) if found and result.returncode is not None else None
    for case in cases:
        given, answer = root / "testdata" / case["inputFile"], root / "testdata" / case["outputFile"]
        expect(score(given, answer, answer) == 100, f"{label}: {case['outputFile']} as the output")
    wrong = work / "wrong.txt"
    wrong.write_bytes(b"1\n1\n")
    expect(score(root / "testdata" / cases[-1]["inputFile"], wrong, root / "testdata" / cases[-1]["outputFile"]) == 0,
           f"{label}: a wrong output's score")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--packages", required=True, type=pathlib.Path)
    parser.add_argument("--jury", required=True, type=pathlib.Path)
    parser.add_argument("--cache", type=pathlib.Path)
    args = parser.parse_args()
    jury = Jury(args.jury.resolve())
    packages = args.packages.resolve()
    with tempfile.TemporaryDirectory() as temp:
        temp = pathlib.Path(temp)
        cache = judge_tools.CompileCache(args.cache or temp / "cache")
        # The compare scripts compile the checker into $TMPDIR, and
        # through the cache.
        env = dict(cache.env(), TMPDIR=str(temp))
        steps = {"uoj": lambda w: check_uoj(packages / "uoj" / f"{jury.id}.zip", jury, w, cache),
                 "boca": lambda w: check_boca(packages / "boca" / f"{jury.id}.zip", jury, w, env),
                 "qduoj": lambda w: check_qduoj(packages / "qduoj" / f"{jury.id}.zip", jury, w, cache,
                                                packages / "polygon" / jury.id),
                 "hustoj": lambda w: check_hustoj(packages / "hustoj" / f"{jury.id}.xml", jury, w, cache),
                 "judgels": lambda w: check_judgels(packages / "judgels" / jury.id, jury, w, cache),
                 "libreoj": lambda w: check_libreoj(packages / "libreoj" / jury.id, jury, w, cache)}
        for name, step in steps.items():
            work = temp / name
            work.mkdir()
            try:
                step(work)
            except Exception as error:  # a package the step cannot even open
                expect(False, f"{name}: {type(error).__name__}: {error}")
        cache.close()
    judge_tools.finish("every package of the judges without a Kattis or Polygon package holds as its "
                       "judge's import code reads it")


if __name__ == "__main__":
    main()
