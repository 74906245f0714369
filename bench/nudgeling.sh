#!/usr/bin/env bash
# Times the whole Nudgeling process against remind(1) on the same occasions, none of them due, and
# measures both programs' peak memory: for 10,000, 100,000 and 1,000,000 occasions (COUNTS to change).
# Goals: Nudgeling's wall time at most half of remind's at 100,000, peak memory at most 40 MiB,
# time growing linearly. Needs hyperfine, remind and GNU time (scripts/install-deps.sh).
#   bench/nudgeling.sh [build folder]      (default: build/bench, a Release build without tests)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build/bench}")"
counts="${COUNTS:-10000 100000 1000000}"

source "$root/bench/build.sh"
bench_build Nudgeling
nudgeling="$build/bin/Nudgeling"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# For reference: the engine alone scanning the same columns, the floor under any pass over the table.
scan="$work/sqlite-scan"
cc -O2 -o "$scan" "$root/bench/nudgeling_scan.c" -lsqlite3
# No message is due, so no window ever opens; offscreen keeps it so should one appear by mistake.
export QT_QPA_PLATFORM=offscreen

peak_kib() { /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -n 1; }

printf "%-10s %14s %14s %7s %14s %12s %14s\n" occasions "Nudgeling ms" "remind ms" ratio "Nudgeling KiB" "remind KiB" \
    "bare scan ms"
for n in $counts; do
    dir="$work/$n"
    mkdir -p "$dir"
    python3 "$root/scripts/occasion_db.py" none-due "$dir/Zuduza.mdb" "$n"
    python3 "$root/scripts/occasion_db.py" remind "$dir/Zuduza.mdb" "$dir/occasions.rem"
    cd "$dir"
    timeout 120 "$nudgeling" || { echo "Nudgeling failed on $n occasions" >&2; exit 1; }
    runs=$((n >= 1000000 ? 5 : 20))
    hyperfine -N --warmup 2 --runs "$runs" --export-json "$dir/times.json" \
        -n Nudgeling "$nudgeling" -n remind "remind -q occasions.rem" -n scan "$scan" >"$dir/hyperfine.txt"
    mem_n="$(peak_kib "$nudgeling")"
    mem_r="$(peak_kib remind -q occasions.rem)"
    python3 - "$dir/times.json" "$n" "$mem_n" "$mem_r" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
n, r = results["Nudgeling"]["mean"] * 1000, results["remind"]["mean"] * 1000
print(f"{sys.argv[2]:<10} {n:9.1f} ±{results['Nudgeling']['stddev']*1000:4.1f} {r:9.1f} ±{results['remind']['stddev']*1000:4.1f}"
      f" {n / r:7.2f} {sys.argv[3]:>14} {sys.argv[4]:>12} {results['scan']['mean'] * 1000:14.1f}")
PY
    cd "$root"
done
