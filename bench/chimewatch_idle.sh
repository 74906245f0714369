#!/usr/bin/env bash
# Chimewatch's idle cost with all five rows set for a time that is not now, beside the floor (an empty Qt
# window ticking an empty 500 ms timer), in one run on a private X server. Release build in build/bench.
# Usage: bench/chimewatch_idle.sh [seconds, default 60]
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
    type_into "$win" 30 "$top" "$later"
    type_into "$win" 100 "$top" "Stand up"
done
type_into "$win" 160 225 "$later"
xdotool mousemove --window "$win" 200 257 click 1   # leave the shutdown field for Text1
# Then the person goes on with other work: another window takes the focus (here the floor's). While the
# alarm window keeps it, the caret blinking in its field costs more than the ticks.
floorwin=$(xdotool search --onlyvisible --name '^Idle floor$' | head -n1)
xdotool mousemove --window "$floorwin" 100 100 click 1
sleep 2
for p in "$chime" "$floor"; do kill -0 "$p" 2>/dev/null || { echo "a program ended early"; cat "$work/floor.log"; exit 1; }; done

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
c0=$(cpu_ms "$chime"); f0=$(cpu_ms "$floor"); cs0=$(run_ns "$chime"); fs0=$(run_ns "$floor")
sleep "$seconds"
c1=$(cpu_ms "$chime"); f1=$(cpu_ms "$floor"); cs1=$(run_ns "$chime"); fs1=$(run_ns "$floor")

printf '%-12s %14s %16s %12s\n' program "cpu ms (stat)" "cpu ms (sched)" "peak MiB"
report() { # name, stat ms, sched ns, hwm KiB
    awk -v n="$1" -v s="$2" -v ns="$3" -v k="$4" 'BEGIN { printf "%-12s %14d %16.1f %12.1f\n", n, s, ns / 1e6, k / 1024 }'
}
report Chimewatch $((c1 - c0)) $((cs1 - cs0)) "$(hwm_kib "$chime")"
report floor $((f1 - f0)) $((fs1 - fs0)) "$(hwm_kib "$floor")"
awk -v c=$((cs1 - cs0)) -v f=$((fs1 - fs0)) -v s="$seconds" \
    'BEGIN { printf "over %d s: Chimewatch uses %.2f x the floor'"'"'s CPU (goal: at most 2)\n", s, c / f }'
