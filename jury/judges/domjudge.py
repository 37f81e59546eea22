"""DOMjudge: the compile lines of its output validator (the Kattis
protocol).  Its checker packages are jury/packages.py's, its problem
packages jury/problem_formats.py's."""

from judges import Line

LINES = [
    Line("DOMjudge", "g++ -Wall -O2 -std=gnu++20", ("kattis",)),
    Line("DOMjudge before 8.3", "g++ -Wall -O2 -std=gnu++17", ("kattis",)),
]
