#!/usr/bin/env python3
"""Checks that every file or folder the README names in backticks exists in the tree.

A backticked name is taken for a path when it holds a slash or ends in a file extension
and has no blank, quote or parenthesis (commands, include names and calls are not paths;
neither is an extension alone). `<key>` and `*` stand for any part of one name. A path
names a file or folder under the source tree's root, or the last parts of one (`src/app/`
under `desktop/`, a bare `beams.cpp`); build folders (`build...`) are not in the tree and
are left out.

usage: check_readme_paths.py [ROOT]   (the source tree, by default this file's parent's)
Ends with status 0 when every path is found, 1 with one line per path that is not.
"""
import os
import re
import sys

SPAN = re.compile(r'`([^`]+)`')
EXTENSION = re.compile(r'\.(py|sh|json|h|cpp|md|txt|cmake|png)$')


def named_paths(readme_text):
    """The backticked names of the README that are paths, with their line numbers."""
    for number, line in enumerate(readme_text.splitlines(), 1):
        for name in SPAN.findall(line):
            if re.search(r'[\s"\'()=]', name) or name.startswith(('-', '.', 'build')):
                continue
            if '/' in name or EXTENSION.search(name):
                yield number, name


def tree_entries(root):
    """Every file and folder under root (folders with a trailing slash), relative to it."""
    entries = []
    for folder, folders, files in os.walk(root):
        folders[:] = [f for f in folders if not f.startswith(('.', 'build'))]
        relative = os.path.relpath(folder, root)
        prefix = '' if relative == '.' else relative + '/'
        entries.extend(prefix + f + '/' for f in folders)
        entries.extend(prefix + f for f in files)
    return entries


def pattern_of(name):
    """A path name as a pattern over the tree's entries: the whole entry or its last parts."""
    parts = re.split(r'(<[^>]*>|\*)', name)
    body = ''.join('[^/]+' if p.startswith('<') else '[^/]*' if p == '*' else re.escape(p) for p in parts)
    if not name.endswith('/') and not name.endswith('*'):
        body += '/?'
    return re.compile(r'(?:^|.*/)' + body + r'$')


def missing_paths(root):
    with open(os.path.join(root, 'README.md'), encoding='utf-8') as f:
        text = f.read()
    entries = tree_entries(root)
    missing = []
    for number, name in named_paths(text):
        pattern = pattern_of(name)
        if not any(pattern.match(entry) for entry in entries):
            missing.append('README.md:%d: `%s` names nothing in the tree' % (number, name))
    return missing


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    missing = missing_paths(root)
    for line in missing:
        print(line)
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
