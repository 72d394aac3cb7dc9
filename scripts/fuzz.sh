#!/usr/bin/env bash
# Builds the libFuzzer programs of tests/fuzz with clang in build-fuzz/ and
# runs each for a few seconds (FUZZ_SECONDS, default 5) over its corpus in
# tests/fuzz/corpus/. New inputs go to build-fuzz/corpus/, crashes to
# build-fuzz/artifacts/; the committed corpus is only read.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
seconds="${FUZZ_SECONDS:-5}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARIN_FUZZ=ON >/dev/null
cmake --build build-fuzz --target tessarin_fuzzers -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
mkdir -p build-fuzz/artifacts
failed=()
for program in build-fuzz/tests/fuzz/fuzz_*; do
  [ -x "$program" ] && [ -f "$program" ] || continue
  name="$(basename "$program")"
  target="${name#fuzz_}"
  # Whole records of the registers run to about 4 KB; an archive of a few
  # records needs room for several.
  max_len=4096
  case "$target" in archive|listline) max_len=16384 ;; esac
  mkdir -p "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target"
  echo "== $name (${seconds}s)"
  if ! "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
       -print_final_stats=0 -artifact_prefix="build-fuzz/artifacts/$target-" \
       "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target" >"build-fuzz/$target.log" 2>&1; then
    tail -n 60 "build-fuzz/$target.log"
    failed+=("$name")
  else
    grep -E "^Done [0-9]+ runs" "build-fuzz/$target.log" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found failures in: ${failed[*]} (inputs in build-fuzz/artifacts/)"
  exit 1
fi
