"""Kattis (problemtools, the ICPC package format): the compile lines of its
output and input validators.  Its checker packages are jury/packages.py's,
its problem packages jury/problem_formats.py's."""

from judges import Line

LINES = [
    Line("problemtools", "g++ -g -O2 -std=gnu++23 -static", ("kattis", "validate")),
    Line("problemtools 2019-2024", "g++ -g -O2 -std=gnu++17 -static", ("kattis", "validate")),
]
