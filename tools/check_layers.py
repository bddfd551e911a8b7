#!/usr/bin/env python3
"""Checks that the engine's includes run one way: down its layers, never up, and only to a
module's public headers.

The engine's sources sit in src/<layer>/<module>/, one library per layer, and a source names
a header by module ("py/value.h"). A source may include headers of its own layer and of the
layers below it; an include of a higher layer's module is refused. The build refuses it too
(a layer's folder is not on the include path of the layers below), but only as a header not
found: this check names the layer it comes from.

A module that keeps internals names its public headers here (PUBLIC_HEADERS): a source of
a higher layer, and a source of the folders given after --above (the libraries and programs
over the engine), includes only those of it. The module's own layer and the engine's tests
may include the rest.

usage: check_layers.py SRC_DIR LAYER... [--above DIR...] (the layers bottom up)
Ends with status 0 when every include runs down, 1 with one line per include that does not.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/([^"]+)"')

# The headers of a module that the layers above it may include; the module's other headers
# are its internals.
PUBLIC_HEADERS = {
    "engine": ("solver.h", "solve.h", "solve_result.h"),
}


def module_layers(src, layers):
    """The layer of each module folder, and the faults of the folder tree itself."""
    faults = []
    layer_of = {}
    for entry in sorted(os.listdir(src)):
        if os.path.isdir(os.path.join(src, entry)) and entry not in layers:
            faults.append(f"{src}/{entry}: a folder that is not one of the layers {' '.join(layers)}")
    for layer in layers:
        folder = os.path.join(src, layer)
        if not os.path.isdir(folder):
            faults.append(f"{folder}: the layer's folder is missing")
            continue
        for module in sorted(os.listdir(folder)):
            if not os.path.isdir(os.path.join(folder, module)):
                continue
            if module in layer_of:
                faults.append(f"{layer}/{module}: the module is also in {layer_of[module]}/")
            layer_of[module] = layer
    return layer_of, faults


def includes(folder):
    """(path, line number, module, header) of every include of a module header below folder."""
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if match:
                        yield path, number, match.group(1), match.group(2)


def internal_include(module, header):
    public = PUBLIC_HEADERS.get(module)
    return public is not None and header not in public


def upward_includes(src, layers, layer_of):
    rank = {layer: i for i, layer in enumerate(layers)}
    for layer in layers:
        for path, number, module, header in includes(os.path.join(src, layer)):
            if module not in layer_of:
                continue
            target = layer_of[module]
            shown = os.path.relpath(path, src)
            if rank[target] > rank[layer]:
                yield (f"{shown}:{number}: {layer}/ includes {target}/ "
                       f"(\"{module}/…\"), a higher layer")
            elif rank[target] < rank[layer] and internal_include(module, header):
                yield (f"{shown}:{number}: \"{module}/{header}\" is internal to {target}/; "
                       f"include {' or '.join(PUBLIC_HEADERS[module])}")


def internal_includes_above(folders, layer_of):
    for folder in folders:
        for path, number, module, header in includes(folder):
            if module in layer_of and internal_include(module, header):
                yield (f"{path}:{number}: \"{module}/{header}\" is internal to {layer_of[module]}/; "
                       f"include {' or '.join(PUBLIC_HEADERS[module])}")


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    src, rest = argv[1], argv[2:]
    above = rest[rest.index("--above") + 1:] if "--above" in rest else []
    layers = rest[:rest.index("--above")] if "--above" in rest else rest
    layer_of, faults = module_layers(src, layers)
    faults += upward_includes(src, layers, layer_of)
    faults += internal_includes_above(above, layer_of)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) or folder(s) break the layer order or reach a module's "
              f"internals (bottom up: {' '.join(layers)})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
