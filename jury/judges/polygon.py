"""Polygon and the judges of its protocol: the compile line of Luogu's
special judges, which follow Polygon's protocol, as Luogu documents.  Its
checker packages are jury/packages.py's, its problem packages
jury/problem_formats.py's."""

from judges import Line

LINES = [
    Line("Luogu", "g++ -fno-asm -std=c++14 -O2", ("native",)),
]
