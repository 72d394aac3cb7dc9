#!/usr/bin/env bash
# Configures (once) and builds in build/: everything, the program and the
# tests; with --program, only the program and what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
deps=all
if [ "${1:-}" = "--program" ]; then
  targets=(--target Corvamo)
  deps=program
fi
bash scripts/deps.sh "$deps"
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" "${targets[@]}"
