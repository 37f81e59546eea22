// check --help, -h and --version through the real binary: each gives its
// exact text on standard output in either language (--lang before or after
// the word), nothing on standard error and exit 0; a word with an argument
// after it is the tool's usage failure, and a standard output that cannot be
// written a failure, as for every tool that writes there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/check_binary.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

// The help of the program, with "@" for its name.
const std::string kHelpEnglish =
    R"help(@: the checker and the jury's tools of the task of parentheses for the maximum

Usage:
  @ [OPTIONS] <input file> <output file> <answer file> [<result file>]
  @ [OPTIONS] --judge=NAME <the judge's arguments>
  @ [OPTIONS] <tool> <the tool's arguments>

The checker reads the given expression from the first line of the input file,
the contestant's value and expression with parentheses from the output file and
the jury's maximum from the answer file, and shows the verdict on the console
(standard error) or writes it into the result file.

Options:
  --lang=ru|en
      the language of the messages and of this text: Russian (the default) or
      English
  --partial=P
      the share of a test's score that partial credit is worth where the judge
      has scores: 0 (the default), 1, or 0. and 1 to 9 digits, e.g. 0.5
  --judge=NAME
      speak the protocol of the judge NAME (below) instead of the native one

Options stand before the arguments, in any order, each at most once.

Judges:
  --judge=kattis <input> <answer> <feedback dir> < <output>
      Kattis and DOMjudge (output validator); after its arguments, among the
      judge's flags, may stand --lang, --partial,
      --score-file=score_multiplier.txt|score.txt and the default validator's
      flags (which change nothing)
  --judge=cms <input> <correct output> <contestant output> [batch|outputonly]
      CMS (checker)
  --judge=ejudge <input> <output> <answer> [<info file>]
      ejudge (checker)
  --judge=polygon <input> <output> <answer>
      Polygon, Codeforces and Yandex.Contest (checker)
  --judge=dmoj <input> <output> <answer>
      DMOJ and VNOJ (bridged checker of type coci)
  --judge=lemon <input> <output> <answer> <full score> <score file> <message file>
      LemonLime, Hydro and LibreOJ (special judge of the lemon type)
  --judge=hustoj <input> <answer> <user output>
      HUSTOJ (special judge spj, or upj for partial credit)
  --judge=qduoj <input> <user output>
      QDUOJ (special judge, the jury's answer solved from the input)
  --judge=uoj <input> <output> <answer>
      UOJ (checker)
  --judge=judgels <input> <answer> <contestant output>
      Judgels and TLX (custom scorer)
  --judge=boca <team output> <solution output> <input>
      BOCA (compare script)
  --judge=sio2 <input> <output> <answer>
      SIO2 and OIOIOI (checker)
  --judge=pc2 <input> <output> <answer> <result file>
      PC^2 (validator of the PC2 interface)
  --judge=pc2clics <input> <answer> <feedback dir> < <output>
      PC^2 (validator of the CLICS interface)
  --judge=syzoj
      SYZOJ 2 and LibreOJ (special judge of the legacy interface)
  --judge=toph
      Toph (custom checker)
  --judge=sphere < <input> 3< <output> 4< <answer> [5< <source>] [6> <debug>]
      Sphere Engine and SPOJ (test case judge)

With --judge=NAME the checker gives the same verdicts by the same rules, but
takes the judge's arguments in the judge's order and reports the verdict as its
protocol asks.

The jury's tools:
  --solve <input file>
      checks the input file and writes the largest value and an expression that
      gives it to standard output: an answer file that check also accepts as an
      output
  --verify <input file> <answer file> | --verify <folder>
      ok when the input file is valid, the answer's first number is the largest
      value and an answer with an expression is accepted as an output; with a
      folder (the jury's, or one of tests NAME.in with NAME.ans), the same for
      every test of its data/, a missing answer made as --solve makes it, and
      the cases of invalid_input, valid_output and invalid_output judged, a
      line per test; a fault of the folder's form ends it, naming the file
  --manifest <folder>
      checks the folder as --verify does and writes the list of its tests for
      packaging: a line per test, the fields tab-separated (docs/jury.md)
  --validate <input file>
      ok exactly for the input files that check judges with; otherwise the
      first fault and its column
  --judge=NAME --validate < <input file>
      the judge's input validator: the input on standard input, the fault on
      standard error; the exit codes of a valid and an invalid file: kattis 42
      and 43, ejudge 0 and 1
  --generate [<family> <seed> [<length 1..255>]]
      writes one valid input line of the family for the seed, of at most length
      characters (by default 255); alone, the list of families
  --help | -h
      this text
  --version
      the version and the build: the reals in hardware or in software, the
      platform

The tool is the first argument that is no option; options may stand after it
too, before its arguments. Every tool takes --lang, and --validate also
--judge=NAME of a judge with an input validator; any other option is refused. A
fault is a failure on the console (FAIL, exit 5), but for a judge's input
validator; --validate and --verify end with ok and exit 0 when the data hold;
the others write to standard output and exit 0.

Exit status:
The native protocol: 0 accepted (ok), 1 wrong answer (WA), 2 presentation error
(PE), 6 partially correct (PC), 5 failure of the checker or of the jury's data
(FAIL). With a result file the verdict is in the file and the exit code 0; a
failure is always on the console, with exit 5.

A file whose name is an option or a tool is given with a path: ./--solve.

See also:
README.md and the guides in docs/ of the source tree: the jury's guide
(docs/jury.md), the problem packages by check-package (docs/packages.md), a
page per judge (docs/judges/), numbers (docs/numbers.md).
)help";

// Mirrors the English text section for section, so the two change together. Each "@" here is
// replaced by the program's name, so the text cannot hold a literal one. The headings "Системы
// проверки:" and "Инструменты жюри:" also serve as cut marks for judgesSection, and the passages
// quoted in kOneSourceRussian must match this text byte for byte, line breaks and indentation
// included.
const std::string kHelpRussian =
    R"help(@: проверяющая программа и инструменты жюри задачи о скобках для максимума

Вызов:
  @ [OPTIONS] <input file> <output file> <answer file> [<result file>]
  @ [OPTIONS] --judge=NAME <the judge's arguments>
  @ [OPTIONS] <tool> <the tool's arguments>

Проверяющая программа читает заданное выражение из первой строки входного
файла, значение и выражение со скобками, выданные участником, из выходного
файла и максимум жюри из файла ответа, и показывает вердикт на консоли (в
стандартном потоке ошибок) или записывает его в файл результата.

Параметры:
  --lang=ru|en
      язык сообщений и этого текста: русский (по умолчанию) или английский
  --partial=P
      доля баллов за тест, которую получает частично верный ответ там, где у
      системы проверки есть баллы: 0 (по умолчанию), 1, или 0. и от 1 до 9
      цифр, например 0.5
  --judge=NAME
      работать по протоколу системы проверки NAME (ниже), а не по собственному

Параметры стоят перед аргументами, в любом порядке, каждый не больше одного
раза.

Системы проверки:
  --judge=kattis <input> <answer> <feedback dir> < <output>
      Kattis and DOMjudge (output validator); после его аргументов, среди
      флагов системы, могут стоять --lang, --partial,
      --score-file=score_multiplier.txt|score.txt и флаги стандартного
      валидатора (они ничего не меняют)
  --judge=cms <input> <correct output> <contestant output> [batch|outputonly]
      CMS (checker)
  --judge=ejudge <input> <output> <answer> [<info file>]
      ejudge (checker)
  --judge=polygon <input> <output> <answer>
      Polygon, Codeforces and Yandex.Contest (checker)
  --judge=dmoj <input> <output> <answer>
      DMOJ and VNOJ (bridged checker of type coci)
  --judge=lemon <input> <output> <answer> <full score> <score file> <message file>
      LemonLime, Hydro and LibreOJ (special judge of the lemon type)
  --judge=hustoj <input> <answer> <user output>
      HUSTOJ (special judge spj, or upj for partial credit)
  --judge=qduoj <input> <user output>
      QDUOJ (special judge, the jury's answer solved from the input)
  --judge=uoj <input> <output> <answer>
      UOJ (checker)
  --judge=judgels <input> <answer> <contestant output>
      Judgels and TLX (custom scorer)
  --judge=boca <team output> <solution output> <input>
      BOCA (compare script)
  --judge=sio2 <input> <output> <answer>
      SIO2 and OIOIOI (checker)
  --judge=pc2 <input> <output> <answer> <result file>
      PC^2 (validator of the PC2 interface)
  --judge=pc2clics <input> <answer> <feedback dir> < <output>
      PC^2 (validator of the CLICS interface)
  --judge=syzoj
      SYZOJ 2 and LibreOJ (special judge of the legacy interface)
  --judge=toph
      Toph (custom checker)
  --judge=sphere < <input> 3< <output> 4< <answer> [5< <source>] [6> <debug>]
      Sphere Engine and SPOJ (test case judge)

С --judge=NAME проверяющая программа выносит те же вердикты по тем же правилам,
но принимает аргументы системы проверки в её порядке и сообщает вердикт так,
как требует её протокол.

Инструменты жюри:
  --solve <input file>
      проверяет входной файл и пишет в стандартный поток вывода наибольшее
      значение и выражение, которое его даёт: файл ответа, который check
      принимает и как вывод участника
  --verify <input file> <answer file> | --verify <folder>
      ok, когда входной файл верен, первое число файла ответа - наибольшее
      значение, а ответ с выражением принимается как вывод участника; для
      каталога (жюри или тестов NAME.in с NAME.ans) - то же для каждого теста
      его data/, недостающий ответ делается, как его делает --solve, а случаи
      invalid_input, valid_output и invalid_output проверяются, по строке на
      тест; ошибка устройства каталога завершает проверку и называет файл
  --manifest <folder>
      проверяет каталог, как --verify, и пишет список его тестов для упаковки:
      строка на тест, поля через табуляцию (docs/jury.md)
  --validate <input file>
      ok ровно для тех входных файлов, с которыми check проверяет; иначе первая
      ошибка и её столбец
  --judge=NAME --validate < <input file>
      входной валидатор системы проверки: входной файл на стандартном вводе,
      ошибка в стандартном потоке ошибок; коды завершения верного и неверного
      файла: kattis 42 и 43, ejudge 0 и 1
  --generate [<family> <seed> [<length 1..255>]]
      пишет одну верную строку входного файла семейства family для зерна seed,
      не длиннее length символов (по умолчанию 255); без аргументов - список
      семейств
  --help | -h
      этот текст
  --version
      версия и сборка: вещественные числа аппаратные или программные, платформа

Инструмент - первый аргумент, который не параметр; параметры могут стоять и
после него, перед его аргументами. Каждый инструмент принимает --lang, а
--validate ещё и --judge=NAME системы с входным валидатором; других параметров
он не принимает. Ошибка - отказ на консоли (ОШИБКА, код 5), кроме входного
валидатора системы проверки; --validate и --verify завершаются словом ok и
кодом 0, когда данные верны; остальные пишут в стандартный поток вывода и
завершаются кодом 0.

Коды завершения:
Собственный протокол: 0 - верно (ok), 1 - неверный ответ (WA), 2 - неверный
формат вывода (PE), 6 - частично верно (PC), 5 - ошибка проверяющей программы
или данных жюри (ОШИБКА). С файлом результата вердикт в файле, а код 0; ошибка
всегда на консоли, с кодом 5.

Файл, имя которого совпадает с параметром или инструментом, задаётся с
путём: ./--solve.

См. также:
README.md и руководства в docs/ исходных текстов: руководство жюри
(docs/jury.md), пакеты задачи от check-package (docs/packages.md), по странице
на систему проверки (docs/judges/), числа (docs/numbers.md).
)help";

// What a build from one source file of the native protocol says instead:
// its usage lines, and no options (nor judges) when it judges.
struct Replacement {
  // The passage as it stands in the full help. It is searched for verbatim, so rewrapping a line
  // of the help means rewrapping it here too.
  std::string whole;
  // What stands in its place; the length may differ, as the text after it just moves.
  std::string one;
};
// Each passage is long enough to be found at one place only: "--judge=NAME" alone would also match
// the usage lines and the input validator's entry. The last entry spans the heading "Judges:" and
// puts it back, since judgesSection looks for that heading afterwards. The usage line of the tools
// is in no entry, so it keeps its [OPTIONS].
const Replacement kOneSourceEnglish[] = {
    {"  @ [OPTIONS] <input file> <output file> <answer file> [<result file>]\n"
     "  @ [OPTIONS] --judge=NAME <the judge's arguments>\n",
     "  @ <input file> <output file> <answer file> [<result file>]\n"},
    {"  --judge=NAME\n"
     "      speak the protocol of the judge NAME (below) instead of the native one\n",
     ""},
    {"Options stand before the arguments, in any order, each at most once.\n"
     "\n"
     "Judges:\n",
     "Options stand before a tool's arguments, in any order, each at most once; a\n"
     "checker built from one source file takes none when it judges.\n"
     "\n"
     "Judges:\n"},
};
// The same three edits in the same order for the Russian help. This array must have as many
// entries as the English one, because expectedHelp chooses between the two arrays in a single
// expression.
const Replacement kOneSourceRussian[] = {
    {"  @ [OPTIONS] <input file> <output file> <answer file> [<result file>]\n"
     "  @ [OPTIONS] --judge=NAME <the judge's arguments>\n",
     "  @ <input file> <output file> <answer file> [<result file>]\n"},
    {"  --judge=NAME\n"
     "      работать по протоколу системы проверки NAME (ниже), а не по собственному\n",
     ""},
    {"Параметры стоят перед аргументами, в любом порядке, каждый не больше одного\n"
     "раза.\n"
     "\n"
     "Системы проверки:\n",
     "Параметры стоят перед аргументами инструмента, в любом порядке, каждый не\n"
     "больше одного раза; проверка из одного исходного файла их не принимает.\n"
     "\n"
     "Системы проверки:\n"},
};

// The judges' section, which a build from one source file leaves out.
std::string judgesSection(const std::string& help, const std::string& heading,
                          const std::string& next) {
  // The first occurrence counts, so the heading with its line feed must not appear earlier in the
  // help. The colon and line feed keep it from matching the word inside a sentence.
  const std::size_t start = help.find(heading);
  // Searched from the beginning of the help, not from start, so this heading has to come after the
  // other one: the length end - start is unsigned and would wrap round if the order were reversed.
  const std::size_t end = help.find(next);
  // The section runs from its own heading up to, but not including, the next one. The paragraph
  // that closes the judges' list, on --judge=NAME giving the same verdicts, therefore goes with
  // it, while the tools' heading stays.
  return start == std::string::npos || end == std::string::npos ? ""
                                                                : help.substr(start, end - start);
}

// The help that the binary under test must give, in English or Russian.
std::string expectedHelp(bool english) {
  // A copy, since the edits below change it in place and the constants serve every later call.
  std::string help = english ? kHelpEnglish : kHelpRussian;
  if (checkBinaryIsSingleFile()) {
    // The conditional yields an array only while both arrays have the same type, their length
    // included. With different lengths both would decay to pointers, and this loop would not
    // compile.
    for (const Replacement& r : english ? kOneSourceEnglish : kOneSourceRussian) {
      const std::size_t at = help.find(r.whole);
      // A passage that is not found is passed over, because replace at npos would throw. The full
      // wording then stays in the expected text, where the comparison with the binary's output can
      // show it.
      if (at != std::string::npos) help.replace(at, r.whole.size(), r.one);
    }
    // Cut only after the replacements: the last of them quotes the judges' heading as part of its
    // passage, and would no longer be found if the section had gone first.
    const std::string judges =
        english ? judgesSection(help, "Judges:\n", "The jury's tools:\n")
                : judgesSection(help, "Системы проверки:\n", "Инструменты жюри:\n");
    // Finds the section again by its whole text. It was copied from this same string, so the
    // search ends at the place it was taken from.
    help.erase(help.find(judges), judges.size());
  }
  // The program's name as it was started, without its folder.
  const std::string program = std::filesystem::path(CHECK_BINARY).filename().string();
  // The result is built in a second string, so the inserted name is not scanned again; a program
  // name that itself holds "@" does no harm.
  std::string named;
  // Going byte by byte is right for the Russian text too: in UTF-8 every byte of a Cyrillic letter
  // is 0x80 or above, so none can be taken for the ASCII "@".
  for (const char c : help) {
    if (c == '@') {
      // For a binary named check.exe, "  @ [OPTIONS] <tool>" becomes "  check.exe [OPTIONS]
      // <tool>".
      named += program;
    } else {
      named += c;
    }
  }
  return named;
}

// The second and third lines of --version: the reals and the platform of the
// build under test (the end-to-end tests are built for the same target, but
// for Windows programs under wine).
std::string expectedBuild(bool english) {
#if defined(CHECK_SOFT_EXTENDED) || !(defined(__x86_64__) || defined(__i386__))
  // Expected on every processor but x86, and on x86 when CHECK_SOFT_EXTENDED is defined. The
  // macros are those of this test's own compilation, so the test and the binary must be built with
  // the same setting, or the wrong line is expected.
  std::string out = english
                        ? "Reals: 80-bit extended, in software (the x87's results bit for bit)\n"
                        : "Вещественные числа: 80-битные, программные (результаты x87 бит в "
                          "бит)\n";
#else
  // Reached only on x86, 32 or 64 bits, without CHECK_SOFT_EXTENDED.
  std::string out = english ? "Reals: 80-bit extended, in hardware (the x87's long double)\n"
                            : "Вещественные числа: 80-битные, аппаратные (long double процессора "
                              "x87)\n";
#endif
  out += english ? "Platform: " : "Платформа: ";
  // Whether the binary is a Windows program is asked at run time, since under wine the test itself
  // may be compiled for Linux. The preprocessor only picks the other half of the conditional, and
  // each of its branches must end the statement with its own semicolon.
  out += targetIsWindows() ? "Windows"
#if defined(__linux__)
                           : "Linux";
#else
                           : "another system";
#endif
#if defined(__x86_64__)
  // Just one branch of this chain is compiled, and it completes the platform line: on 64-bit x86
  // Linux the whole is "Platform: Linux, x86-64".
  out += ", x86-64\n";
#elif defined(__i386__)
  out += ", x86\n";
#elif defined(__aarch64__)
                             out += ", aarch64\n";
#else
                             out += ", another processor\n";
#endif
  // This line exists only for a build from one source file and stands between the platform and the
  // licence; the texts are compared whole, so the order matters.
  if (checkBinaryIsSingleFile()) {
    out += english ? "Build: from one source file\n" : "Сборка: из одного исходного файла\n";
  }
  out += english ? "Licence: MIT (the file LICENSE)\n" : "Лицензия: MIT (файл LICENSE)\n";
  return out;
}

// Serves only to label a failing case: {"--lang=en", "-h"} gives "check --lang=en -h". The name is
// fixed and the arguments are not quoted, so it is no exact command line.
std::string joined(const std::vector<std::string>& args) {
  std::string out = "check";
  for (const std::string& a : args) out += " " + a;
  return out;
}

// Runs the binary once per case and compares the complete text, so a changed space or line break
// in the program's help fails here until the constants above follow. Cases without --lang expect
// Russian, the default language.
TEST(Help, EveryWordAndLanguageGivesItsText) {
  struct Case {
    std::vector<std::string> args;
    // Which language the arguments should lead to; it chooses the expected text and is not passed
    // to the binary.
    bool english;
  };
  const Case cases[] = {
      {{"--help"}, false},
      {{"-h"}, false},
      {{"--lang=ru", "--help"}, false},
      {{"--help", "--lang=en"}, true},
      {{"--lang=en", "-h"}, true},
      {{"-h", "--lang=en"}, true},
  };
  for (const Case& c : cases) {
    // The expectations below do not stop the loop on failure, so the trace is what tells which
    // case a message belongs to.
    SCOPED_TRACE(joined(c.args));
    const ProcessResult r = runProcess(CHECK_BINARY, c.args);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, expectedHelp(c.english));
    EXPECT_EQ(r.err, "");
  }
}

// The same scheme for --version. The last case names the default language explicitly and after the
// word, and must give the same text as no --lang at all.
TEST(Help, VersionGivesTheVersionAndTheBuild) {
  struct Case {
    std::vector<std::string> args;
    bool english;
  };
  const Case cases[] = {
      {{"--version"}, false},
      {{"--lang=en", "--version"}, true},
      {{"--version", "--lang=en"}, true},
      {{"--version", "--lang=ru"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(joined(c.args));
    const ProcessResult r = runProcess(CHECK_BINARY, c.args);
    EXPECT_EQ(r.exitCode, 0);
    // The first line is the same in both languages. The number is written out here, so it has to
    // change together with the program's version.
    EXPECT_EQ(r.out, "check 1.0.0\n" + expectedBuild(c.english));
    EXPECT_EQ(r.err, "");
  }
}

// An argument after the word, a faulty option, and a standard output that
// cannot be written are failures, as for the other tools.
TEST(Help, FaultsAreTheToolsFailures) {
  // The usage messages name the program without its folder, as the help does, so the expected
  // texts are put together from the real file name.
  const std::string program = std::filesystem::path(CHECK_BINARY).filename().string();
  struct Case {
    std::vector<std::string> args;
    // Run the program with its standard output closed, so that a correct call fails on writing.
    bool outClosed;
    // The whole message, compared exactly: the space and CR LF at its end are expected on every
    // platform, not only on Windows.
    std::string err;
  };
  // A refused option is quoted in the message, while a surplus argument gets the usage alone; a
  // second --version counts as surplus. The language holds for the fault as well, even when
  // --lang=en comes last, after the option that is refused. An unknown language such as "de" is
  // reported in the default Russian.
  const Case cases[] = {
      {{"--help", "x"},
       false,
       "ОШИБКА Инструмент жюри вызывается так: " + program + " --help | -h \r\n"},
      {{"-h", "--lang=en", "x"},
       false,
       "FAIL The jury's tool is called so: " + program + " --help | -h \r\n"},
      {{"--version", "--version"},
       false,
       "ОШИБКА Инструмент жюри вызывается так: " + program + " --version \r\n"},
      {{"--lang=de", "--version"},
       false,
       "ОШИБКА Неожиданный параметр \"--lang=de\". Инструмент жюри вызывается так: " + program +
           " --version \r\n"},
      {{"--partial=0.5", "--help", "--lang=en"},
       false,
       "FAIL Unexpected argument \"--partial=0.5\". The jury's tool is called so: " + program +
           " --help | -h \r\n"},
      {{"--judge=kattis", "--help"},
       false,
       "ОШИБКА Неожиданный параметр \"--judge=kattis\". Инструмент жюри вызывается так: " +
           program + " --help | -h \r\n"},
      {{"--help"}, true, "ОШИБКА Невозможно записать стандартный вывод \r\n"},
      {{"--lang=en", "--version"}, true, "FAIL Cannot write the standard output \r\n"},
  };
  for (const Case& c : cases) {
    // Passes over the last two cases only; the six usage faults are still checked for a Windows
    // binary.
    if (c.outClosed && targetIsWindows()) continue;  // descriptors are closed the POSIX way
    // Adds the shell's notation for a closed standard output, since the arguments of those cases
    // are correct and would look like a successful call.
    SCOPED_TRACE(joined(c.args) + (c.outClosed ? " >&-" : ""));
    ProcessOptions options;
    options.outClosed = c.outClosed;
    const ProcessResult r = runProcess(CHECK_BINARY, c.args, options);
    // One exit code covers both kinds of failure, a wrong call and an output that cannot be
    // written; only the message tells them apart.
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

// A file whose name is one of the words is judged when given with a path;
// the bare word is the tool.
TEST(Help, AFileNamedAsAWordIsGivenWithAPath) {
  TempDir dir;
  // The file is really named "-h", but the argument is the path that write returns. The largest
  // value of this input is 20, from (2+3)*4; without parentheses it would be 2+12 = 14.
  const std::string input = dir.write("-h", "2 + 3 * 4\n");
  // The contestant's value on the first line, then an expression that gives it: 5*4 = 20. The
  // spaces of the input are left out here, and the output is still accepted.
  const std::string output = dir.write("output.txt", "20\n(2+3)*4\n");
  // The jury's answer holds the maximum alone, without an expression.
  const std::string answer = dir.write("answer.txt", "20\n");
  // Three paths and no result file: the native protocol, whose verdict goes to standard error and
  // shows in the exit code, 0 for accepted.
  const ProcessResult judged = runProcess(CHECK_BINARY, {input, output, answer});
  EXPECT_EQ(judged.exitCode, 0);
  EXPECT_EQ(judged.err, "ok  \r\n");
  // The same number of arguments as a call of the checker, but the bare word is taken as the tool,
  // and the two paths after it become its surplus arguments.
  const ProcessResult word = runProcess(CHECK_BINARY, {"-h", output, answer});
  EXPECT_EQ(word.exitCode, 5);
  EXPECT_EQ(word.out, "");
  // The same usage failure as for "--help x" above, in Russian because no --lang is given.
  EXPECT_EQ(word.err, "ОШИБКА Инструмент жюри вызывается так: " +
                          std::filesystem::path(CHECK_BINARY).filename().string() +
                          " --help | -h \r\n");
}

}  // namespace
