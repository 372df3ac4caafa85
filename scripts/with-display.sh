#!/usr/bin/env bash
# Runs a command on a private virtual display with a window manager, for
# the tests that need real geometry, focus and pointer input.
#   scripts/with-display.sh [--size WxH] COMMAND...
set -euo pipefail
size=1600x900
if [[ "${1:-}" == "--size" ]]; then size=$2; shift 2; fi
for n in $(seq 90 190); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$wm" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; wait 2>/dev/null || true; }
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 200); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.05; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.3
unset QT_QPA_PLATFORM
"$@"
