#!/usr/bin/env python3
"""Checks that the question reader holds none of a model's words: the words by which the reader
knows what a phrase names (measure words, the points a position is measured from, load kinds,
thread names, ...) are the model's data, and the reader's sources hold only the mechanism and the
plain English it reads every question with (articles, connectors, question verbs, number words).

The words are every text under the "words" of the model's terms whose key the declaration of their
shape (mk-engine/src/reader/words/word_shapes.txt, read through word_shapes.py) says holds words: not
the texts that are no words (a unit or units, the prefix of a thread's name, a note), nor the
words that say nothing of which quantity a value is, which by their nature share plain English
with the reader ("given", "each", "carrying"). A string literal of the reader's sources, outside
comments, whose text (blanks at its ends aside) is one of those words is refused, unless the
reader holds that word as its own plain English too (GRAMMAR below, each with the reason).

usage: check_engine_words.py READER_SRC TERMS_JSON
Ends with status 0 when no word is found, 1 with one line per literal that is a model's word.
"""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import word_shapes  # noqa: E402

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
    'give': 'a question verb ("give the deflection") and a verb of purpose ("to give a clamp force")',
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
    'all': 'a word of how many are meant ("all three loads", "all in mm"), the reader\'s own list',
    'theory': 'a noun of how a result is worked out ("by the maximum shear stress theory"), whatever way it is',
    'along': 'a preposition of connectors and positions ("along the beam")',
    'half': 'a number word ("half a metre") and an arithmetic word',
    'fraction': 'an arithmetic word ("a fraction of")',
    'k': 'the kilo prefix of a unit written in capitals ("KN" is kN)',
    'sigma': 'the name of a Greek letter, spelt in Latin letters as a question may write it',
    'higher': 'a comparative before "than" that makes a value a difference from another ("50 MPa higher than the outside")',
    'number': 'the type of an input that is a plain number, which a row of the model\'s words names as its kind',
    'a': 'the article, and the letter a model may mark an absolute pressure by after its unit ("bar(a)")',
    'test': 'a verb that opens a statement rather than a question ("test whether the shaft is safe")',
}

SOURCE_ENDINGS = ('.h', '.cpp')


def texts_under(value):
    """Every text under a value: a text, or the texts of a list's or an object's values."""
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for item in value:
            yield from texts_under(item)
    elif isinstance(value, dict):
        for item in value.values():
            yield from texts_under(item)


def model_words(words, keys):
    """The texts of every key of the model's words that the declaration says holds words."""
    for key in keys:
        if key.texts != 'words':
            continue
        value = words
        for part in key.path.split('.'):
            value = value.get(part) if isinstance(value, dict) else None
        yield from texts_under(value)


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
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    src, terms_path = argv[1], argv[2]
    with open(terms_path, encoding='utf-8') as f:
        terms = json.load(f)
    words = {w for w in model_words(terms.get('words', {}), word_shapes.read()) if w.strip()}
    if not words:
        print('%s holds no words under "words"' % terms_path)
        return 1
    words -= set(GRAMMAR)
    found = 0
    for path in sources(src):
        with open(path, encoding='utf-8') as source:
            for line, literal in string_literals(source.read()):
                if literal.strip(' ') in words:
                    found += 1
                    print('%s:%d: "%s" is a word of the model\'s terms: it belongs there, not in the reader'
                          % (os.path.relpath(path, src), line, literal))
    if found:
        print('%d literal(s) of the reader are words of the model' % found)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
