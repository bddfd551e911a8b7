#!/usr/bin/env python3
"""Assembles the model's distribution text from the reviewable data fragments.

The fragments live in src/lib/data: model.json (top-level scalars), kinds.json,
labels.json, terms.json and procedures/<key>.json (one record with its forms).
The result is one JSON text on one line, pure ASCII, with the keys of every
object in ascending order, which the build embeds into the program.

Every fragment is checked for shape, and the assembled whole must match the
model's known totals; otherwise nothing is written and the exit status is 1.
With --partial the totals are only reported (for data that is still being
written), while shape errors still fail.
"""

import argparse
import json
import os
import re
import sys
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_DATA = os.path.join(HERE, '..', 'src', 'lib', 'data')

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(HERE, '..', '..', 'tools'))
import assembly  # noqa: E402
import word_shapes  # noqa: E402
from assembly import Checker, DataError  # noqa: E402

# Separators of the assembled text: those of Python's own one-line JSON.
ITEM_SEPARATOR = ', '
KEY_SEPARATOR = ': '

RECORD_KEYS = {
    'assumptions', 'conditions', 'equations', 'inputs', 'key', 'keywords', 'method', 'name',
    'native', 'outputs', 'primary', 'questions', 'structured_example', 'templates', 'topic',
}
INPUT_KEYS = {'choices', 'kind', 'meaning', 'required', 'symbol', 'type'}
INPUT_BOUND_KEYS = {'min', 'max'}
INPUT_LENGTH_KEYS = {'min_length', 'max_length'}
INPUT_FLAG_KEYS = {'periodic'}  # an angle that is a direction, read within one turn
OUTPUT_KEYS = {'expr', 'kind', 'meaning', 'symbol'}
INPUT_TYPES = {'number', 'integer', 'boolean', 'text', 'choice', 'vector', 'matrix', 'edges'}
OUTPUT_PLAIN_KINDS = {'number', 'text', 'integer'}
OUTCOMES = ('SOLVED', 'INVALID_INPUT', 'NEEDS_INPUT')
TERM_GROUPS = ('context', 'implied', 'kind_tags', 'refine', 'role_default_tags', 'sign', 'unsupported',
               'quantities', 'value_relations', 'words')
QUANTITY_KEYS = {'kinds', 'name', 'phrases', 'symbol'}
# The keys of a value relation by its rule: the rule itself, then those it needs and may take.
RELATION_KEYS = {
    'scale': ({'from', 'to', 'factor'}, {'when'}),
    'complement': ({'from', 'to'}, set()),
    'twice_one_plus': ({'from', 'with', 'to'}, set()),
    'half_over_one_plus': ({'from', 'with', 'to'}, set()),
    'ratio': ({'from', 'with', 'to'}, set()),
    'extremes': ({'to', 'maximum', 'minimum', 'cycling', 'negative', 'positive'}, {'signed_kinds', 'signed_words', 'onward'}),
    'shared': ({'words', 'equally', 'whole', 'between', 'per_part'}, {'together', 'whole_phrases', 'kinds', 'heads'}),
    'part_size': ({'nouns', 'size'}, set()),
    'parallel': ({'kinds', 'unless', 'each'}, set()),
    'plain_phrases': ({'phrases'}, set()),
    'phrase_forms': ({'fillers', 'inverting'}, set()),
    'compound_nouns': ({'qualifying', 'heads'}, set()),
    'senses': ({'one', 'other'}, set()),
}
COUNTED_GROUPS = TERM_GROUPS[:-1]  # the reader's words are checked by their shape instead

# The shape of the reader's words ("words" of terms.json), key by key, as the question reader
# declares it (mk-engine/src/reader/words/word_shapes.txt): each a shape's name, or an object of keys
# of its own. Their counts are the data's own: a list is checked for its shape, not for its length.
WORD_SHAPES = word_shapes.tree(word_shapes.read())

MODEL_KEYS = {'distribution', 'model', 'relations', 'skipped', 'version'}

# Totals the finished data must show (not the lengths of the reader's word lists: those are the
# data's own, each list checked for its shape, an entry at least and none twice).
EXPECTED = {
    'kinds': 63,
    'labels': 317,
    'terms.context': 442,
    'terms.implied': 20,
    'terms.kind_tags': 6,
    'terms.refine': 46,
    'terms.role_default_tags': 16,
    'terms.sign': 7,
    'terms.unsupported': 139,
    'terms.quantities': 37,
    'terms.value_relations': 17,
    'procedures': 90,
    'inputs': 411,
    'inputs.type.number': 359,
    'inputs.type.vector': 25,
    'inputs.type.choice': 13,
    'inputs.type.integer': 8,
    'inputs.type.matrix': 5,
    'inputs.type.edges': 1,
    'inputs.type.boolean': 0,
    'inputs.type.text': 0,
    'inputs.required': 365,
    'inputs.optional': 46,
    'inputs.with_min_max': 8,
    'inputs.with_lengths': 26,
    'outputs': 404,
    'assumptions': 225,
    'templates': 95,
    'questions': 192,
    'forms': 216,
    'forms.SOLVED': 127,
    'forms.INVALID_INPUT': 70,
    'forms.NEEDS_INPUT': 19,
    'checks': 592,
    'topics': 13,
    'subtopics': 55,
    'input_kinds_used': 24,
    'output_kinds_used': 17,
}
# Capabilities per topic, each a total the finished data must show too.
TOPIC_SIZES = {
    'beams': 10, 'columns': 3, 'failure theories': 2, 'fatigue': 14, 'machine elements': 15,
    'pressure vessels': 4, 'section properties': 10, 'statics': 3, 'stress analysis': 5,
    'stress and strain': 3, 'structural analysis': 2, 'torsion': 5, 'vibrations': 14,
}


class Number:
    """A JSON number kept as the text it was written with."""

    def __init__(self, text):
        self.text = text

    def is_integer(self):
        return re.fullmatch(r'-?\d+', self.text) is not None

    def __eq__(self, other):
        return isinstance(other, Number) and self.text == other.text

    def __hash__(self):
        return hash(self.text)

    def __repr__(self):
        return self.text


def load_json(path):
    return assembly.load_json(path, number=Number)


def encode(value):
    """The one-line ASCII text of a value, object keys in ascending order."""
    return assembly.encode(value, sort_keys=True, ascii_only=True, item_separator=ITEM_SEPARATOR,
                           key_separator=KEY_SEPARATOR)


def is_text(v, allow_empty=False):
    return isinstance(v, str) and (allow_empty or v != '')


def is_text_list(v):
    return isinstance(v, list) and all(isinstance(x, str) for x in v)


def is_count(v):
    return isinstance(v, Number) and re.fullmatch(r'\d+', v.text) is not None


def check_model(c, model):
    where = 'model.json'
    if not c.expect(isinstance(model, dict), where, 'not an object'):
        return
    c.expect(set(model) == MODEL_KEYS, where, 'keys must be %s' % sorted(MODEL_KEYS))
    for key in ('distribution', 'model', 'version'):
        c.expect(is_text(model.get(key)), where, '"%s" must be a text' % key)
    for key in ('relations', 'skipped'):
        c.expect(model.get(key) == [], where, '"%s" must be an empty list' % key)


def check_kinds(c, kinds):
    where = 'kinds.json'
    if not c.expect(isinstance(kinds, dict), where, 'not an object'):
        return
    for name, kind in kinds.items():
        at = '%s "%s"' % (where, name)
        if not c.expect(isinstance(kind, dict), at, 'not an object'):
            continue
        c.expect(set(kind) == {'difference', 'dim', 'unit'}, at, 'keys must be difference, dim, unit')
        c.expect(isinstance(kind.get('difference'), bool), at, '"difference" must be a boolean')
        c.expect(is_text(kind.get('unit')), at, '"unit" must be a text')
        dim = kind.get('dim')
        c.expect(isinstance(dim, list) and len(dim) == 8
                 and all(isinstance(d, str) and re.fullmatch(r'-?\d+', d) for d in dim),
                 at, '"dim" must be eight exponent texts such as "-2"')


def check_labels(c, labels, kinds):
    where = 'labels.json'
    if not c.expect(isinstance(labels, dict), where, 'not an object'):
        return
    for phrase, label in labels.items():
        at = '%s "%s"' % (where, phrase)
        if not c.expect(isinstance(label, list) and len(label) == 2 and all(is_text(x) for x in label),
                        at, 'must be [kind, role]'):
            continue
        c.expect(label[0] in kinds, at, 'unknown kind "%s"' % label[0])


def check_terms(c, terms, kinds):
    where = 'terms.json'
    if not c.expect(isinstance(terms, dict), where, 'not an object'):
        return
    c.expect(set(terms) == set(TERM_GROUPS), where, 'groups must be %s' % ', '.join(TERM_GROUPS))
    check_words(c, '%s words' % where, terms.get('words', {}), WORD_SHAPES, kinds)
    for i, entry in enumerate(terms.get('context', [])):
        c.expect(isinstance(entry, dict) and set(entry) == {'phrase', 'tag'}
                 and is_text(entry['phrase']) and is_text(entry['tag']),
                 '%s context[%d]' % (where, i), 'must be {"phrase", "tag"} texts')
    for i, entry in enumerate(terms.get('implied', [])):
        at = '%s implied[%d]' % (where, i)
        if not c.expect(isinstance(entry, dict) and set(entry) == {'kind', 'phrase', 'role', 'unit', 'value'},
                        at, 'keys must be kind, phrase, role, unit, value'):
            continue
        c.expect(all(is_text(entry[k]) for k in ('kind', 'phrase', 'role', 'unit')), at, 'texts expected')
        c.expect(entry['kind'] in kinds, at, 'unknown kind "%s"' % entry['kind'])
        c.expect(isinstance(entry['value'], Number), at, '"value" must be a number')
    kind_tags = terms.get('kind_tags', {})
    if c.expect(isinstance(kind_tags, dict), where, '"kind_tags" must be an object'):
        for kind, tag in kind_tags.items():
            c.expect(kind in kinds and is_text(tag), '%s kind_tags "%s"' % (where, kind),
                     'must map a known kind to a tag')
    for group in ('refine', 'role_default_tags', 'sign', 'unsupported'):
        c.expect(is_text_list(terms.get(group, [])), where, '"%s" must be a list of texts' % group)
    for group in ('context', 'implied'):
        c.expect(isinstance(terms.get(group, []), list), where, '"%s" must be a list' % group)
    check_value_terms(c, terms, kinds)


def check_value_terms(c, terms, kinds):
    where = 'terms.json'
    names = set()
    for i, entry in enumerate(terms.get('quantities', [])):
        at = '%s quantities[%d]' % (where, i)
        if not c.expect(isinstance(entry, dict) and QUANTITY_KEYS <= set(entry) <= QUANTITY_KEYS | {'named_only', 'plain', 'measured_in'},
                        at, 'keys must be %s (and named_only, plain, measured_in)' % ', '.join(sorted(QUANTITY_KEYS))):
            continue
        c.expect(isinstance(entry.get('named_only', False), bool), at, '"named_only" must be true or false')
        c.expect(isinstance(entry.get('plain', False), bool), at, '"plain" must be true or false')
        c.expect(is_text(entry['name']) and is_text(entry['symbol'], allow_empty=True), at,
                 '"name" and "symbol" must be texts')
        c.expect(is_text_list(entry['phrases']) and entry['phrases'], at, '"phrases" must be a list of texts')
        c.expect(is_text_list(entry['kinds']) and all(k in kinds for k in entry['kinds']), at,
                 '"kinds" must list known kinds')
        c.expect(is_text_list(entry.get('measured_in', [])) and all(k in kinds for k in entry.get('measured_in', [])),
                 at, '"measured_in" must list known kinds')
        c.expect(entry['name'] not in names, at, 'quantity "%s" named twice' % entry['name'])
        names.add(entry['name'])
    for i, entry in enumerate(terms.get('value_relations', [])):
        at = '%s value_relations[%d]' % (where, i)
        rule = entry.get('rule') if isinstance(entry, dict) else None
        if not c.expect(rule in RELATION_KEYS, at, '"rule" must be one of %s' % ', '.join(RELATION_KEYS)):
            continue
        needed, optional = RELATION_KEYS[rule]
        keys = set(entry) - {'rule'}
        c.expect(needed <= keys and keys <= needed | optional, at, 'keys must be rule, %s' % ', '.join(sorted(needed)))
        for key in ('from', 'with'):
            if key in entry:
                c.expect(entry[key] in names, at, '"%s" must name a quantity' % key)
        to = entry.get('to', [])
        for name in (to if isinstance(to, list) else [to]):
            c.expect(name in names, at, '"to" must name a quantity')
        for name in entry.get('qualifying', []):
            c.expect(name in names, at, '"qualifying" must name quantities')
        if rule == 'extremes' and 'signed_kinds' in entry:
            c.expect(is_text_list(entry['signed_kinds']) and all(k in kinds for k in entry['signed_kinds']), at,
                     '"signed_kinds" must list known kinds')
        if rule in ('parallel', 'shared') and 'kinds' in entry:
            c.expect(is_text_list(entry['kinds']) and all(k in kinds for k in entry['kinds']), at,
                     '"kinds" must list known kinds')
        if 'factor' in entry:
            c.expect(isinstance(entry['factor'], Number) and float(entry['factor'].text) > 0, at, '"factor" must be a positive number')
        for key in ('when', 'maximum', 'minimum', 'cycling', 'negative', 'positive', 'words', 'equally', 'whole', 'between',
                    'per_part', 'together', 'whole_phrases', 'nouns',
                    'unless', 'each', 'phrases', 'fillers', 'inverting', 'heads', 'one', 'other', 'signed_words', 'onward'):
            if key in entry:
                c.expect(is_text_list(entry[key]) and entry[key], at, '"%s" must be a list of texts' % key)


def check_words(c, where, words, shapes, kinds, names=None):
    if not c.expect(isinstance(words, dict), where, 'must be an object'):
        return
    c.expect(set(words) == set(shapes), where, 'keys must be %s' % ', '.join(sorted(shapes)))
    named = [key for key, shape in shapes.items() if shape == 'named' and isinstance(words.get(key), dict)]
    if named:
        names = set(words[named[0]])
    for key, shape in shapes.items():
        at = '%s "%s"' % (where, key)
        value = words.get(key)
        if isinstance(shape, dict):
            check_words(c, at, value if value is not None else {}, shape, kinds, names)
            continue
        if shape in word_shapes.LIST_SHAPES and not check_entries(c, at, value):
            continue
        if shape == 'list':
            c.expect(is_text_list(value) and all(value), at, 'must be a list of words')
        elif shape == 'groups':
            c.expect(isinstance(value, list) and all(is_text_list(g) and len(g) >= 2 and all(g) for g in value),
                     at, 'must be a list of groups of two or more words')
        elif shape == 'rows':
            c.expect(isinstance(value, list) and all(is_text_list(r) and len(r) >= 2 and all(r) for r in value)
                     and len({r[0] for r in value}) == len(value), at,
                     'must be a list of rows, each a word once and the words it stands for')
        elif shape == 'kind-rows':
            c.expect(isinstance(value, list) and all(is_text_list(r) and len(r) >= 3 and all(r) and (r[0] in kinds or r[0] == 'number')
                                                     and len(set(r[1:])) == len(r) - 1 for r in value),
                     at, 'must be rows of a kind, a word and the distinct words that stand for it')
        elif shape == 'pairs':
            c.expect(isinstance(value, list) and all(is_text_list(p) and len(p) == 2 and all(p) for p in value),
                     at, 'must be a list of pairs of words')
        elif shape == 'named':
            c.expect(isinstance(value, dict) and len(value) <= 32
                     and all(is_text_list(v) and all(v) for v in value.values()), at,
                     'must name at most 32 lists of words')
        elif shape in ('name', 'names', 'name-pairs'):
            listed = [value] if shape == 'name' else value if shape == 'names' else \
                [n for p in value for n in p] if isinstance(value, list) and all(isinstance(p, list) and len(p) == 2 for p in value) else None
            c.expect(isinstance(listed, list) and all(n in (names or set()) for n in listed), at,
                     'must name %s of %s' % ('one' if shape == 'name' else 'some', ', '.join(sorted(names or []))))
        elif shape == 'named-rows':
            c.expect(isinstance(value, list) and all(is_text_list(r) and len(r) == 3 and r[0]
                                                     and all(n in (names or set()) for n in r[1:]) for r in value),
                     at, 'must be rows of words and two of %s' % ', '.join(sorted(names or [])))
        elif shape == 'named-places':
            c.expect(isinstance(value, list) and all(is_text_list(r) and len(r) == 4 and all(r)
                                                     and all(n in (names or set()) for n in r[:2]) for r in value),
                     at, 'must be rows of two of %s, a result word and a place word' % ', '.join(sorted(names or [])))
        elif shape == 'named-numbers':
            c.expect(isinstance(value, dict) and set(value) == (names or set())
                     and all(isinstance(v, Number) and 0 <= float(v.text) <= 360 for v in value.values()), at,
                     'must give each of %s a number of degrees' % ', '.join(sorted(names or [])))
        elif shape == 'kind':
            c.expect(value in kinds, at, 'must name a kind')
        elif shape == 'text':
            c.expect(is_text(value), at, 'must be a text')
        elif shape == 'number':
            c.expect(isinstance(value, Number) and float(value.text) > 0, at, 'must be a positive number')


def check_entries(c, at, value):
    """Whether a list of the reader's words (an object of lists, one per name) holds an entry, and
    none twice: how many it holds is the data's own, no total kept by hand."""
    if not c.expect(isinstance(value, (list, dict)) and value, at, 'must hold one entry at least'):
        return False
    for entries in value.values() if isinstance(value, dict) else [value]:
        if not isinstance(entries, list):
            continue
        seen = set()
        for entry in entries:
            text = json.dumps(entry, default=repr, ensure_ascii=False)
            c.expect(text not in seen, at, 'holds %s twice' % text)
            seen.add(text)
    return True


def count_words(found, prefix, words, shapes):
    """The number of entries of each list of the reader's words."""
    for key, shape in shapes.items():
        value = words.get(key) if isinstance(words, dict) else None
        if isinstance(shape, dict):
            count_words(found, '%s.%s' % (prefix, key), value, shape)
        elif shape in word_shapes.LIST_SHAPES:
            found['%s.%s' % (prefix, key)] = len(value) if isinstance(value, (list, dict)) else 0


def check_input(c, at, spec, kinds):
    if not c.expect(isinstance(spec, dict), at, 'not an object'):
        return False
    keys = set(spec)
    c.expect(INPUT_KEYS <= keys, at, 'missing %s' % sorted(INPUT_KEYS - keys))
    extra = keys - INPUT_KEYS - INPUT_BOUND_KEYS - INPUT_LENGTH_KEYS - INPUT_FLAG_KEYS
    c.expect(not extra, at, 'unexpected %s' % sorted(extra))
    if 'periodic' in keys:
        c.expect(spec['periodic'] is True and spec.get('kind') == 'angle' and spec.get('type') == 'number', at,
                 '"periodic" is true, and only on a number input of kind angle')
    c.expect(is_text(spec.get('symbol')), at, '"symbol" must be a text')
    c.expect(is_text(spec.get('meaning')), at, '"meaning" must be a text')
    c.expect(isinstance(spec.get('required'), bool), at, '"required" must be a boolean')
    kind = spec.get('kind')
    c.expect(kind == 'number' or kind in kinds, at, 'unknown input kind %s' % json.dumps(kind))
    kind_type = spec.get('type')
    c.expect(kind_type in INPUT_TYPES, at, 'unknown type %s' % json.dumps(kind_type))
    choices = spec.get('choices')
    if c.expect(is_text_list(choices), at, '"choices" must be a list of texts'):
        if kind_type == 'choice':
            c.expect(len(choices) > 0 and len(set(choices)) == len(choices), at,
                     'a choice input needs distinct choices')
        else:
            c.expect(choices == [], at, 'only a choice input has choices')
    for key in INPUT_BOUND_KEYS & keys:
        c.expect(isinstance(spec[key], Number) and spec[key].is_integer(), at, '"%s" must be an integer' % key)
    for key in INPUT_LENGTH_KEYS & keys:
        c.expect(is_count(spec[key]), at, '"%s" must be a non-negative integer' % key)
    if INPUT_LENGTH_KEYS <= keys and is_count(spec['min_length']) and is_count(spec['max_length']):
        c.expect(int(spec['min_length'].text) <= int(spec['max_length'].text), at, 'min_length > max_length')
    return True


def check_output(c, at, spec, kinds):
    if not c.expect(isinstance(spec, dict), at, 'not an object'):
        return False
    c.expect(set(spec) == OUTPUT_KEYS, at, 'keys must be %s' % sorted(OUTPUT_KEYS))
    c.expect(spec.get('expr', 0) is None, at, '"expr" must be null')
    c.expect(is_text(spec.get('symbol')), at, '"symbol" must be a text')
    c.expect(is_text(spec.get('meaning')), at, '"meaning" must be a text')
    kind = spec.get('kind')
    c.expect(kind in OUTPUT_PLAIN_KINDS or kind in kinds, at, 'unknown output kind %s' % json.dumps(kind))
    return True


def check_list_size(c, at, record, key, low, high):
    value = record.get(key)
    if c.expect(isinstance(value, list), at, '"%s" must be a list' % key):
        c.expect(low <= len(value) <= high, at, '"%s" must hold %d to %d entries' % (key, low, high))


def check_record(c, at, record, file_key, kinds):
    if not c.expect(isinstance(record, dict), at, '"record" must be an object'):
        return False
    keys = set(record)
    c.expect(keys == RECORD_KEYS, at, 'record keys: missing %s, unexpected %s'
             % (sorted(RECORD_KEYS - keys), sorted(keys - RECORD_KEYS)))
    key = record.get('key')
    c.expect(key == file_key, at, '"key" must be the file name, %s' % json.dumps(file_key))
    for field in ('name', 'method', 'primary', 'structured_example', 'topic'):
        c.expect(is_text(record.get(field)), at, '"%s" must be a text' % field)
    c.expect(record.get('native') is True, at, '"native" must be true')
    for field in ('conditions', 'equations', 'keywords'):
        c.expect(record.get(field) == [], at, '"%s" must be an empty list' % field)
    for field in ('assumptions', 'questions', 'templates'):
        c.expect(is_text_list(record.get(field)) and all(record[field]), at,
                 '"%s" must be a list of texts' % field)
    check_list_size(c, at, record, 'assumptions', 1, 4)
    check_list_size(c, at, record, 'questions', 1, 4)
    check_list_size(c, at, record, 'templates', 1, 2)
    check_list_size(c, at, record, 'inputs', 1, 10)
    check_list_size(c, at, record, 'outputs', 1, 10)
    topic = record.get('topic')
    if is_text(topic):
        c.expect(topic.count(' / ') == 1, at, '"topic" must be "<topic> / <subtopic>"')
    example = record.get('structured_example')
    if is_text(example):
        c.expect(example.startswith("solve('%s'" % file_key), at, '"structured_example" must call its own key')
    inputs = [s for i, s in enumerate(record.get('inputs') or [])
              if check_input(c, '%s input %d' % (at, i + 1), s, kinds)]
    outputs = [s for i, s in enumerate(record.get('outputs') or [])
               if check_output(c, '%s output %d' % (at, i + 1), s, kinds)]
    in_symbols = [s.get('symbol') for s in inputs]
    out_symbols = [s.get('symbol') for s in outputs]
    c.expect(len(set(in_symbols)) == len(in_symbols), at, 'input symbols repeat')
    c.expect(len(set(out_symbols)) == len(out_symbols), at, 'output symbols repeat')
    c.expect(record.get('primary') in out_symbols, at, '"primary" must name an output')
    return True


def documented_texts(record):
    texts = []
    for text in list(record.get('templates') or []) + list(record.get('questions') or []):
        if isinstance(text, str) and text not in texts:
            texts.append(text)
    return texts


QUESTION_NUMBER = re.compile(r'[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?(\s*%)?')


def value_in_question(value, question):
    """Whether the question states the value: as written, or as the same number (90 for
    90.0, 95% for 0.95)."""
    text = value.text if isinstance(value, Number) else value
    if not isinstance(text, str) or not isinstance(question, str):
        return False
    if text in question:
        return True
    try:
        wanted = float(text)
    except ValueError:
        return False
    for m in QUESTION_NUMBER.finditer(question):
        number = float(m.group(0).rstrip('% \t'))
        if number == wanted or (m.group(1) and number / 100 == wanted):
            return True
    return False


def check_forms(c, at, forms, record):
    if not c.expect(isinstance(forms, list), at, '"forms" must be a list'):
        return
    key = record.get('key')
    inputs = [s for s in record.get('inputs') or [] if isinstance(s, dict)]
    symbols = {s.get('symbol') for s in inputs}
    required = {s.get('symbol') for s in inputs if s.get('required') is True}
    questions = [f.get('q') if isinstance(f, dict) else None for f in forms]
    c.expect(questions == documented_texts(record), at,
             'the forms must be the templates and then the questions, each text once')
    solved = 0
    for n, form in enumerate(forms):
        fat = '%s form %d' % (at, n + 1)
        if not c.expect(isinstance(form, dict), fat, 'not an object'):
            continue
        outcome = form.get('outcome')
        c.expect(outcome in OUTCOMES, fat, 'unknown outcome %s' % json.dumps(outcome))
        if outcome != 'SOLVED':
            c.expect(set(form) == {'q', 'outcome'}, fat, 'only a SOLVED form has more than "q" and "outcome"')
            continue
        solved += 1
        if not c.expect(set(form) == {'q', 'outcome', 'key', 'inputs', 'checks'}, fat,
                        'a SOLVED form has exactly "q", "outcome", "key", "inputs" and "checks"'):
            continue
        c.expect(form['key'] == key, fat, '"key" must name its procedure')
        given = form['inputs']
        if not c.expect(isinstance(given, dict) and given, fat, '"inputs" must be a non-empty object'):
            continue
        c.expect(set(given) <= symbols, fat, 'unknown input symbols %s' % sorted(set(given) - symbols))
        c.expect(required <= set(given), fat, 'required inputs missing: %s' % sorted(required - set(given)))
        for symbol, value in given.items():
            c.expect(isinstance(value, (str, Number)), fat, 'input %s must be a text or a number' % symbol)
            if not value_in_question(value, form['q']):
                c.warn(fat, 'value %r of %s not found in the question text' % (value, symbol))
        checks = form['checks']
        if not c.expect(isinstance(checks, list) and 1 <= len(checks) <= 12, fat, '"checks" must hold 1 to 12'):
            continue
        for m, check in enumerate(checks):
            cat = '%s check %d' % (fat, m + 1)
            if not c.expect(isinstance(check, dict) and set(check) == {'q', 'inputs'}, cat,
                            'a check has exactly "q" and "inputs"'):
                continue
            c.expect(is_text(check['q']) and check['q'] != form['q'], cat, '"q" must differ from the form\'s')
            changed = check['inputs']
            if not c.expect(isinstance(changed, dict) and set(changed) == set(given), cat,
                            'must give the same input symbols as its form'):
                continue
            differing = [s for s in given if changed[s] != given[s]]
            if c.expect(len(differing) == 1, cat, 'must change exactly one input value, changes %s' % differing):
                if not value_in_question(changed[differing[0]], check['q']):
                    c.warn(cat, 'changed value %r not found in its question text' % (changed[differing[0]],))
    c.expect(solved > 0, at, 'a procedure owns at least one SOLVED form')


class Data:
    def __init__(self, data_dir, c):
        self.dir = data_dir
        self.model = self._load(c, 'model.json')
        self.kinds = self._load(c, 'kinds.json')
        self.labels = self._load(c, 'labels.json')
        self.terms = self._load(c, 'terms.json')
        self.procedures = []  # (file key, record, forms) in ascending key order
        proc_dir = os.path.join(data_dir, 'procedures')
        names = sorted(n for n in os.listdir(proc_dir) if n.endswith('.json')) if os.path.isdir(proc_dir) else []
        for name in names:
            fragment = self._load(c, os.path.join('procedures', name))
            at = 'procedures/' + name
            if fragment is None:
                continue
            if not c.expect(isinstance(fragment, dict) and set(fragment) == {'record', 'forms'}, at,
                            'a fragment holds exactly "record" and "forms"'):
                continue
            self.procedures.append((name[:-len('.json')], fragment['record'], fragment['forms']))

    def _load(self, c, relative):
        try:
            return load_json(os.path.join(self.dir, relative))
        except (OSError, DataError) as e:
            c.error(relative, str(e))
            return None


def check_all(data, c):
    kinds = data.kinds if isinstance(data.kinds, dict) else {}
    if data.model is not None:
        check_model(c, data.model)
    if data.kinds is not None:
        check_kinds(c, data.kinds)
    if data.labels is not None:
        check_labels(c, data.labels, kinds)
    if data.terms is not None:
        check_terms(c, data.terms, kinds)
    owner = {}
    for file_key, record, forms in data.procedures:
        at = 'procedures/%s.json' % file_key
        if check_record(c, at, record, file_key, kinds):
            check_forms(c, at, forms, record)
        for form in forms if isinstance(forms, list) else []:
            q = form.get('q') if isinstance(form, dict) else None
            if isinstance(q, str):
                if q in owner and owner[q] != file_key:
                    c.warn(at, 'question also documented by %s: %s' % (owner[q], q))
                owner.setdefault(q, file_key)


def count(data):
    """Every figure the totals speak of, as found in the data."""
    found = Counter()
    found['kinds'] = len(data.kinds or {})
    found['labels'] = len(data.labels or {})
    terms = data.terms if isinstance(data.terms, dict) else {}
    for group in COUNTED_GROUPS:
        found['terms.' + group] = len(terms.get(group) or [])
    count_words(found, 'terms.words', terms.get('words'), WORD_SHAPES)
    found['procedures'] = len(data.procedures)
    topics = Counter()
    subtopics = set()
    in_kinds = set()
    out_kinds = set()
    for _, record, forms in data.procedures:
        if not isinstance(record, dict):
            continue
        for spec in record.get('inputs') or []:
            if not isinstance(spec, dict):
                continue
            found['inputs'] += 1
            found['inputs.type.%s' % spec.get('type')] += 1
            found['inputs.required' if spec.get('required') is True else 'inputs.optional'] += 1
            found['inputs.with_min_max'] += bool(INPUT_BOUND_KEYS & set(spec))
            found['inputs.with_lengths'] += bool(INPUT_LENGTH_KEYS & set(spec))
            if spec.get('kind') != 'number':
                in_kinds.add(spec.get('kind'))
        for spec in record.get('outputs') or []:
            if not isinstance(spec, dict):
                continue
            found['outputs'] += 1
            if spec.get('kind') not in OUTPUT_PLAIN_KINDS:
                out_kinds.add(spec.get('kind'))
        for field in ('assumptions', 'templates', 'questions'):
            found[field] += len(record.get(field) or [])
        topic = record.get('topic')
        if isinstance(topic, str):
            topics[topic.split(' / ')[0]] += 1
            subtopics.add(topic)
        for form in forms if isinstance(forms, list) else []:
            if isinstance(form, dict):
                found['forms'] += 1
                found['forms.%s' % form.get('outcome')] += 1
                found['checks'] += len(form.get('checks') or [])
    for topic, size in topics.items():
        found['topic ' + topic] = size
    found['topics'] = len(topics)
    found['subtopics'] = len(subtopics)
    found['input_kinds_used'] = len(in_kinds)
    found['output_kinds_used'] = len(out_kinds)
    return found, topics


def assemble(data):
    forms = []
    for _, _, fragment_forms in data.procedures:
        forms.extend(fragment_forms)
    whole = dict(data.model)
    whole.update({
        'forms': forms,
        'kinds': data.kinds,
        'labels': data.labels,
        'procedures': [record for _, record, _ in data.procedures],
        'terms': data.terms,
    })
    text = encode(whole)
    text.encode('ascii')
    return text


def report_word_counts(out, found):
    """Writes the number of entries of each list of the reader's words: counted, never expected."""
    out.write("the reader's words, entries per list (counted):\n")
    for name, have in found.items():
        if name.startswith('terms.words.'):
            out.write('  %-58s %5d\n' % (name, have))


def expected_totals(topics):
    """EXPECTED with the capabilities of each topic: those of TOPIC_SIZES, and none of a
    topic it does not name."""
    expected = dict(EXPECTED)
    for topic, size in TOPIC_SIZES.items():
        expected['topic ' + topic] = size
    for topic in sorted(set(topics) - set(TOPIC_SIZES)):
        expected['topic ' + topic] = 0
    return expected


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--data', default=DEFAULT_DATA, help='folder of the data fragments')
    assembly.add_output_options(parser, 'text')
    args = parser.parse_args(argv)

    assembly.remove_stale_output(args)
    c = Checker()
    data = Data(args.data, c)
    check_all(data, c)
    found, topics = count(data)
    text = assemble(data) if not c.errors else None
    expected = expected_totals(topics)
    assembly.report_figures(sys.stdout, 26, 'totals (found / expected)', found, expected)
    report_word_counts(sys.stdout, found)
    return assembly.conclude(args, c, found, expected, text, encoding='ascii')


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
