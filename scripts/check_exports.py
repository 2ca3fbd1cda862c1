#!/usr/bin/env python3
"""Checks that a shared library exports the names that docs/reference.md lists, and no others."""

import pathlib
import re
import subprocess
import sys

REFERENCE = pathlib.Path(__file__).resolve().parent.parent / "docs/reference.md"
# What the compiler makes for a class belongs to that class.
MADE_FOR = re.compile(r"^(typeinfo( name)? for|vtable for|VTT for|(non-)?virtual thunk to) ")


def listed_names():
    section = REFERENCE.read_text().split("## Exported names")[1].split("\n## ")[0]
    rows = [line.split("|") for line in section.splitlines() if line.startswith("|")]
    return {name for row in rows for name in re.findall(r"`(\w+)`", row[2])}


def exported_names(library):
    table = subprocess.check_output(["nm", "--dynamic", "--demangle", "--defined-only", library], text=True)
    symbols = [line.split(maxsplit=2)[2] for line in table.splitlines()]
    return {re.split(r"::|[(\[<]", MADE_FOR.sub("", symbol))[0] for symbol in symbols}


def main(library):
    listed, exported = listed_names(), exported_names(library)
    for name in sorted(listed - exported):
        print(f"listed, but not exported: {name}")
    for name in sorted(exported - listed):
        print(f"exported, but not listed: {name}")
    return int(listed != exported)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
