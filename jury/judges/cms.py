"""CMS: the compile line of its Polygon loader, which builds the checker
with -DCMS.  Its checker packages are jury/packages.py's, its problem
packages jury/problem_formats.py's."""

from judges import Line

LINES = [
    Line("CMS (Polygon loader)", "g++ -x c++ -O2 -static -DCMS", ("cms",)),
]
