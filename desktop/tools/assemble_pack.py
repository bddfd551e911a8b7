#!/usr/bin/env python3
"""Assembles the model pack text from the reviewable per-capability fragments.

The fragments live in desktop/src/data/pack/<key>.json (see the README there). Each is
checked against the model's own data: the distribution fragments of the procedures
(name, assumptions, outputs, inputs, documented forms) and the family catalog (topics and
their order). The result is one compact JSON text, capabilities in topic order and
explanations in ascending key order, which the build embeds into the program.

Shape errors always refuse. The totals are required once every capability has its
fragment; with --partial they are only reported, for data still being written, and the
pack is written with the capabilities there are.
"""

import argparse
import json
import os
import re
import sys
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..', '..')
DEFAULT_PACK = os.path.join(ROOT, 'desktop', 'src', 'data', 'pack')
DEFAULT_CATALOG = os.path.join(ROOT, 'desktop', 'src', 'data', 'catalog.json')
DEFAULT_DISTRIBUTION = os.path.join(ROOT, 'mechanical-engineering', 'src', 'lib', 'data')
DEFAULT_DISPLAY_UNITS = os.path.join(ROOT, 'mk-engine', 'src', 'model', 'units', 'display_units.cpp')

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(ROOT, 'tools'))
import assembly  # noqa: E402
from assembly import Checker, DataError  # noqa: E402

MODEL_ID = 'mechanical_engineering'
CAP_KEYS = ('name', 'kind', 'purpose', 'eq', 'conditions', 'outputs', 'question', 'math', 'example')
CAP_KEYS_WITH_COND_MATH = CAP_KEYS[:8] + ('cond_math',) + CAP_KEYS[8:]
PLAIN_OUTPUT_KINDS = {'number', 'integer', 'text'}
SI_NUMBER = r'-?[0-9]+(\.[0-9]+)?(e[+-][0-9]+)?'
# The engine's list of the display units of plain numbers, named by a meaning ("hoop stress at
# the bore, MPa") or a name's suffix ("tip_slope_deg"): one {"unit", "suffix"} row after another
# between the braces after this name.
DISPLAY_UNITS_LIST = 'kDisplayUnits'
PLACEHOLDER = re.compile(r'\{(in|out|val):([A-Za-z_][A-Za-z0-9_]*)\}')

class Number(float):
    """A JSON number that keeps the text it was written with."""

    def __new__(cls, text):
        value = super().__new__(cls, float(text))
        value.text = text
        return value


def load_json(path, keep_number_text=False):
    return assembly.load_json(path, number=Number if keep_number_text else None)


def encode(value):
    """Compact JSON text, keys in their written order, no escapes beyond what JSON needs."""
    return assembly.encode(value, sort_keys=False, ascii_only=False, item_separator=',', key_separator=':')


def compact(value):
    """A value as the messages write it."""
    return encode(value)


def read_display_units(source_path):
    """The display units as the engine lists them in its source, in its order, each (unit,
    name suffix): the explanation writes one after a plain number whose name or meaning states it."""
    with open(source_path, encoding='utf-8') as f:
        text = f.read()
    m = re.search(r'\b%s\[\] = \{(.*?)\};' % DISPLAY_UNITS_LIST, text, re.S)
    units = re.findall(r'\{"([^"\\]+)", "([^"\\]*)"\}', m.group(1)) if m else []
    if not units:
        raise DataError('%s: no list %s of quoted display units' % (source_path, DISPLAY_UNITS_LIST))
    return tuple(units)


class Model:
    """What the pack is checked against: the catalog's topics, the procedures' data and the
    program's display units."""

    def __init__(self, catalog_path, distribution_dir, display_units_path):
        models = [m for m in load_json(catalog_path) if m.get('id') == MODEL_ID]
        if len(models) != 1:
            raise DataError('%s: expected one model %s' % (catalog_path, MODEL_ID))
        self.entry = models[0]
        self.topics = [(t['name'], [c[0] for c in t['caps']]) for t in self.entry['topics']]
        self.titles = {c[0]: (c[1], c[2]) for t in self.entry['topics'] for c in t['caps']}
        self.meta = load_json(os.path.join(distribution_dir, 'model.json'))
        kinds = load_json(os.path.join(distribution_dir, 'kinds.json'))
        self.units = {name: kind['unit'] for name, kind in kinds.items()}
        self.display_units = read_display_units(display_units_path)
        # The unit texts this check knows to have a dimension: the display units and the kinds'
        # SI units (the program reads any unit text; a meaning names one of these).
        self.unit_texts = {u for u, _ in self.display_units} | {
            u for u in self.units.values() if u not in ('', '1')}
        self.procedures = {}
        proc_dir = os.path.join(distribution_dir, 'procedures')
        for name in sorted(os.listdir(proc_dir)):
            if name.endswith('.json'):
                fragment = load_json(os.path.join(proc_dir, name))
                self.procedures[name[:-len('.json')]] = fragment

    def output_unit(self, spec):
        kind = spec.get('kind')
        return '' if kind in PLAIN_OUTPUT_KINDS else self.units.get(kind, '?')

    def explained_unit(self, spec, output):
        """The unit an explanation writes after the value: the kind's, else the one the meaning names."""
        unit = self.output_unit(spec) if output else self.units.get(spec.get('kind'), '')
        if unit not in ('', '1'):
            return unit
        if not output and spec.get('type') not in ('number', 'integer', 'vector'):
            return ''
        return stated_unit(spec.get('symbol', ''), spec.get('meaning', ''), self.display_units, self.unit_texts)


def stated_unit(name, meaning, display_units, unit_texts):
    """The display unit a plain number's name ends in or its meaning states, or '', as the
    program reads it (stated_unit, mk-engine/src/model/units/display_units.cpp)."""
    suffix = name.rsplit('_', 1)[1] if '_' in name else ''
    for unit, name_suffix in display_units:
        if suffix and name_suffix == suffix:
            return unit
    phrase = unit_phrase(meaning, unit_texts)
    return phrase or ''


def unit_phrase(meaning, unit_texts):
    """The unit of the first phrase that states one: " in X", ", X", ", in X", ", all in X", or
    " (X)" closing an aside."""
    def unit_word(word):
        return word if word in unit_texts else None

    for at in range(len(meaning)):
        rest = meaning[at:]
        if rest.startswith(' ('):
            close = meaning.find(')', at)
            if close < 0 or not (close + 1 == len(meaning) or meaning[close + 1] in ' ,;'):
                continue
            unit = unit_word(meaning[at + 2:close])
            if unit:
                return unit
            continue
        if rest.startswith(' in '):
            word = at + 4
        elif rest.startswith(', '):
            word = at + 2
            for lead in ('all in ', 'in '):
                if meaning.startswith(lead, word):
                    word += len(lead)
                    break
        else:
            continue
        ends = [i for i in (meaning.find(c, word) for c in ' ,)') if i >= 0]
        unit = unit_word(meaning[word:min(ends) if ends else len(meaning)])
        if unit:
            return unit
    return None


def structured_inputs(record):
    """The inputs a procedure's structured example gives: symbol to the number written (the
    first word of a quoted value)."""
    return dict((m.group(1), m.group(3) if m.group(3) is not None else m.group(4)) for m in re.finditer(
        r"(\w+)=('([^' ]*)[^']*'|(-?[0-9][0-9.e+-]*))", record['structured_example']))


def expected_totals(model):
    """The totals the finished pack must show, taken from the distribution, of which the
    fragments are copies: one capability and one explanation per procedure, its assumptions
    as conditions, its outputs and its structured example's inputs."""
    records = [p['record'] for p in model.procedures.values()]
    return {
        'capabilities': len(records),
        'conditions': sum(len(r['assumptions']) for r in records),
        'outputs': sum(len(r['outputs']) for r in records),
        'outputs.empty_unit': sum(1 for r in records for o in r['outputs'] if model.output_unit(o) == ''),
        'example_inputs': sum(len(structured_inputs(r)) for r in records),
        'explanations': len(records),
    }


def check_eq(c, at, eq):
    if not c.expect(isinstance(eq, list) and eq, at, '"eq" must be a non-empty list of runs'):
        return
    for i, run in enumerate(eq):
        ok = (isinstance(run, list) and len(run) == 2 and isinstance(run[0], str) and run[0]
              and isinstance(run[1], Number) and run[1].text in ('0', '1', '2'))
        c.expect(ok, at, 'eq run %d must be [text, 0|1|2], found %s' % (i + 1, compact(run)))
    for i in range(1, len(eq)):
        if isinstance(eq[i], list) and isinstance(eq[i - 1], list) and len(eq[i]) == 2 and len(eq[i - 1]) == 2:
            c.expect(encode(eq[i][1]) != encode(eq[i - 1][1]), at, 'eq runs %d and %d have the same style; join them' % (i, i + 1))


def check_example(c, at, example, record):
    if not c.expect(isinstance(example, dict) and example, at, '"example" must be a non-empty object'):
        return
    symbols = [s['symbol'] for s in record['inputs']]
    for symbol, pair in example.items():
        c.expect(symbol in symbols, at, 'example symbol %s is not an input' % symbol)
        c.expect(isinstance(pair, list) and len(pair) == 2 and isinstance(pair[0], str) and pair[0]
                 and pair[1] == '', at, 'example %s must be [value text, ""]' % symbol)
    # The example gives the inputs of the procedure's structured example, every number in
    # SI: it agrees with the structured example, which writes it to six digits.
    structured = structured_inputs(record)
    types = {s['symbol']: s['type'] for s in record['inputs']}
    for symbol, pair in example.items():
        if types.get(symbol) not in ('number', 'integer') or not isinstance(pair, list) or not pair:
            continue
        value = pair[0]
        if not c.expect(isinstance(value, str) and re.fullmatch(SI_NUMBER, value), at,
                        'example %s must be a plain number in SI, found %s' % (symbol, compact(value))):
            continue
        written = structured.get(symbol)
        if written is not None and re.fullmatch(SI_NUMBER, written) and float(written) != 0.0:
            c.expect(abs(float(value) / float(written) - 1) < 1e-5, at,
                     'example %s is %s, but the structured example gives %s in SI' % (symbol, value, written))
    c.expect(set(example) == set(structured), at, 'example symbols %s differ from those of the structured example %s'
             % (sorted(example), sorted(structured)))


def check_explain(c, at, model, explain, record):
    if not c.expect(isinstance(explain, dict) and list(explain) == ['short', 'standard'], at,
                    '"explain" must be {"short", "standard"}'):
        return
    inputs = {s['symbol'] for s in record['inputs']}
    outputs = {s['symbol'] for s in record['outputs']}
    allowed = {'in': inputs, 'out': outputs, 'val': inputs | outputs}
    units = {('in', s['symbol']): model.explained_unit(s, False) for s in record['inputs']}
    units.update({('out', s['symbol']): model.explained_unit(s, True) for s in record['outputs']})
    for which in ('short', 'standard'):
        text = explain[which]
        if not c.expect(isinstance(text, str) and text, at, '"%s" must be a text' % which):
            continue
        for m in PLACEHOLDER.finditer(text):
            prefix, name = m.groups()
            c.expect(name in allowed[prefix], at, '%s: {%s:%s} names no %s' %
                     (which, prefix, name, {'in': 'input', 'out': 'output', 'val': 'input or output'}[prefix]))
            side = 'out' if prefix == 'out' or (prefix == 'val' and name in outputs) else 'in'
            unit = units.get((side, name), '')
            written = re.match(r' (\S+)', text[m.end():])
            c.expect(not unit or not written or written.group(1).rstrip('.,;:)') != unit, at,
                     '%s: {%s:%s} is written with its unit %s; the template writes it again' % (which, prefix, name, unit))
        rest = PLACEHOLDER.sub('', text)
        c.expect('{' not in rest and '}' not in rest, at, '%s: a brace outside a placeholder' % which)


def check_fragment(c, model, key, fragment):
    at = 'pack/%s.json' % key
    if not c.expect(isinstance(fragment, dict) and list(fragment) == ['key', 'cap', 'explain'], at,
                    'a fragment is {"key", "cap", "explain"} in this order'):
        return False
    c.expect(fragment['key'] == key, at, '"key" must be the file name')
    fragment_model = model.procedures.get(key)
    if not c.expect(fragment_model is not None, at, 'no procedure with this key'):
        return False
    record = fragment_model['record']
    cap = fragment['cap']
    if not c.expect(isinstance(cap, dict), at, '"cap" must be an object'):
        return False
    keys = tuple(cap)
    if not c.expect(keys in (CAP_KEYS, CAP_KEYS_WITH_COND_MATH), at,
                    'the keys of "cap" must be %s (with "cond_math" after "math" where a condition has a tree)'
                    % ', '.join(CAP_KEYS)):
        return False
    c.expect(cap['name'] == record['name'], at, '"name" must be the procedure\'s, %s' % json.dumps(record['name']))
    c.expect(cap['kind'] == 'procedure', at, '"kind" must be "procedure"')
    c.expect(isinstance(cap['purpose'], str) and cap['purpose'], at, '"purpose" must be a text')
    check_eq(c, at, cap['eq'])
    c.expect(cap['conditions'] == record['assumptions'], at,
             '"conditions" must be the assumptions %s' % compact(record['assumptions']))
    outputs = [{'symbol': s['symbol'], 'meaning': s['meaning'], 'unit': model.output_unit(s)}
               for s in record['outputs']]
    c.expect(cap['outputs'] == outputs, at, '"outputs" must be %s' % compact(outputs))
    question = cap['question']
    form = next((f for f in fragment_model['forms'] if f.get('q') == question and f.get('outcome') == 'SOLVED'), None)
    c.expect(form is not None, at, '"question" must be the text of a SOLVED form')
    c.expect(isinstance(cap['math'], list) and cap['math'][:1] == ['g'], at, '"math" must be a group tree')
    if 'cond_math' in cap:
        cond = cap['cond_math']
        if c.expect(isinstance(cond, list) and len(cond) == len(record['assumptions']), at,
                    '"cond_math" must hold one entry per condition'):
            c.expect(any(t is not None for t in cond), at, '"cond_math" must not be all null (leave it out)')
    check_example(c, at, cap['example'], record)
    check_explain(c, at, model, fragment['explain'], record)
    return True


def load_fragments(c, pack_dir, model):
    fragments = {}
    for name in sorted(os.listdir(pack_dir)) if os.path.isdir(pack_dir) else []:
        if not name.endswith('.json'):
            continue
        key = name[:-len('.json')]
        try:
            fragment = load_json(os.path.join(pack_dir, name), keep_number_text=True)
        except DataError as e:
            c.expect(False, 'pack/' + name, str(e))
            continue
        if check_fragment(c, model, key, fragment):
            fragments[key] = fragment
    return fragments


def count(fragments):
    found = Counter()
    for fragment in fragments.values():
        cap = fragment['cap']
        found['capabilities'] += 1
        found['conditions'] += len(cap['conditions'])
        found['outputs'] += len(cap['outputs'])
        found['outputs.empty_unit'] += sum(1 for o in cap['outputs'] if o['unit'] == '')
        found['example_inputs'] += len(cap['example'])
        if fragment['explain'] is not None:
            found['explanations'] += 1
    return found


def assemble(model, fragments):
    entry = model.entry
    pack = {
        'id': model.meta['model'],
        'dist': model.meta['distribution'],
        'display': entry['display'],
        'field': entry['field'],
        'summary': entry['summary'],
        'version': model.meta['version'],
        'topics': [{'name': name, 'caps': keys} for name, keys in model.topics],
        'caps': {key: fragments[key]['cap'] for _, keys in model.topics for key in keys if key in fragments},
        'explain': {key: fragments[key]['explain'] for key in sorted(fragments)
                    if fragments[key]['explain'] is not None},
    }
    return encode(pack)


def check_catalog(c, model):
    """The catalog's titles and kinds are the procedures' names, and it lists each once."""
    listed = [key for _, keys in model.topics for key in keys]
    c.expect(len(listed) == len(set(listed)), 'catalog.json', 'a capability is listed twice')
    c.expect(set(listed) == set(model.procedures), 'catalog.json',
             'the catalog must list exactly the procedures: %s'
             % sorted(set(listed) ^ set(model.procedures)))
    for key, (title, kind) in model.titles.items():
        record = model.procedures.get(key, {}).get('record', {})
        c.expect(title == record.get('name') and kind == 'procedure', 'catalog.json',
                 '%s: title and kind must be the procedure\'s name and "procedure"' % key)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--pack', default=DEFAULT_PACK, help='folder of the pack fragments')
    parser.add_argument('--catalog', default=DEFAULT_CATALOG, help='the family catalog text')
    parser.add_argument('--distribution', default=DEFAULT_DISTRIBUTION, help='folder of the distribution data')
    parser.add_argument('--display-units', default=DEFAULT_DISPLAY_UNITS,
                        help='the engine\'s source that lists the display units (%s)' % DISPLAY_UNITS_LIST)
    assembly.add_output_options(parser, 'pack text')
    args = parser.parse_args(argv)

    assembly.remove_stale_output(args)
    c = Checker()
    try:
        model = Model(args.catalog, args.distribution, args.display_units)
    except (OSError, DataError, KeyError) as e:
        sys.stderr.write('error: %s\nrefused: nothing written\n' % e)
        return 1
    check_catalog(c, model)
    fragments = load_fragments(c, args.pack, model)
    found = count(fragments)
    text = assemble(model, fragments) if not c.errors else None
    expected = expected_totals(model)
    assembly.report_figures(sys.stdout, 22, 'totals (found / expected from the distribution)', found, expected)
    return assembly.conclude(args, c, found, expected, text)


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
