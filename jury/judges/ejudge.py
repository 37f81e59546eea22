"""ejudge: the compile line of its checkers.  Its checker packages are
jury/packages.py's, its problem packages jury/problem_formats.py's."""

from judges import Line

LINES = [
    Line("ejudge", "g++ -DEJUDGE -Wall -g -O2", ("ejudge",)),
]
