"""What the project's data assemblers share: strict JSON reading, the shape checker, the
command line (--output, --partial), the figures report and the refuse-or-write ending.

An assembler reads reviewable fragments, checks their shape, counts their totals and writes
one text for the build to embed; any shape error, or a total that does not hold unless
--partial is given, refuses the whole, and nothing is written.
"""

import json
import os
import sys


class DataError(Exception):
    pass


def _refuse_duplicates(pairs):
    result = {}
    for key, value in pairs:
        if key in result:
            raise DataError('duplicate key %s' % json.dumps(key))
        result[key] = value
    return result


def _no_constant(name):
    raise DataError('%s is not a JSON number' % name)


def load_json(path, number=None):
    """A fragment's JSON value, refusing duplicate keys and NaN or Infinity; numbers are
    built by `number` from their text when it is given."""
    with open(path, encoding='utf-8') as f:
        text = f.read()
    numbers = {'parse_int': number, 'parse_float': number} if number else {}
    try:
        return json.loads(text, object_pairs_hook=_refuse_duplicates,
                          parse_constant=_no_constant, **numbers)
    except (ValueError, DataError) as e:
        raise DataError('%s: %s' % (path, e))


def encode(value, sort_keys, ascii_only, item_separator, key_separator):
    """One-line JSON text of a value whose numbers keep the text they were written with
    (any object with a `text` attribute): keys sorted or in their written order, and only
    ASCII or any character JSON allows."""
    def text_of(v):
        if isinstance(v, dict):
            keys = sorted(v) if sort_keys else v
            return '{' + item_separator.join(json.dumps(k, ensure_ascii=ascii_only) + key_separator + text_of(v[k])
                                             for k in keys) + '}'
        if isinstance(v, list):
            return '[' + item_separator.join(text_of(x) for x in v) + ']'
        if v is True:
            return 'true'
        if v is False:
            return 'false'
        if v is None:
            return 'null'
        if hasattr(v, 'text'):
            return v.text
        if isinstance(v, str):
            return json.dumps(v, ensure_ascii=ascii_only)
        raise TypeError('cannot encode %r' % (v,))
    return text_of(value)


class Checker:
    """Collects shape errors and warnings with the place they were found."""

    def __init__(self):
        self.errors = []
        self.warnings = []

    def error(self, where, message):
        self.errors.append('%s: %s' % (where, message))

    def warn(self, where, message):
        self.warnings.append('%s: %s' % (where, message))

    def expect(self, condition, where, message):
        if not condition:
            self.error(where, message)
        return condition


def add_output_options(parser, what):
    parser.add_argument('--output', help='where to write the assembled %s' % what)
    parser.add_argument('--partial', action='store_true',
                        help='report the totals without requiring them (shape errors still fail)')


def remove_stale_output(args):
    """A failed run must not leave the previous text behind for the build to embed."""
    if args.output and os.path.exists(args.output):
        os.remove(args.output)


def report_figures(out, name_width, heading, found, expected):
    """Writes each figure the data must show as `name  found / expected  verdict`."""
    out.write(heading + ':\n')
    for name, want in expected.items():
        have = found[name]
        out.write('  %-*s %7d / %-7d %s\n' % (name_width, name, have, want, 'ok' if have == want else 'MISMATCH'))


def write_output(path, text, encoding):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    temporary = path + '.tmp'
    with open(temporary, 'w', encoding=encoding, newline='') as f:
        f.write(text)
    os.replace(temporary, path)


def conclude(args, checker, found, expected, text, encoding='utf-8'):
    """Prints the warnings, then refuses on any shape error or (without --partial) any
    total that does not hold; otherwise writes the text where --output says. The exit status."""
    for warning in checker.warnings:
        sys.stdout.write('warning: %s\n' % warning)

    failures = list(checker.errors)
    if not args.partial:
        failures += ['total %s is %d, expected %d' % (name, found[name], want)
                     for name, want in expected.items() if found[name] != want]
    if failures:
        for failure in failures:
            sys.stderr.write('error: %s\n' % failure)
        sys.stderr.write('refused: %d problem(s); nothing written\n' % len(failures))
        return 1
    if args.output:
        write_output(args.output, text, encoding)
        sys.stdout.write('wrote %s (%d bytes)\n' % (args.output, len(text.encode(encoding))))
    return 0
