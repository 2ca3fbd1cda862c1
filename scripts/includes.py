"""The source files of the project and their include lines."""

import functools
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
_INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def files_below(folders, suffixes):
    """The files with one of the suffixes, by their paths from the root."""
    paths = (path for folder in folders for path in (ROOT / folder).rglob("*") if path.suffix in suffixes)
    return sorted(path.relative_to(ROOT).as_posix() for path in paths)


@functools.cache
def includes_of(file):
    """(line number, included name, whether it is one of the project's files) for each include line."""
    lines = enumerate((ROOT / file).read_text(encoding="utf-8").splitlines(), start=1)
    matches = ((number, _INCLUDE.match(line)) for number, line in lines)
    return [(number, match[2], match[1] == '"') for number, match in matches if match]
