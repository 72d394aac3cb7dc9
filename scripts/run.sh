#!/usr/bin/env bash
# Builds the program alone (the tests are scripts/test.sh's work) and starts
# it from its program folder (build/). Without a display it starts a virtual
# X display (Xvfb) on a display number nobody uses, waits until the display
# is up, and says which one it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --program
cd build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # Xvfb picks a free number itself and writes it to the pipe once it
  # accepts connections (-displayfd).
  ready=$(mktemp -u)
  mkfifo "$ready"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid 2>/dev/null || true; rm -f "$ready"' EXIT
  number=""
  read -r -t 60 number <"$ready" || true
  if [ -z "$number" ]; then
    echo "The virtual display (Xvfb) did not start." >&2
    exit 1
  fi
  export DISPLAY=":$number"
  echo "No display found: starting Tessarin on a virtual X display (Xvfb $DISPLAY)."
fi
exec_status=0
./Corvamo || exec_status=$?
exit $exec_status
