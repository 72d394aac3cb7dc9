#!/usr/bin/env bash
# Builds the program and starts it from its program folder (build/). Without
# a display it starts a virtual X display (Xvfb) and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Tessarin on a virtual X display (Xvfb :99)."
  Xvfb :99 -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
  export DISPLAY=:99
  sleep 1
fi
exec_status=0
./Corvamo || exec_status=$?
exit $exec_status
