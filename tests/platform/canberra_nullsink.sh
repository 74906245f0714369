#!/usr/bin/env bash
# The real sound service against a private PulseAudio with a null sink, recorded from its monitor.
# Usage: canberra_nullsink.sh <tst_canberranullsink executable>
set -euo pipefail
test_exe=$1
if ! command -v pulseaudio >/dev/null; then
    echo "SKIP: no pulseaudio here (a desktop's PipeWire takes its place)"
    exit 77
fi
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
mkdir -p "$work/run"
export HOME=$work XDG_RUNTIME_DIR=$work/run PULSE_SERVER=unix:$work/pulse.sock CANBERRA_DRIVER=pulse

pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    --load="module-null-sink sink_name=nullsink" \
    --load="module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" >"$work/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start:"; cat "$work/pulse.log"; exit 1; }
pactl set-default-sink nullsink

parec -d nullsink.monitor --raw --format=s16le --channels=2 --rate=44100 >"$work/recorded.raw" &
pids+=($!)
sleep 0.3
"$test_exe"
sleep 0.3

# The tone was written at half volume: the recording must reach near it.
peak=$(od -An -v -t d2 -w2 "$work/recorded.raw" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }')
echo "recorded peak: $peak of 32767"
((peak > 9000)) || { echo "nothing audible reached the null sink"; exit 1; }
