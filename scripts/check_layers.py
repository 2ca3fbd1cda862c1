#!/usr/bin/env python3
"""Fails when an include runs against the order of the folders."""

import sys

from includes import files_below, includes_of

HOST = "system math features graphics sketch solid drawing projection annotation ui"
PRODUCT = """support vault brep views associativity axislines fills dressup callouts components constraints pictures
             factories api"""

# A folder includes only itself and the folders before it, so the host never includes the product. The workbench, the
# layer of the other libraries that call the product, comes after both.
LAYERS = [f"host/{name}" for name in HOST.split()] + [f"orvane/{name}" for name in PRODUCT.split()] + ["workbench"]


def layer_of(path):
    top = path.split("/")[0]
    folder = top if top in LAYERS else "/".join(path.split("/")[:2])
    return LAYERS.index(folder) if folder in LAYERS and ".." not in path else None


def fault_of(file, included, is_ours):
    if not is_ours:
        is_standard = "." not in included and "/" not in included
        if included.startswith(("host/", "orvane/", "workbench/")):
            return "is one of ours, and takes quotes"
        if file.startswith(("orvane/", "workbench/")) and not is_standard:
            return "is neither the standard library nor the host"
    elif layer_of(included) is None:
        return "is not a full path into a known folder"
    elif layer_of(included) > layer_of(file):
        return f"belongs to a folder that comes after {LAYERS[layer_of(file)]}"
    return None


def faults():
    for file in files_below(["host", "orvane", "workbench"], {".h", ".cpp"}):
        if layer_of(file) is None:
            yield f"{file}: is in no known folder"
            continue
        for line, included, is_ours in includes_of(file):
            if fault := fault_of(file, included, is_ours):
                yield f"{file}:{line}: {included} {fault}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
