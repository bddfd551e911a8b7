#!/usr/bin/env python3
"""The data assemblers on changed copies of the fragments: every figure they print is one
the data must show, today's data shows each, and a change to any of them refuses the whole.

usage: assemblers_test.py (from anywhere; it finds the fragments from its own place)
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..')
DISTRIBUTION_ASSEMBLER = os.path.join(ROOT, 'mechanical-engineering', 'tools', 'assemble_distribution.py')
PACK_ASSEMBLER = os.path.join(ROOT, 'desktop', 'tools', 'assemble_pack.py')
DISTRIBUTION_DATA = os.path.join(ROOT, 'mechanical-engineering', 'src', 'lib', 'data')
DESKTOP_DATA = os.path.join(ROOT, 'desktop', 'src', 'data')
DISPLAY_UNITS_SOURCE = os.path.join(ROOT, 'mk-engine', 'src', 'model', 'units', 'display_units.cpp')

sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import assembly  # noqa: E402
import word_shapes  # noqa: E402

# The keys of the reader's words, as their declaration holds them.
WORD_KEYS = [key.path for key in word_shapes.read() if '.' not in key.path]

# A figure line: "  name   found / expected  verdict".
FIGURE_LINE = re.compile(r'^  (.+?) +(\d+) / (\d+) +(\S+)$')


class Text:
    """A JSON number kept as written, so that a rewritten fragment differs only where changed."""

    def __init__(self, text):
        self.text = text


def edit_json(path, change):
    value = assembly.load_json(path, number=Text)
    change(value)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(assembly.encode(value, sort_keys=False, ascii_only=False, item_separator=', ', key_separator=': '))


def procedure(work, key):
    return os.path.join(work, 'distribution', 'procedures', key + '.json')


def set_topic(topic):
    def change(fragment):
        fragment['record']['topic'] = topic
    return change


def pack_fragment(work, key):
    return os.path.join(work, 'pack', key + '.json')


def add_to_short_template(sentence):
    def change(fragment):
        fragment['explain']['short'] += ' ' + sentence
    return change


def drop_first_check(fragment):
    form = next(f for f in fragment['forms'] if f.get('checks'))
    del form['checks'][0]


def terms(work):
    return os.path.join(work, 'distribution', 'terms.json')


def change_words(change):
    def edit(fragment):
        change(fragment['words'])
    return edit


def first_words(key):
    """The first entry of a list of today's words."""
    with open(os.path.join(DISTRIBUTION_DATA, 'terms.json'), encoding='utf-8') as f:
        return json.load(f)['words'][key][0]


def unlisted(words):
    """A word the list does not hold yet."""
    return next(w for w in ('shiny', 'shinier', 'shiniest') if w not in words)


def refused_words(key, message):
    """The refusal of a list of the reader's words."""
    return 'error: terms.json words "%s": %s' % (key, message)


def refused(name, found, expected):
    """The refusal of a figure the data does not show."""
    return 'error: total %s is %d, expected %d' % (name, found, expected)


# (what changes, assembler, extra arguments, the change, the exit status, the lines of the
# report that must be there, from the figures of the unchanged data: standard error's
# refusals, and figure lines as (name, found, expected, verdict))
CASES = [
    ('nothing', 'distribution', [], None, 0, lambda f: []),
    ('nothing', 'pack', [], None, 0, lambda f: []),
    ('a capability moved to another topic', 'distribution', [],
     lambda w: edit_json(procedure(w, 'cantilever_point_load'), set_topic('columns / cantilevers')), 1,
     lambda f: [refused('topic beams', f['topic beams'] - 1, f['topic beams']),
                refused('topic columns', f['topic columns'] + 1, f['topic columns']),
                refused('subtopics', f['subtopics'] + 1, f['subtopics'])]),
    ('a topic of its own', 'distribution', [],
     lambda w: edit_json(procedure(w, 'cantilever_point_load'), set_topic('gears / spur gears')), 1,
     lambda f: [refused('topic gears', 1, 0), refused('topics', f['topics'] + 1, f['topics'])]),
    ('a check of a form taken away', 'distribution', [],
     lambda w: edit_json(procedure(w, 'cantilever_point_load'), drop_first_check), 1,
     lambda f: [refused('checks', f['checks'] - 1, f['checks'])]),
    ('a capability moved, data still being written', 'distribution', ['--partial'],
     lambda w: edit_json(procedure(w, 'cantilever_point_load'), set_topic('columns / cantilevers')), 0,
     lambda f: [('topic beams', f['topic beams'] - 1, f['topic beams'], 'MISMATCH')]),
    # The reader's words are checked by the shape their declaration gives each key; how many a
    # list holds is the data's own.
    ('a word more that says nothing', 'distribution', [],
     lambda w: edit_json(terms(w), change_words(lambda words: words['neutral'].append(unlisted(words['neutral'])))), 0,
     lambda f: []),
    ('a list of the reader\'s words emptied', 'distribution', [],
     lambda w: edit_json(terms(w), change_words(lambda words: words['neutral'].clear())), 1,
     lambda f: [refused_words('neutral', 'must hold one entry at least')]),
    ('a word listed twice', 'distribution', [],
     lambda w: edit_json(terms(w), change_words(lambda words: words['verbs'].append(words['verbs'][0]))), 1,
     lambda f: [refused_words('verbs', 'holds %s twice' % json.dumps(first_words('verbs')))]),
    ('a row listed twice', 'distribution', [],
     lambda w: edit_json(terms(w), change_words(lambda words: words['same'].append(words['same'][0]))), 1,
     lambda f: [refused_words('same', 'holds %s twice' % json.dumps(first_words('same'), ensure_ascii=False))]),
    ('an empty word', 'distribution', [],
     lambda w: edit_json(terms(w), change_words(lambda words: words['neutral'].append(''))), 1,
     lambda f: [refused_words('neutral', 'must be a list of words')]),
    ('a list of the wrong shape', 'distribution', [],
     lambda w: edit_json(terms(w), change_words(lambda words: words.update(stand_for=[['force', 'load']]))), 1,
     lambda f: [refused_words('stand_for', 'must be rows of a kind, a word and the distinct words that stand for it')]),
    ('a list under a key the declaration does not hold', 'distribution', [],
     lambda w: edit_json(terms(w), change_words(lambda words: words.update(shiny=['gleaming']))), 1,
     lambda f: ['error: terms.json words: keys must be %s' % ', '.join(sorted(WORD_KEYS))]),
    ('a capability without its pack fragment', 'pack', [],
     lambda w: os.remove(os.path.join(w, 'pack', 'cantilever_point_load.json')), 1,
     lambda f: [refused('capabilities', f['capabilities'] - 1, f['capabilities']),
                refused('explanations', f['explanations'] - 1, f['explanations'])]),
    # The program writes the display unit a plain list's meaning names (", in m") after its
    # values, so a template must not write it too.
    ('a template that writes the display unit of a plain list', 'pack', [],
     lambda w: edit_json(pack_fragment(w, 'dunkerley_critical_speed'),
                         add_to_short_template('The disks sit at {in:positions} m.')), 1,
     lambda f: ['error: pack/dunkerley_critical_speed.json: short: {in:positions} is written with its unit m; '
                'the template writes it again']),
]


def figure_lines(stdout):
    """The figure lines of a report as (name, found, expected, verdict)."""
    matches = [FIGURE_LINE.match(line) for line in stdout.splitlines()]
    return [(m.group(1), int(m.group(2)), int(m.group(3)), m.group(4)) for m in matches if m]


def run(assembler, work, extra):
    if assembler == 'distribution':
        command = [DISTRIBUTION_ASSEMBLER, '--data', os.path.join(work, 'distribution')]
    else:
        command = [PACK_ASSEMBLER, '--pack', os.path.join(work, 'pack'), '--catalog', os.path.join(work, 'catalog.json'),
                   '--distribution', os.path.join(work, 'distribution'),
                   '--display-units', os.path.join(work, 'display_units.cpp')]
    return subprocess.run([sys.executable] + command + extra, capture_output=True, text=True)


def copy_data(work):
    shutil.copytree(DISTRIBUTION_DATA, os.path.join(work, 'distribution'))
    shutil.copytree(os.path.join(DESKTOP_DATA, 'pack'), os.path.join(work, 'pack'))
    shutil.copy(os.path.join(DESKTOP_DATA, 'catalog.json'), os.path.join(work, 'catalog.json'))
    shutil.copy(DISPLAY_UNITS_SOURCE, os.path.join(work, 'display_units.cpp'))


class Assemblers(unittest.TestCase):
    def test_each_change_to_a_figure_refuses_the_whole(self):
        today = {}  # each assembler's figures of the unchanged data, from its case 'nothing' (the first)
        for what, assembler, extra, change, status, lines in CASES:
            with self.subTest(what=what, assembler=assembler), tempfile.TemporaryDirectory() as work:
                copy_data(work)
                if change:
                    change(work)
                result = run(assembler, work, extra)
                report = result.stdout + result.stderr
                self.assertEqual(result.returncode, status, report)
                figures = figure_lines(result.stdout)
                if change is None:
                    today[assembler] = {name: found for name, found, _, _ in figures}
                for line in lines(today[assembler]):
                    if isinstance(line, tuple):
                        self.assertIn(line, figures, report)
                    else:
                        self.assertIn(line, report.splitlines(), report)
                self.assertTrue(figures, report)
                # Every figure printed is checked: it holds, or the run refuses (or says the
                # data is still being written).
                for name, found, expected, verdict in figures:
                    holds = found == expected
                    self.assertEqual(verdict, 'ok' if holds else 'MISMATCH', name)
                    if not holds and '--partial' not in extra:
                        self.assertEqual(result.returncode, 1, report)

    # Without the program's list of display units the templates cannot be checked: the pack
    # assembler refuses rather than pass every template unchecked.
    def test_the_pack_refuses_a_source_without_the_display_units(self):
        with tempfile.TemporaryDirectory() as work:
            copy_data(work)
            source = os.path.join(work, 'display_units.cpp')
            with open(source, encoding='utf-8') as f:
                text = f.read()
            with open(source, 'w', encoding='utf-8') as f:
                f.write(text.replace('kDisplayUnits', 'kUnits'))
            result = run('pack', work, ['--partial'])
            self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
            self.assertIn('no list kDisplayUnits of quoted display units', result.stderr)


if __name__ == '__main__':
    unittest.main()
