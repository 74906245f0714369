#!/usr/bin/env bash
# Every export format's writer over a list of 100,000 occasions made in memory (bench_exports), the
# fastest of RUNS writings, with the whole process's peak memory (GNU time). Beside readers.sh and
# importpath.sh, it gives the export's side of the exchange.
# Release build in build/bench. Usage: bench/exports.sh [COUNT, default 100000] [RUNS, default 3]
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-100000}
runs=${2:-3}

source bench/build.sh
bench_build bench_exports
peak="$(mktemp)"
trap 'rm -f "$peak"' EXIT

printf '%-14s %10s %10s %12s\n' format "writer ms" written "file bytes"
/usr/bin/time -f "%M" -o "$peak" "$build/bench/bench_exports" "$count" "$runs" | while read -r name ms written bytes; do
    printf '%-14s %10s %10s %12s\n' "$name" "$ms" "$written" "$bytes"
done
echo "peak memory of the whole run: $(awk '{ printf "%.0f", $1 / 1024 }' "$peak") MiB ($count occasions)"
