#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# only those that are missing: xdg-utils gives the program xdg-open, which
# opens files and links; openbox is the window manager of the desktop test;
# libclang-rt-dev gives clang the fuzzer and sanitizer runtimes of the fuzz
# build (clang brings none without its recommends).
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins
          qt6-translations-l10n poppler-utils xvfb xauth xdotool openbox libxcb1-dev fonts-dejavu-core fonts-liberation
          xdg-utils clang libclang-rt-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
