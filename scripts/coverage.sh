#!/bin/bash
# Shows which functions of the library a set of runs reaches. It builds the coverage preset, runs each command given
# from build/coverage, and writes the report of functions and lines to build/coverage/report/.
#   scripts/coverage.sh "bin/test_system" "bin/flange"
#   scripts/coverage.sh "VYR_SOAK_STEPS=4000 bin/test_system --gtest_filter=RandomEdits.*" "bin/flange"
#   scripts/coverage.sh all          (every test program, and the example)
# A command may begin with settings of the environment (NAME=value), which hold for that command alone.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh build
command -v gcovr >/dev/null || scripts/install-packages.sh coverage

cmake --preset coverage --log-level=WARNING >/dev/null
if [[ ${1:-} == all ]]; then
  cmake --build build/coverage --target tests flange
  commands=(build/coverage/bin/test_* build/coverage/bin/flange)
  commands=("${commands[@]/#build\/coverage\//}")
else
  targets=()
  for command in "$@"; do
    read -ra words <<<"$command"
    program=
    for word in "${words[@]}"; do
      [[ $word =~ ^[A-Za-z_][A-Za-z0-9_]*= ]] || { program=$word; break; }
    done
    targets+=("${program##*/}")
  done
  cmake --build build/coverage --target "${targets[@]}"
  commands=("$@")
fi

find build/coverage -name '*.gcda' -delete
for command in "${commands[@]}"; do
  (cd build/coverage && eval "$command" >/dev/null) || echo "failed: $command" >&2
done

mkdir -p build/coverage/report
gcovr --root . --object-directory build/coverage --filter 'orvane/' --json build/coverage/report/coverage.json \
  --html-details build/coverage/report/index.html -j "$(nproc)" >/dev/null
python3 - build/coverage/report/coverage.json <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
reached = total = lines_reached = lines_total = 0
with open("build/coverage/report/unreached-functions.txt", "w") as out:
    for file in sorted(data["files"], key=lambda f: f["file"]):
        for line in file.get("lines", []):
            if line.get("gcovr/noncode"):
                continue
            lines_total += 1
            lines_reached += line.get("count", 0) > 0
        for function in file.get("functions", []):
            total += 1
            if function.get("execution_count", 0) > 0:
                reached += 1
            else:
                out.write(f'{file["file"]}:{function["lineno"]}: {function.get("demangled_name", function["name"])}\n')
print(f"functions: {reached} of {total} reached ({100 * reached / max(total, 1):.0f} %)")
print(f"lines: {lines_reached} of {lines_total} reached ({100 * lines_reached / max(lines_total, 1):.0f} %)")
print("unreached: build/coverage/report/unreached-functions.txt, lines: build/coverage/report/index.html")
PY
