#!/usr/bin/env bash
# Runs the desktop shell test on a private X server: the X11 platform hands documents to xdg-open.
# Usage: desktopshell_xcb.sh <tst_desktopshell executable>
set -euo pipefail
test_exe=$1
work=$(mktemp -d)
# -displayfd picks a free display itself, so parallel tests cannot race for one.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb "$test_exe"
