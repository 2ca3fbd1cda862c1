#!/usr/bin/env python3
"""Runs clang-tidy on the libraries and the example, or on the folders given.

A clean result is remembered under a hash of the file, of every header of ours that it reaches and of the checks, so
only what changed is analysed again. No precompiled header is used, which also finds missing includes.
"""

import concurrent.futures
import hashlib
import os
import pathlib
import subprocess
import sys

from includes import ROOT, files_below, includes_of

FLAGS = ["-std=c++20", "-I."]
CACHE = pathlib.Path(os.environ.get("XDG_CACHE_HOME") or pathlib.Path.home() / ".cache") / "vyrorvane-tidy"


def reached_files(source):
    reached, pending = {source}, [source]
    while pending:
        for _, name, is_ours in includes_of(pending.pop()):
            if is_ours and name not in reached and (ROOT / name).is_file():
                reached.add(name)
                pending.append(name)
    return sorted(reached)


def stamp_of(source, setup):
    digest = hashlib.sha256(setup + source.encode())
    for file in reached_files(source):
        digest.update((ROOT / file).read_bytes())
    return CACHE / digest.hexdigest()


def analyse(source, stamp):
    result = subprocess.run(["clang-tidy", "--quiet", source, "--", *FLAGS], cwd=ROOT, capture_output=True, text=True)
    if result.returncode == 0:
        stamp.touch()
    else:
        print(result.stdout or result.stderr, end="", flush=True)
    return result.returncode == 0


def main(folders):
    CACHE.mkdir(parents=True, exist_ok=True)
    version = subprocess.check_output(["clang-tidy", "--version"]).split(b"Host CPU")[0]
    setup = version + (ROOT / ".clang-tidy").read_bytes() + " ".join(FLAGS).encode()
    stamps = {source: stamp_of(source, setup) for source in files_below(folders, {".cpp"})}
    changed = {source: stamp for source, stamp in stamps.items() if not stamp.exists()}
    jobs = int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or os.cpu_count())
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        failed = list(pool.map(analyse, changed.keys(), changed.values())).count(False)
    print(f"clang-tidy: {len(stamps)} files, {len(changed)} analysed, {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:] or ["host", "orvane", "workbench", "examples"]))
