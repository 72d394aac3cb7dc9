#!/usr/bin/env bash
# Builds everything and runs every test through CTest, headless. When they
# pass, runs them again under AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/sanitize.sh) and then each fuzz program for a few seconds
# (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
bash scripts/sanitize.sh
echo "== Short fuzz runs"
bash scripts/fuzz.sh
