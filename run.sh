#!/usr/bin/env bash
# Installs what is missing, builds Quarn and starts it: ./run.sh [--build-only | FILE]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/packages.sh"

install_program_packages
[[ -f $root/build/build.ninja ]] || cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" --target quarn --parallel "$(nproc)"
[[ ${1:-} == --build-only ]] || exec "$root/build/quarn" "$@"
