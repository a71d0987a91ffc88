#!/usr/bin/env bash
# Fuzzes with libFuzzer under the address and undefined-behaviour sanitizers: tests/fuzz/run.sh [SECONDS [NAME...]]
# Each target runs for SECONDS (60); without names, all do. An input that breaks one is left in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh

seconds=${1:-60}
names=("${@:2}")
((${#names[@]})) || mapfile -t names < <(find tests/fuzz -name '*_fuzz.cpp' -printf '%f\n' | sed 's/_fuzz\.cpp$//' | sort)

install_program_packages "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
# The clang of Debian 12, version 14, cannot compile the ranges of its g++.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DQUARN_TESTS=ON -DQUARN_FUZZ=ON >/dev/null
cmake --build build-fuzz --target "${names[@]/#/fuzz_}"

for name in "${names[@]}"; do
  grown=build-fuzz/corpus/$name
  mkdir -p "$grown" build-fuzz/findings
  "build-fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=256 -verbosity=0 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$name-" "$grown" "$(find tests/fuzz -type d -name "${name}_corpus")"
  echo "$name: clean"
done
