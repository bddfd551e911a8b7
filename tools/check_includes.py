#!/usr/bin/env python3
"""Checks that every quoted include of the project's C++ names one file, the same from anywhere.

An include never climbs out of its folder ("../"): the file it names is found through the
include path, so it reads the same in every file. And a path with a folder in it
("py/value.h", "support/json_of.h") is found under one include folder only: two files at
the same path under two folders would make the include mean whichever comes first.

usage: check_includes.py PROJECT_DIR
Ends with status 0 when every include holds, 1 with one line per include that does not.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_TREES = ("mk-engine", "mechanical-engineering", "desktop", "bench", "fuzz")


def include_folders(project):
    """Every folder some target puts on its include path: the engine's layer folders, the
    other libraries' source folders and every tests folder."""
    folders = []
    engine_src = os.path.join(project, "mk-engine", "src")
    folders += sorted(os.path.join(engine_src, layer) for layer in os.listdir(engine_src)
                      if os.path.isdir(os.path.join(engine_src, layer)))
    for tree in ("mechanical-engineering", "desktop"):
        folders.append(os.path.join(project, tree, "src"))
    for tree in ("mk-engine", "mechanical-engineering", "desktop"):
        folders.append(os.path.join(project, tree, "tests"))
    return [f for f in folders if os.path.isdir(f)]


def sources(project):
    for tree in SOURCE_TREES:
        for root, _, files in os.walk(os.path.join(project, tree)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    yield os.path.join(root, name)


def faults(project):
    folders = include_folders(project)
    for path in sources(project):
        shown = os.path.relpath(path, project)
        with open(path, encoding="utf-8") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                named = match.group(1)
                if named.startswith("../") or "/../" in named:
                    yield f"{shown}:{number}: \"{named}\" climbs out of its folder: name it from an include folder"
                    continue
                if "/" not in named:
                    continue
                found = [os.path.relpath(os.path.join(f, named), project) for f in folders
                         if os.path.isfile(os.path.join(f, named))]
                if len(found) > 1:
                    yield f"{shown}:{number}: \"{named}\" names {len(found)} files: {', '.join(found)}"


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    found = list(faults(argv[1]))
    for fault in found:
        print(fault)
    if found:
        print(f"{len(found)} include(s) do not name one file")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
