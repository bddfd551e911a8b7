#!/usr/bin/env python3
"""Checks that the engine's includes run one way: down its layers, never up.

The engine's sources sit in src/<layer>/<module>/, one library per layer, and a source names
a header by module ("py/value.h"). A source may include headers of its own layer and of the
layers below it; an include of a higher layer's module is refused. The build refuses it too
(a layer's folder is not on the include path of the layers below), but only as a header not
found: this check names the layer it comes from.

usage: check_layers.py SRC_DIR LAYER... (the layers bottom up)
Ends with status 0 when every include runs down, 1 with one line per include that does not.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')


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


def upward_includes(src, layers, layer_of):
    rank = {layer: i for i, layer in enumerate(layers)}
    for layer in layers:
        for root, _, files in os.walk(os.path.join(src, layer)):
            for name in sorted(files):
                path = os.path.join(root, name)
                with open(path, encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match or match.group(1) not in layer_of:
                            continue
                        target = layer_of[match.group(1)]
                        if rank[target] > rank[layer]:
                            shown = os.path.relpath(path, src)
                            yield (f"{shown}:{number}: {layer}/ includes {target}/ "
                                   f"(\"{match.group(1)}/…\"), a higher layer")


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    src, layers = argv[1], argv[2:]
    layer_of, faults = module_layers(src, layers)
    faults += upward_includes(src, layers, layer_of)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) or folder(s) break the layer order "
              f"(bottom up: {' '.join(layers)})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
