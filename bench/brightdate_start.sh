#!/usr/bin/env bash
# Brightdate's start with 100 and with 100,000 occasions, side by side, on a private X server:
#  - window: the calendar window from main() to shown with its grid filled (bench_brightdate_start,
#    which links the calendar library), and its peak memory;
#  - program: the real Brightdate from launch to its window mapped (polled with xdotool), and its peak
#    memory (GNU time).
# Goal: the 100,000 start at most 1.3 x the 100 start, peak memory at most 60 MiB. Release build in
# build/bench. Usage: bench/brightdate_start.sh [runs per size, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}

source bench/build.sh
bench_build Brightdate bench_brightdate_start
source tests/support/e2e.sh
e2e_screen
harness="$build/bench/bench_brightdate_start"
program="$build/bin/Brightdate"

mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Launch to mapped window for the real program; its peak RSS comes from GNU time once it is killed.
program_run() {
    local dir="$1" start end pid
    start=$(date +%s%N)
    (cd "$dir" && exec /usr/bin/time -f "%M" -o "$work/time.txt" "$program") 2>/dev/null &
    pid=$!
    for _ in $(seq 3000); do
        xdotool search --onlyvisible --name "^Brightdate$" >/dev/null 2>&1 && break
        sleep 0.02
    done
    end=$(date +%s%N)
    sleep 0.3 # let it settle, so the peak includes the first paint
    kill -TERM "$(pgrep -P "$pid")" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $(cat "$work/time.txt" | tail -n 1)"
}

declare -A ms rows rss pms prss
for n in 100 100000; do
    dir="$work/list$n"
    mkdir "$dir"
    python3 scripts/occasion_db.py none-due "$dir/Zuduza.mdb" "$n"
    : >"$work/h.txt"
    : >"$work/p.txt"
    for _ in $(seq "$runs"); do
        (cd "$dir" && "$harness") >>"$work/h.txt"
        program_run "$dir" >>"$work/p.txt"
    done
    ms[$n]=$(cut -d' ' -f1 "$work/h.txt" | median)
    rows[$n]=$(cut -d' ' -f2 "$work/h.txt" | head -n1)
    rss[$n]=$(cut -d' ' -f3 "$work/h.txt" | sort -n | tail -n1)
    pms[$n]=$(cut -d' ' -f1 "$work/p.txt" | median)
    prss[$n]=$(cut -d' ' -f2 "$work/p.txt" | sort -n | tail -n1)
done

printf '%-12s %14s %12s %16s %18s %16s\n' occasions "window ms" "grid rows" "window peak MiB" "program ms" "program peak MiB"
for n in 100 100000; do
    printf '%-12s %14s %12s %16s %18s %16s\n' "$n" "${ms[$n]}" "${rows[$n]}" "$(mib "${rss[$n]}")" "${pms[$n]}" \
        "$(mib "${prss[$n]}")"
done
echo "ratio 100,000 / 100: window $(ratio "${ms[100000]}" "${ms[100]}"), program $(ratio "${pms[100000]}" "${pms[100]}")" \
    "(goal <= 1.3); times are medians of $runs runs, memory the highest"
