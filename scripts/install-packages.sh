#!/bin/bash
# Installs the missing Debian packages of the groups named: "build", "check".
set -euo pipefail

declare -A groups=(
  [build]="g++ make cmake ninja-build ccache mold libpugixml-dev libpng-dev zlib1g-dev
           libgtest-dev libgmock-dev libbenchmark-dev libgeos-dev python3"
  [check]="clang clang-format clang-tidy libclang-rt-14-dev llvm-14"
  [coverage]="gcovr"
)

missing=()
for group in "$@"; do
  for package in ${groups[$group]}; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed* ]] || missing+=("$package")
  done
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
