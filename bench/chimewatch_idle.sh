#!/usr/bin/env bash
# Chimewatch's idle cost with all five rows set for a time that is not now, beside the floor (an empty Qt
# window ticking an empty 500 ms timer), in one run on a private X server. Release build in build/bench.
# Two spans of the given length each: first with the alarm window active and the caret blinking in the first
# alarm's field (as at start), then with another window active. Beside them, on a second private X server
# where it keeps the focus, the floor with a caret: the same empty window with one focused line edit, whose
# blinking caret is Qt's own cost of a focused field.
# Usage: bench/chimewatch_idle.sh [seconds per span, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/build.sh
bench_build Chimewatch bench_idlefloor
source tests/support/e2e.sh
e2e_screen

"$build/bin/Chimewatch" >/dev/null 2>&1 &
chime=$!
e2e_pids+=("$chime")
"$build/bench/bench_idlefloor" >"$work/floor.log" 2>&1 &
floor=$!
e2e_pids+=("$floor")
Xvfb -displayfd 3 -noreset -screen 0 640x480x24 -nolisten tcp 3>"$work/caret-display" 2>"$work/caret-xvfb.log" &
e2e_pids+=($!)
eventually test -s "$work/caret-display" || { echo "the second X server did not start"; exit 1; }
caret_display=":$(cat "$work/caret-display")"
DISPLAY=$caret_display "$build/bench/bench_idlefloor" --caret >"$work/caret.log" 2>&1 &
caret=$!
e2e_pids+=("$caret")

win=""
for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name '^Alarm Clock$' 2>/dev/null | head -n1) || true
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || { echo "Chimewatch did not show its window"; exit 1; }
kill -0 "$floor" 2>/dev/null || { echo "the floor program ended:"; cat "$work/floor.log"; exit 1; }
sleep 0.5

# All five rows two hours from now, as a person types them (positions: the controls' twips at 96 DPI).
later=$(date -d '+2 hours' +%H:%M)
type_into() { xdotool mousemove --window "$win" "$1" "$2" click 1; xdotool key ctrl+a; xdotool type --delay 5 "$3"; }
for top in 73 113 153 193; do
    type_into 30 "$top" "$later"
    type_into 100 "$top" "Stand up"
done
type_into 160 225 "$later"
xdotool mousemove --window "$win" 200 257 click 1   # leave the shutdown field for Text1
floorwin=$(xdotool search --onlyvisible --name '^Idle floor$' | head -n1)
caretwin=$(DISPLAY=$caret_display xdotool search --sync --onlyvisible --name '^Idle floor with a caret$' | head -n1)
DISPLAY=$caret_display xdotool mousemove --window "$caretwin" 30 70 click 1
alive() { for p in "$chime" "$floor" "$caret"; do kill -0 "$p" 2>/dev/null || { echo "a program ended early"; cat "$work/floor.log"; exit 1; }; done; }

cpu_ms() { # utime+stime of the process, from /proc/<pid>/stat, in ms
    local fields
    read -r -a fields < <(sed 's/^.*) //' "/proc/$1/stat")
    echo $(( (fields[11] + fields[12]) * 1000 / $(getconf CLK_TCK) ))
}
run_ns() { # time on a CPU of all its threads, from schedstat, in ns
    local total=0 t
    for t in /proc/"$1"/task/*/schedstat; do read -r ns _ < "$t"; total=$((total + ns)); done
    echo "$total"
}
hwm_kib() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }

seconds=${1:-60}
printf '%-24s %14s %16s %12s\n' program "cpu ms (stat)" "cpu ms (sched)" "peak MiB"
report() { # name, stat ms, sched ns, hwm KiB
    awk -v n="$1" -v s="$2" -v ns="$3" -v k="$4" 'BEGIN { printf "%-24s %14d %16.1f %12.1f\n", n, s, ns / 1e6, k / 1024 }'
}
ratios=()
span() { # label: measures both programs for $seconds and prints their lines
    local c0 f0 k0 cs0 fs0 ks0 c1 f1 k1 cs1 fs1 ks1
    alive
    c0=$(cpu_ms "$chime"); f0=$(cpu_ms "$floor"); k0=$(cpu_ms "$caret")
    cs0=$(run_ns "$chime"); fs0=$(run_ns "$floor"); ks0=$(run_ns "$caret")
    sleep "$seconds"
    c1=$(cpu_ms "$chime"); f1=$(cpu_ms "$floor"); k1=$(cpu_ms "$caret")
    cs1=$(run_ns "$chime"); fs1=$(run_ns "$floor"); ks1=$(run_ns "$caret")
    alive
    report "Chimewatch, $1" $((c1 - c0)) $((cs1 - cs0)) "$(hwm_kib "$chime")"
    report "floor, same span" $((f1 - f0)) $((fs1 - fs0)) "$(hwm_kib "$floor")"
    report "floor with a caret" $((k1 - k0)) $((ks1 - ks0)) "$(hwm_kib "$caret")"
    ratios+=("$(awk -v c=$((cs1 - cs0)) -v f=$((fs1 - fs0)) -v k=$((ks1 - ks0)) -v n="$1" \
        'BEGIN { printf "Chimewatch, %s: %.2f x the floor'"'"'s CPU (the floor with a caret: %.2f x)", n, c / f, k / f }')")
}

# The person comes back to the first alarm's field, where the caret blinks.
xdotool mousemove --window "$win" 30 73 click 1
sleep 2
span "field focused"
# Then the person goes on with other work: another window takes the focus (here the floor's).
xdotool mousemove --window "$floorwin" 100 100 click 1
sleep 2
span "other window"
printf 'over %d s each (goal: at most 2):\n' "$seconds"
printf '  %s\n' "${ratios[@]}"
