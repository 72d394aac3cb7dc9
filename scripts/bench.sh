#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench/), generates the archives that
# are missing - 10,000, 100,000 and 1,000,000 records of each register, about
# 12 GB in build-bench/bench-data/ - and runs them headless. The tables are
# printed and also written to build-bench/bench-results.md. Run as root, it
# also measures a cold start (the page cache dropped before each run).
#   BENCH_SIZES="10000 100000" bash scripts/bench.sh --runs 3
# Further arguments go to tessarin_bench (see bench/main.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
[ -f build-bench/build.ninja ] || cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --target tessarin_generate tessarin_bench -j"$(nproc)"

data=build-bench/bench-data
sizes=${BENCH_SIZES:-10000 100000 1000000}
for size in $sizes; do
  mkdir -p "$data/$size"
  # The three registers of one size are written side by side.
  pids=()
  build-bench/bench/tessarin_generate --if-missing mail "$size" "$data/$size/2024.prt" & pids+=($!)
  build-bench/bench/tessarin_generate --if-missing deeds "$size" "$data/$size/Atti.pro" & pids+=($!)
  build-bench/bench/tessarin_generate --if-missing otherdocs "$size" "$data/$size/Altri_Documenti.pro" & pids+=($!)
  for pid in "${pids[@]}"; do wait "$pid"; done
done

export QT_QPA_PLATFORM=offscreen LANG=it_IT.UTF-8
build-bench/bench/tessarin_bench --data "$data" --sizes "$(echo $sizes | tr ' ' ',')" \
  --markdown build-bench/bench-results.md "$@"
