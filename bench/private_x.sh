# Sourced by the benchmarks that need a screen: a work folder and a private X server, both removed at
# exit (with every pid the script adds to pids), and no way to reach a sound device or the system bus.
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
export PULSE_SERVER=unix:/nonexistent/pulse.sock CANBERRA_DRIVER=pulse
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-system-bus" XDG_RUNTIME_DIR="$work" LC_ALL=en_US.UTF-8
