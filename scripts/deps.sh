#!/usr/bin/env bash
# Installs the Debian packages that are missing, only those:
#   bash scripts/deps.sh program   what building and running the program needs
#                                  (Xvfb: a virtual display where there is none;
#                                  xdg-utils: xdg-open, which opens files and links;
#                                  the DejaVu and Liberation faces, the extra
#                                  package with DejaVu's italics and obliques,
#                                  which the pictures and the wordmark draw with)
#   bash scripts/deps.sh           that and what the tests need besides:
#                                  pdftotext reads printed pages back; xdotool,
#                                  XTest for xcb and Openbox (the desktop
#                                  test's window manager) drive the real
#                                  program; clang with libclang-rt-dev (the
#                                  fuzzer and sanitizer runtimes; clang brings
#                                  none without its recommends) builds the
#                                  fuzz programs.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins
          qt6-translations-l10n libxcb1-dev fonts-dejavu-core fonts-dejavu-extra fonts-liberation xdg-utils xvfb xauth)
case "${1:-all}" in
  program) ;;
  all) packages+=(poppler-utils xdotool libxcb-xtest0-dev openbox clang libclang-rt-dev) ;;
  *) echo "usage: $0 [program|all]" >&2; exit 2 ;;
esac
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
