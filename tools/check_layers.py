#!/usr/bin/env python3
"""Holds the product's includes to its layers.

    tools/check_layers.py LAYER...

The layers are the folders of src/, named from the bottom up as the build
names them.  A product file (not a test) may include headers of its own
layer and of the layers below it, never of one above; src/main.cpp stands
above them all.  Each violation is printed as `file: includes header (layer
above)`, and the exit code is 1 when there is any.  The single-file
generator's list of layers must be the same list.
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.M)


def main():
    layers = sys.argv[1:]
    if not layers:
        sys.exit(__doc__)
    sys.path.insert(0, str(ROOT / "tools"))
    import single_file  # noqa: E402

    faults = []
    if single_file.LAYERS != layers:
        faults.append(f"tools/single_file.py joins the layers {single_file.LAYERS}, the build has {layers}")
    rank = {name: i for i, name in enumerate(layers)}
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.stem.endswith("_test"):
            continue
        relative = path.relative_to(SRC)
        own = len(layers) if len(relative.parts) == 1 else rank.get(relative.parts[0])
        if own is None:
            faults.append(f"src/{relative}: in no layer")
            continue
        for folder in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if folder not in rank:
                faults.append(f"src/{relative}: includes from {folder}/, which is no layer")
            elif rank[folder] > own:
                faults.append(f"src/{relative}: includes {folder}/ (a layer above)")
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
