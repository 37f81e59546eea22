#!/usr/bin/env python3
"""Tests of the rule that lets every source share one translation unit
(single_file_names.py): small trees of files, each with the breaches the rule
must find, or none."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import single_file_names  # noqa: E402

TOKENS = """#include "checker/tokens.h"
namespace {
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
}  // namespace
int tokenKind = 0;
"""
DECIMAL = """#include "reals/decimal.h"
namespace {

constexpr long kMaxWrittenExponent = 4998;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace
"""

# Each case: a description, the tree (file name: text), and the pairs of
# places (file:line) whose name collides, with the name.
CASES = [
    ("two overloads in two anonymous namespaces, which each compile alone",
     {"src/checker/tokens.cpp": TOKENS, "src/reals/decimal.cpp": DECIMAL},
     [("src/checker/tokens.cpp:3", "src/reals/decimal.cpp:6", "isDigit")]),
    ("the same helper in two anonymous namespaces, one a type",
     {"src/a.cpp": "namespace {\nstruct Block { int x; };\n}\n",
      "src/b.cpp": "namespace {\n\nusing Block = int;\n}\n"},
     [("src/a.cpp:2", "src/b.cpp:3", "Block")]),
    ("a file's own name and a header's global",
     {"src/a.cpp": "namespace {\nconstexpr int kLimit = 3;\n}\n",
      "src/text/limits.h": "#pragma once\n// kLimit is the most\ninline constexpr int kLimit = 4;\n"},
     [("src/a.cpp:2", "src/text/limits.h:3", "kLimit")]),
    ("a static function at file scope and another file's global",
     {"src/a.cpp": "static void flush(int fd) {\n  (void)fd;\n}\n",
      "src/b.cpp": "#include <cstdio>\nvoid flush(int fd, int more) { }\n"},
     [("src/a.cpp:1", "src/b.cpp:2", "flush")]),
    ("an unscoped enumeration's enumerators, not a scoped one's",
     {"src/a.cpp": "namespace {\nenum State { Start, Done = 2 };\nenum class Mode { Quiet };\n}\n",
      "src/b.cpp": "namespace {\nbool Done() { return true; }\nint Quiet = 0;\n}\n"},
     [("src/a.cpp:2", "src/b.cpp:2", "Done")]),
    ("a macro that a source file leaves defined",
     {"src/a.cpp": "#define BUFFER_SIZE 4096\n#define GONE 1\nint x = GONE;\n#undef GONE\n",
      "src/b.cpp": "namespace {\nconstexpr int BUFFER_SIZE = 1;\nint GONE = 2;\n}\n"},
     [("src/a.cpp:1", "src/b.cpp:2", "BUFFER_SIZE")]),
    ("a macro over several lines keeps the lines after it counted",
     {"src/a.cpp": "#define TWICE(x) \\\n  ((x) + \\\n   (x))\nnamespace {\nint helper;\n}\n",
      "src/b.cpp": "namespace {\nint helper;\n}\n"},
     [("src/a.cpp:5", "src/b.cpp:2", "helper")]),
    ("the same anonymous namespace inside one named namespace",
     {"src/a.cpp": "namespace console {\nnamespace {\nbool colour = false;\n}\n}\n",
      "src/b.cpp": "namespace console::detail {\nint colour;\n}\n"
                   "namespace console {\nnamespace {\nconst char* colour() { return \"\"; }\n}  // namespace\n}\n"},
     [("src/a.cpp:3", "src/b.cpp:6", "colour")]),
    ("templates and attributes around the name",
     {"src/a.cpp": "namespace {\ntemplate <typename T, int N = (1 > 2)>\n[[nodiscard]] inline T largest(T a) { return a; }\n}\n",
      "src/b.cpp": "namespace {\n__attribute__((target(\"avx2\"))) inline unsigned largest(const unsigned char* p) {\n"
                   "  return *p;\n}\n}\n"},
     [("src/a.cpp:3", "src/b.cpp:2", "largest")]),
    ("a using-directive that reaches the files after it",
     {"src/a.cpp": "#include <string>\nusing namespace std;\n"},
     ["src/a.cpp:2: `using namespace std`"]),
    ("the platform files of POSIX and Windows never meet, nor x86 and other processors",
     {"src/platform/file_posix.cpp": "namespace {\nbool writeAll(int fd) { return fd; }\n}\n",
      "src/platform/file_windows.cpp": "namespace {\nbool writeAll(void* h) { return h; }\n}\n",
      "src/platform/processor_x86.cpp": "namespace {\nint detect() { return 1; }\n}\n",
      "src/platform/processor_other.cpp": "namespace {\nint detect() { return 0; }\n}\n"},
     []),
    ("names that cannot collide: other named namespaces, members, locals, parameters, comments, "
     "literals, a member defined outside its class, and one using-declaration twice",
     {"src/a.cpp": "namespace read_scan {\nnamespace {\nint step;\n}\n}\n"
                   "namespace {\nstruct Cursor {\n  int count;\n  void next();\n};\n"
                   "using read_scan::detail::mask;\n"
                   "int sum(int value) {\n  int total = value;\n  return total;\n}\n}\n"
                   "// int stray;\nconst char* kText = \"int lost;\";\nvoid Cursor::next() { }\n"
                   "int kept(int value) { return value; }\n",
      "src/b.cpp": "namespace write {\nnamespace {\nint step;\n}\n}\n"
                   "namespace {\nusing read_scan::detail::mask;\n"
                   "int count(int total) { const int value = total; return value; }\n"
                   "struct Stray { int next; };\n}\n",
      "src/c.h": "#pragma once\nint kept(int value);  // declared here, defined in a.cpp\n"
                 "extern int lost;\n"},
     []),
]


class Rule(unittest.TestCase):
    def test_cases(self):
        for description, tree, expected in CASES:
            with self.subTest(description):
                faults = single_file_names.collisions(tree)
                self.assertEqual(len(faults), len(expected), "\n".join(faults))
                for fault, want in zip(sorted(faults), sorted(expected, key=str)):
                    if isinstance(want, str):
                        self.assertTrue(fault.startswith(want), fault)
                        continue
                    mine, theirs, name = want
                    self.assertTrue(fault.startswith(f'{mine} and {theirs}: both declare "{name}"')
                                    or fault.startswith(f'{theirs} and {mine}: both declare "{name}"'),
                                    fault)


if __name__ == "__main__":
    unittest.main()
