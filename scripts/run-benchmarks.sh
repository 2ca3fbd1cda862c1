#!/bin/bash
# Runs every benchmark of a build tree with the options given, then prints all their figures as one table.
set -euo pipefail
shopt -s nullglob

build=$1
shift
log=$build/benchmarks.log
: >"$log"
for source in "$(dirname "$0")"/../bench/*_bench.cpp; do
  "$build/bench/$(basename "$source" .cpp)" "$@" | tee -a "$log"
done

if grep -q '^figure ' "$log"; then
  printf '\n%10s %10s  %-7s %s\n' measured 'at most' target figure
  sed -n 's/^figure //p' "$log"
fi
