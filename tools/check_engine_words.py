#!/usr/bin/env python3
"""Checks that the question reader holds none of a model's words: the words by which the reader
knows what a phrase names (measure words, the points a position is measured from, load kinds,
thread names, ...) are the model's data, and the reader's sources hold only the mechanism and the
plain English it reads every question with (articles, connectors, question verbs, number words).

The words are every text under the given keys of the model's terms, but for the texts that are no
words (a unit or units, the prefix of a thread's name, a note). A string literal of the reader's sources,
outside comments, whose text (blanks at its ends aside) is one of those words is refused, unless
the reader holds that word as its own plain English too (GRAMMAR below, each with the reason).

usage: check_engine_words.py READER_SRC TERMS_JSON [KEY...] (the keys of the terms; "words" by default)
Ends with status 0 when no word is found, 1 with one line per literal that is a model's word.
"""
import json
import os
import sys

# Texts under these keys are no words: a unit, the units the unit table does not hold, the prefix
# of a thread's name, a note's sentence.
NOT_WORDS = {'unit', 'unknown_units', 'prefix', 'note'}

# Lists of the words that say nothing of which quantity a value is, and of the verbs among them:
# by their nature they share words with the plain English the reader holds itself ("given",
# "each", "carrying"), so an overlap with them is no model word held by the reader.
PLAIN_ENGLISH_KEYS = {'neutral', 'verbs'}

# Words the reader holds as its own plain English that a model may list as well.
GRAMMAR = {
    'across': 'a connector of a noun phrase and a word laying a value over parts ("on both spans")',
    'point': 'a list noun ("data points")',
    'root': 'an arithmetic word ("square root")',
    'double': 'an arithmetic word ("double the load")',
    'triple': 'an arithmetic word ("triple the load")',
    'quadruple': 'an arithmetic word ("quadruple the load")',
    'two': 'a number word ("two springs")',
    'three': 'a number word ("three bolts")',
    'four': 'a number word ("four springs")',
    'mu': 'the name of a Greek letter, spelt in Latin letters as a question may write it',
    'square': 'an arithmetic word ("the square of", "square root")',
    'ss': 'a plural ending that word folding tests ("stress")',
    'maximum': 'a key of the value relations and a word of their note',
    'minimum': 'a key of the value relations and a word of their note',
    'factor': 'a key of the value relations',
    'up': 'a stop word ("lifts the load up")',
    'down': 'a stop word ("lets the load down")',
    'where': 'a stop word and a connector ("where is the mass")',
    'required': 'a lead filler of an asked quantity ("the required diameter")',
    'from': 'a connector of the point a value is measured from ("0.4 m from the free end")',
    'after': 'a connector and a key of the turning points (on past a point)',
    'before': 'a connector and a key of the turning points (back to a point)',
    'beyond': 'a word of a point past the end of a span ("to the right of B")',
    'counterclockwise': 'a word that changes the meaning of a question, the reader\'s own list',
    'anticlockwise': 'a word that changes the meaning of a question, the reader\'s own list',
    'clockwise': 'a word that changes the meaning of a question, the reader\'s own list',
    'about': 'a connector of a noun phrase ("the moment about the support")',
    'around': 'a connector of a noun phrase ("the moment around the support")',
    'y': 'the singular ending word folding gives a plural in "ies" ("bodies")',
    'x': 'the times sign written as a letter ("50 x 100 mm")',
    'foot': 'the singular an irregular plural folds to ("feet"), plain English word folding',
    'on': 'a preposition of connectors and counts ("on four mounts", "on both spans")',
    'over': 'a preposition of connectors ("over the span", "shared over four bolts")',
    'along': 'a preposition of connectors and positions ("along the beam")',
    'half': 'a number word ("half a metre") and an arithmetic word',
    'fraction': 'an arithmetic word ("a fraction of")',
    'k': 'the kilo prefix of a unit written in capitals ("KN" is kN)',
    'sigma': 'the name of a Greek letter, spelt in Latin letters as a question may write it',
}

SOURCE_ENDINGS = ('.h', '.cpp')


def model_words(value, key=None):
    """Every text under a value of the terms, but those of NOT_WORDS and PLAIN_ENGLISH_KEYS."""
    if key in NOT_WORDS or key in PLAIN_ENGLISH_KEYS:
        return
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from model_words(item)
    elif isinstance(value, dict):
        for name, item in value.items():
            yield from model_words(item, name)


def string_literals(text):
    """(line, text) of every string literal of a C++ source outside comments."""
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == '\n':
            line += 1
            i += 1
        elif text.startswith('//', i):
            i = text.find('\n', i)
            i = n if i < 0 else i
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            line += text.count('\n', i, end)
            i = end
        elif c == 'R' and text.startswith('"', i + 1) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            open_paren = text.find('(', i + 2)
            delimiter = ')' + text[i + 2:open_paren] + '"'
            end = text.find(delimiter, open_paren)
            end = n if end < 0 else end
            yield line, text[open_paren + 1:end]
            line += text.count('\n', i, end)
            i = end + len(delimiter)
        elif c in '"\'':
            start, i = i + 1, i + 1
            while i < n and text[i] != c and text[i] != '\n':
                i += 2 if text[i] == '\\' else 1
            if c == '"':
                yield line, text[start:i]
            i += 1
        else:
            i += 1


def sources(src):
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS):
                yield os.path.join(root, name)


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    src, terms_path, keys = argv[1], argv[2], argv[3:] or ['words']
    with open(terms_path, encoding='utf-8') as f:
        terms = json.load(f)
    words = set()
    for key in keys:
        words.update(w for w in model_words(terms.get(key, {})) if w.strip())
    if not words:
        print('%s holds no words under %s' % (terms_path, ', '.join(keys)))
        return 1
    words -= set(GRAMMAR)
    found = 0
    for path in sources(src):
        with open(path, encoding='utf-8') as source:
            for line, literal in string_literals(source.read()):
                if literal.strip(' ') in words:
                    found += 1
                    print('%s:%d: "%s" is a word of the model\'s terms (%s): it belongs there, not in the reader'
                          % (os.path.relpath(path, src), line, literal, ', '.join(keys)))
    if found:
        print('%d literal(s) of the reader are words of the model' % found)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
