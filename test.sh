#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests: ./test.sh [--build-only] [--sanitize]
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

folder=build
options=(-DCMAKE_BUILD_TYPE=Release)
run_tests=true
for argument in "$@"; do
  case $argument in
    --build-only) run_tests=false ;;
    --sanitize) folder=build-sanitize options=(-DCMAKE_BUILD_TYPE=Debug -DQUARN_SANITIZE=ON) ;;
    *) echo "usage: $0 [--build-only] [--sanitize]" >&2 && exit 2 ;;
  esac
done

install_program_packages "${TEST_PACKAGES[@]}"
cmake -S . -B "$folder" -G Ninja -DQUARN_TESTS=ON "${options[@]}"
cmake --build "$folder" --parallel "$(nproc)"
if $run_tests; then
  ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 300
fi
