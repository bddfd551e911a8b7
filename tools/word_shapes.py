#!/usr/bin/env python3
"""The one declaration of the shape of a model's words (the "words" of its terms), as its readers
take it: the distribution assembler checks a model's words by it, the check that the question
reader holds none of them reads which texts are words, and the question reader reads the words
through the header this script writes from it (words/word_keys.h: each key with its shape, so that
reading a key the declaration does not hold, or as another shape, does not compile).

The declaration, mk-engine/src/reader/words/word_shapes.txt, holds one line a key: its path (an
object's keys after a dot), its shape, what its texts are and a one-line meaning.

usage: word_shapes.py --header OUT (writes the header the question reader includes)
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DECLARATION = os.path.join(HERE, '..', 'mk-engine', 'src', 'reader', 'words', 'word_shapes.txt')

# Each shape and its name in C++ (WordShape in words/word_key.h).
SHAPES = {
    'object': 'Object', 'list': 'List', 'groups': 'Groups', 'rows': 'Rows', 'kind-rows': 'KindRows',
    'pairs': 'Pairs', 'named': 'Named', 'names': 'Names', 'name-pairs': 'NamePairs', 'name': 'Name',
    'named-rows': 'NamedRows', 'named-places': 'NamedPlaces', 'named-numbers': 'NamedNumbers',
    'kind': 'Kind', 'text': 'Text', 'number': 'Number',
}
# The shapes that hold a list of entries (an object of lists, for 'named'): each holds one at
# least, none twice.
LIST_SHAPES = {'list', 'groups', 'rows', 'kind-rows', 'pairs', 'named', 'names', 'name-pairs', 'named-rows',
               'named-places'}
# What a key's texts are: the model's words, words that say nothing (they share plain English with
# the reader), no words at all (units, a prefix, a sentence), or none to say (an object, numbers).
TEXTS = ('words', 'plain', 'none', '-')


class DeclarationError(Exception):
    pass


class Key:
    def __init__(self, path, shape, texts, meaning):
        self.path = path
        self.shape = shape
        self.texts = texts
        self.meaning = meaning

    @property
    def name(self):
        return self.path.split('.')[-1]


def read(path=DECLARATION):
    """The declared keys in their written order; refuses a declaration that does not hold together."""
    keys = []
    objects = set()
    seen = set()
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            if not line.strip() or line.lstrip().startswith('#'):
                continue
            fields = line.split(None, 3)
            where = '%s:%d' % (path, number)
            if len(fields) != 4:
                raise DeclarationError('%s: a key needs a path, a shape, its texts and a meaning' % where)
            key = Key(*fields[:3], fields[3].strip())
            parent = key.path.rpartition('.')[0]
            if key.shape not in SHAPES:
                raise DeclarationError('%s: unknown shape "%s"' % (where, key.shape))
            if key.texts not in TEXTS:
                raise DeclarationError('%s: texts must be one of %s' % (where, ', '.join(TEXTS)))
            if key.path in seen:
                raise DeclarationError('%s: "%s" declared twice' % (where, key.path))
            if parent and parent not in objects:
                raise DeclarationError('%s: "%s" comes before its object "%s" is declared' % (where, key.path, parent))
            if not key.name.isidentifier():
                raise DeclarationError('%s: "%s" is no name a key can have' % (where, key.name))
            seen.add(key.path)
            if key.shape == 'object':
                objects.add(key.path)
            keys.append(key)
    empty = objects - {k.path.rpartition('.')[0] for k in keys}
    if empty:
        raise DeclarationError('%s: objects without keys: %s' % (path, ', '.join(sorted(empty))))
    return keys


def tree(keys):
    """The shapes as nested dictionaries: each key's shape, or an object's dictionary of its keys."""
    root = {}
    for key in keys:
        node = root
        for part in key.path.split('.')[:-1]:
            node = node[part]
        node[key.name] = {} if key.shape == 'object' else key.shape
    return root


def paths_of(keys, texts):
    """The paths of the keys whose texts are `texts`."""
    return {key.path for key in keys if key.texts == texts}


def header(keys):
    """The C++ header of the keys: a constant per key, an object's keys in a namespace of its name
    whose `group` is the object's own key."""
    lines = ['#pragma once',
             '// Written by tools/word_shapes.py from words/word_shapes.txt, the one declaration of the shape of a',
             '// model\'s words: change the declaration, not this file.',
             '#include "words/word_key.h"',
             '',
             'namespace mk::ask::word_keys {']
    open_objects = []
    for key in keys:
        parent = key.path.rpartition('.')[0]
        while open_objects and open_objects[-1] != parent:
            lines.append('}  // namespace %s' % open_objects.pop().split('.')[-1])
        lines.append('// %s' % key.meaning)
        if key.shape == 'object':
            lines.append('namespace %s {' % key.name)
            lines.append('inline constexpr WordKey<WordShape::Object> group{"%s"};' % key.name)
            open_objects.append(key.path)
        else:
            lines.append('inline constexpr WordKey<WordShape::%s> %s{"%s"};' % (SHAPES[key.shape], key.name, key.name))
    while open_objects:
        lines.append('}  // namespace %s' % open_objects.pop().split('.')[-1])
    lines.append('}  // namespace mk::ask::word_keys')
    return '\n'.join(lines) + '\n'


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--header', required=True, help='where to write the header of the keys')
    parser.add_argument('--declaration', default=DECLARATION, help='the declaration of the words\' shape')
    args = parser.parse_args(argv)
    try:
        text = header(read(args.declaration))
    except (OSError, DeclarationError) as e:
        sys.stderr.write('error: %s\n' % e)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(args.header)), exist_ok=True)
    temporary = args.header + '.tmp'
    with open(temporary, 'w', encoding='utf-8', newline='') as f:
        f.write(text)
    os.replace(temporary, args.header)
    return 0


if __name__ == '__main__':
    sys.dont_write_bytecode = True
    sys.exit(main(sys.argv[1:]))
