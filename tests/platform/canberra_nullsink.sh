#!/usr/bin/env bash
# The real sound service against a private PulseAudio with a null sink, recorded from its monitor.
# Usage: canberra_nullsink.sh <tst_canberranullsink executable>
set -euo pipefail
source "$(dirname "$0")/../support/e2e.sh"
test_exe=$1
if ! command -v pulseaudio >/dev/null; then
    echo "SKIP: no pulseaudio here (a desktop's PipeWire takes its place)"
    exit 77
fi
mkdir -p "$work/run"
export HOME=$work XDG_RUNTIME_DIR=$work/run PULSE_SERVER=unix:$work/pulse.sock CANBERRA_DRIVER=pulse

pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    --load="module-null-sink sink_name=nullsink" \
    --load="module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" >"$work/pulse.log" 2>&1 &
e2e_pids+=($!)
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start:"; cat "$work/pulse.log"; exit 1; }
pactl set-default-sink nullsink

# Records what reaches the null sink while one test function runs: raw 16-bit stereo at 44.1 kHz.
record() { # test function, recording
    # A short latency: the server hands over what it holds in small pieces, so little is lost at the end.
    parec --latency-msec=50 -d nullsink.monitor --raw --format=s16le --channels=2 --rate=44100 >"$2" &
    local rec=$!
    e2e_pids+=($rec)
    sleep 0.3
    "$test_exe" "$1"
    sleep 0.3
    kill -INT "$rec"
    wait "$rec" 2>/dev/null || true
}

# Peak, loud span in seconds (first to last sample above a quarter of full scale) and tone in Hz (rising zero
# crossings within the span) of a recording's left channel.
analyse() {
    od -An -v -t d2 -w4 "$1" | awk '
        { v = $1; a = v < 0 ? -v : v
          if (a > peak) peak = a
          if (first && prev < 0 && v >= 0) rises++
          if (a > 8000) { if (!first) first = NR; last = NR; risesAtLast = rises }
          prev = v }
        END { span = (last - first) / 44100
              printf "%d %.2f %d\n", peak, span, (span > 0 ? risesAtLast / span : 0) }'
}

# The named file: its own tone, at its own volume, for its own second. The alarm sound lasts 6 s at another
# pitch and fails both.
record playsTheFile "$work/file.raw"
read -r peak span tone < <(analyse "$work/file.raw")
echo "the file: peak $peak of 32767, ${span} s, $tone Hz"
((peak > 15000 && peak < 17500)) || { echo "not the file's half volume"; exit 1; }
awk -v s="$span" 'BEGIN { exit !(s > 0.8 && s < 1.1) }' || { echo "not the file's one second"; exit 1; }
((tone > 860 && tone < 900)) || { echo "not the file's 880 Hz"; exit 1; }

# A missing file: the desktop's alarm sound, audible and longer than any test tone.
record missingFilePlaysAlarmSound "$work/alarm.raw"
read -r peak span tone < <(analyse "$work/alarm.raw")
echo "the alarm sound: peak $peak, ${span} s"
((peak > 9000)) || { echo "nothing audible reached the null sink"; exit 1; }
awk -v s="$span" 'BEGIN { exit !(s > 3) }' || { echo "not the alarm sound"; exit 1; }

# A stream moved onto a suspended sink stalls, and the service never reports its end.
pactl load-module module-null-sink sink_name=stalled >/dev/null
pactl suspend-sink stalled 1
"$test_exe" endNeverReported &
test_pid=$!
input=""
for _ in $(seq 200); do
    input=$(pactl list short sink-inputs | awk 'NR == 1 { print $1 }')
    [ -n "$input" ] && break
    sleep 0.02
done
[ -n "$input" ] || { echo "the tone never reached the server"; exit 1; }
pactl move-sink-input "$input" stalled
wait "$test_pid"
echo "canberra null sink: ok"
